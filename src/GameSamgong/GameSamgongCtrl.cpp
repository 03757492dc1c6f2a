/*
 * Turns the server's pushes for one Samgong table into calls on the table's controls.
 * CreateControls builds the controls and wires them to each other, and the handlers then feed
 * them. The start and the result each play as a coroutine in a scope of its own, startTask_ and
 * resultTask_, so that a later push can cut them short through StopShows. Handlers update the
 * seats before the controls that depend on them, because the hands and the waiting boxes read what
 * the seats hold. state_ follows the phases of the round.
 */
#include "GameSamgong/GameSamgongCtrl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Destinations/Games.h"
#include "Common/EventMessage.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/GameCtrl.h"
#include "Controller/PromptBox.h"
#include "Controller/UpgradeCtrl.h"
#include "GameBase/ChatControl.h"
#include "GameBase/Chips/ChipsControl.h"
#include "GameBase/MenuControl.h"
#include "GameBase/PropControl.h"
#include "GameBase/RulesBox.h"
#include "GameSamgong/DealerControl.h"
#include "GameSamgong/EffectControl.h"
#include "GameSamgong/OperateControl.h"
#include "GameSamgong/PokerControl.h"
#include "GameSamgong/RoomControl.h"
#include "GameSamgong/SamgongChips.h"
#include "GameSamgong/SamgongRules.h"
#include "GameSamgong/SeatControl.h"
#include "GameSamgong/StateControl.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Log.h"
#include "Host/Runtime/Task.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "View/GameSamgong/GameSamgongView.h"

namespace meja::samgong {
namespace {

bool IsOwn(int64_t uid) { return uid == Player().playerId; }

// The player's row of a result, if he played.
const WinUserInfo* FindOwn(const GameOverPushMsg& result) {
  // The row returned points into `result` and lives no longer than that message; ResultShow
  // searches the copy in its own coroutine frame.
  const auto own = std::ranges::find_if(
      result.user_info(), [](const WinUserInfo& row) { return IsOwn(row.user_info().uid()); });
  return own == result.user_info().end() ? nullptr : &*own;
}

// What the seats show as the result's chips reach or leave them.
ResultSeatCalls SeatCalls(SeatControl& seats) {
  // The three calls hold a reference to the seat set, so they must not be used once the seats are
  // gone.
  return {.takeGold =
              [&seats](const SeatChange& row, int64_t money) {
                seats.UpdatePlayer(row.playerId, row.seatId, {.playerMoney = money});
              },
          .hideBetChip =
              [&seats](int seatId) {
                if (SeatPlace* seat = seats.At(seatId)) seat->HideBetChip();
              },
          .playWinEffect =
              [&seats](int seatId) {
                // The house is a DealerSeat and not a SeatPlace, so its id is caught before the
                // lookup in the ring.
                if (seatId == kHouseSeat) return seats.house().PlayWinEffect();
                if (SeatPlace* seat = seats.At(seatId)) seat->PlayWinEffect();
              }};
}

}  // namespace

void RegisterGameSamgong() {
  Module<GameSamgongCtrl>();
  RegisterRulesScreen<GameType::GameSamgong>(kRulesView);
}

GameSamgongCtrl::GameSamgongCtrl() : TableCtrl(kTable) {
  ListenForEntry<LoginRoomSuccessRepMsg>(
      [this](const LoginRoomSuccessRepMsg& login) { OnLoginHandler(login); });
}

GameSamgongCtrl::~GameSamgongCtrl() = default;

// state_ counts only while the table is ready. Before that the answer comes from the loading:
// Initial while it runs, Default otherwise.
GameSamgongCtrl::State GameSamgongCtrl::state() const {
  if (IsReady()) return state_;
  return IsLoading() ? State::Initial : State::Default;
}

// The handlers use the control pointers without a null check, so they may run only between
// CreateControls and OnClosed.
void GameSamgongCtrl::AddEvent() {
  Handle(SERVER_MSG_SAM_RSP_SITDOWN, &GameSamgongCtrl::OnSitDownHandler);
  Handle(SERVER_MSG_SAM_BROADCAST_READY, &GameSamgongCtrl::OnReadyHandler);
  Handle(SERVER_MSG_SAM_GAME_START, &GameSamgongCtrl::OnStartGameHandler);
  Handle(SERVER_MSG_SAM_RSP_BET, &GameSamgongCtrl::OnBetHandler);
  Handle(SERVER_MSG_SAM_RSP_OPERA_OK, &GameSamgongCtrl::OnChoiceFinishedHandler);
  Handle(SERVER_MSG_SAM_PUSH_CARD, &GameSamgongCtrl::OnPokerPushHandler);
  Handle(SERVER_MSG_SAM_GAME_OVER, &GameSamgongCtrl::OnGameOverHandler);
  Handle(GameServerCmd::Player_StandUp_Push, &GameSamgongCtrl::OnStandUpHandler);
  Handle(GameServerCmd::User_Info_Modify, &GameSamgongCtrl::OnUserInfoHandler);
}

// The dealer comes before the hands and the seats: both take the house seat from it.
void GameSamgongCtrl::CreateControls(Node scene) {
  const GameSamgongView view{scene};
  AddControl<MenuControl>(view.menuLayer, kMenu);
  dealer_ = &AddControl<DealerControl>(view.dealerLayer, kDealer);
  // The mark's place comes from the seat set, the house seat's from the dealer.
  room_ = &AddControl<RoomControl>(view.roomLayer, [this](int seatId) -> std::optional<Vec2> {
    if (seatId == kHouseSeat) return dealer_->GetDealerSeat().GetBankerPosition();
    // seats_ is read at each call and not captured, since the seats are built after this control.
    // Until then, or for a seat that is not found, there is no place to give.
    const SeatPlace* seat = seats_ ? seats_->At(seatId) : nullptr;
    return seat ? std::optional(seat->GetBankerPosition()) : std::nullopt;
  });
  operate_ = &AddControl<OperateControl>(view.operateLayer);
  chips_ = &AddControl<ChipsControl>(view.chipsLayer, Node(), SamgongChipRules());
  dealer_->FlyTipsOn(*chips_);
  // The hands come before the seats, which bind them; the house hand shows the house seat. The
  // effects come later, so the own hand's effects find them when they play.
  poker_ = &AddControl<PokerControl>(
      view.pokerLayer, dealer_->GetDealerSeat(), kHouseSeat,
      HandEffects{
          .bust = [this] { effects_->PlayExplodeEffect(); },
          .special = [this](const std::string& name) { effects_->PlaySpecialCardEffect(name); }});
  // Until this call the house seat draws on an empty hand of its own.
  dealer_->GetDealerSeat().SetHandPoker(poker_->GetHandPoker(kHouseSeat));
  seats_ = &AddControl<SeatControl>(view.seatsLayer, dealer_->GetDealerSeat());
  poker_->BindSeats(*seats_);
  states_ = &AddControl<StateControl>(view.stateLayer, [this] { return OwnSeatNow(); });
  AddControl<ChatControl>(view.propLayer, kChat);
  effects_ = &AddControl<EffectControl>(view.effectLayer);
  AddControl<PropControl>(kProps, dealer_);
}

void GameSamgongCtrl::OnClosed() {
  // The members outlast the visit, so the phase goes back to its first value and the next table
  // does not begin in the phase where this one ended.
  state_ = State::Logined;
  dealer_ = nullptr;
  room_ = nullptr;
  operate_ = nullptr;
  chips_ = nullptr;
  poker_ = nullptr;
  seats_ = nullptr;
  states_ = nullptr;
  effects_ = nullptr;
}

// The result task is asked whether it runs before it is cleared, as an emptied task could no
// longer tell that chips were under way.
void GameSamgongCtrl::StopShows() {
  startTask_.Clear();
  // The chips of a result cut short would fly on, or lie into the next show.
  if (!resultTask_.IsEmpty()) chips_->Release();
  resultTask_.Clear();
}

void GameSamgongCtrl::ClearTable() {
  chips_->Release();
  poker_->Recycle();
  effects_->Reset();
  HideButtons();
  seats_->Reset();
}

// ResultShow calls this from inside resultTask_, so it must not go through StopShows, which would
// clear the very task that is running.
void GameSamgongCtrl::ClearAfterResult() {
  chips_->Release();
  poker_->Recycle();
  seats_->Reset();
}

void GameSamgongCtrl::HideButtons() { operate_->Reset(); }

// The whole table again: at the entry, after a change of table or a seat taken, and after a
// reconnection. The state stays as it was.
void GameSamgongCtrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
  StopShows();
  ClearTable();
  // The seats are filled after ClearTable, whose reset would otherwise wipe the players just read.
  seats_->SyncSeatPlayers(ReadSeats(login.user_info()));
  room_->SetTableInfo(login.room_id(), Amount(login.room_ante()));
  room_->SetBanker(login.bank_seatid());
  // The amounts go in before the buttons, because showing the bet group greys the amounts by what
  // is stored at that moment.
  operate_->SetBetValueList({login.bet_choice().begin(), login.bet_choice().end()});
  operate_->SetOperateBtns(ButtonOrder::From(login.opera_info()));
  states_->SetRoomState(login.room_status());
  states_->StartCountdown(login.count_down());
  // Comes after the seats and the room state, as the waiting boxes depend on how the player sits
  // now.
  states_->UpdateState();
  AnnounceSync(login.login_type());
}

// Does nothing for a player who only watches, since he has no seat to update.
void GameSamgongCtrl::SetOwnState(EUserState state) {
  if (const SeatPlace* self = seats_->Self()) {
    seats_->UpdateUserState(self->player().playerId, self->seatId(), state, /*rank=*/0);
  }
}

OwnSeat GameSamgongCtrl::OwnSeatNow() {
  const SeatPlace* self = seats_->Self();
  if (!self) return OwnSeat::None;
  // The seat set reads USER_STATE_WAIT as waiting for the others.
  return self->status() == SeatState::WaitingForOthers ? OwnSeat::Waits : OwnSeat::Other;
}

void GameSamgongCtrl::OnSitDownHandler(const SomeSitDownPushMsg& push) {
  seats_->SetPlayerSitDown(ReadSeat(push.user_info()));
  states_->UpdateState();
  if (IsOwn(push.user_info().uid())) Module<RoomRewardsCtrl>().StartPlayboxCountdown();
}

// A result still on show ends here, and so does a start's wait.
void GameSamgongCtrl::OnReadyHandler(const GameReadyPushMsg& ready) {
  // The shows stop before the table is cleared; a start show left running would bring up the bet
  // buttons again after its wait.
  StopShows();
  state_ = State::Waiting;
  ClearTable();
  SetOwnState(USER_STATE_READY);
  states_->SetRoomState(TABLE_STATE_READY);
  states_->StartCountdown(ready.delay_time());
  states_->UpdateState();
}

void GameSamgongCtrl::OnStartGameHandler(const StartGamePushMsg& start) {
  // A result cut short by the next game leaves its table as its end would have.
  const bool endsResult = IsShowingResult();
  // This empties the result task, which is why IsShowingResult() is asked beforehand.
  StopShows();
  if (endsResult) ClearAfterResult();
  state_ = State::Start;
  states_->StopCountdown();
  // Must follow ClearAfterResult, which resets the seats, or the new round's players would be
  // lost.
  seats_->UpdateSeatPlayers(ReadSeats(start.user_info()));
  if (start.has_bank_seatid()) room_->SetBanker(start.bank_seatid());
  // Set before UpdateState, which asks OwnSeatNow for the player's status.
  SetOwnState(USER_STATE_CHOICING);
  states_->SetRoomState(TABLE_STATE_BETTING);
  states_->UpdateState();
  startTask_.Restart(StartShow(start));
}

// The push is taken by value because the coroutine goes on after the handler has returned and the
// message may be gone.
Task GameSamgongCtrl::StartShow(StartGamePushMsg start) {
  effects_->PlayStartEffect();
  co_await Seconds(kStartSeconds);
  // The betting countdown and the buttons begin together, one second after the start effect, so
  // the full bet_time shows once the player can bet.
  states_->StartCountdown(start.bet_time());
  if (start.has_opera_info()) operate_->SetOperateBtns({ButtonOrder::From(start.opera_info())});
}

void GameSamgongCtrl::OnBetHandler(const BroadcastUserBetMsg& bet) {
  // playerMoney stays unset when the push carries no balance, so a missing balance is not taken
  // for a balance of 0.
  SeatMoney money;
  if (bet.has_user_money()) money.playerMoney = Balance(bet.user_money());
  seats_->PlayBetingAnim(bet.uid(), bet.seat_id(), Amount(bet.bet_chips()), money);
  // The buttons go when the server reports the bet and not at the tap, so a bet that the server
  // does not confirm leaves them up.
  if (IsOwn(bet.uid())) HideButtons();
}

void GameSamgongCtrl::OnChoiceFinishedHandler(const ChoiceResultRepMsg& choice) {
  const TableSeat* self = GetSelfSeat();
  if (self && self->player().seatId == choice.seat_id()) HideButtons();
  seats_->OperateSure(choice.uid(), choice.seat_id());
}

void GameSamgongCtrl::OnPokerPushHandler(const DealPokerPushMsg& deal) {
  state_ = State::DealCard;
  // The seats take the whole hands before the dealing starts: PokerControl compares the card just
  // dealt with the seat's hand to see whether it is the last.
  seats_->UpdateSeatPokerData(ReadSeats(deal.push_info()));
  operate_->SetOperateBtns(ButtonOrder::From(deal.opera_info()));
  // None is dealt while the own seat still moves along the ring.
  poker_->DealHandCards(ReadDeal(deal));
  // Without a choice time the room state and the running countdown stay as they are.
  if (deal.has_choice_time()) {
    states_->SetRoomState(TABLE_STATE_CHOICE);
    states_->StartCountdown(deal.choice_time());
  }
}

void GameSamgongCtrl::OnGameOverHandler(const GameOverPushMsg& result) {
  StopShows();
  state_ = State::Result;
  HideButtons();
  states_->StopCountdown();
  std::vector<SeatRecord> rows;
  for (const WinUserInfo& row : result.user_info()) {
    SeatRecord record = ReadSeat(row.user_info());
    record.addMoney = Amount(row.add_money());
    record.gameStat = GameStat{.won_times = row.win_tms(), .lost_times = row.lose_tms()};
    rows.push_back(std::move(record));
  }
  // The results go into the seats first, since the check below reads addMoney() and IsPlaying()
  // from the own seat.
  seats_->UpdateWinUserInfos(rows);
  // Only a seat that played, as its row leaves it, has a result; one who stood up meanwhile or
  // was left out of the rows has none.
  const SeatPlace* self = seats_->Self();
  if (self && self->IsPlaying() && FindOwn(result)) {
    // A result of exactly 0 is published as true, although PlaySelfWinEffect shows no banner for
    // it.
    Bus().Publish(EventMessage::Game_Result, self->addMoney() >= 0, Games().Type());
  }
  resultTask_.Restart(ResultShow(result));
}

// Each step waits on the one before, so the whole show ends at whichever wait it has reached when
// resultTask_ is cleared. The push is a copy for the same reason as in StartShow.
Task GameSamgongCtrl::ResultShow(GameOverPushMsg result) {
  co_await Seconds(kVersusSeconds);
  effects_->PlayVSEffect();
  co_await Seconds(kOpenSeconds);
  const std::vector<int> shown = ReadResultSeats(result);
  poker_->OpenHandCard(shown);
  co_await Seconds(kTypesSeconds);
  if (const WinUserInfo* own = FindOwn(result))
    effects_->PlaySelfWinEffect(Amount(own->add_money()));
  poker_->PlayPokerTypeAnim(shown);
  co_await Seconds(kSettleAfterSeconds);
  const std::vector<ResultRow> rows = ReadResultRows(result);
  // The show waits for the chips to settle, so the time this takes comes on top of the fixed steps
  // and of the rest below.
  co_await chips_->Settle(ResultChanges(rows), ResultSeatHooks(rows, SeatCalls(*seats_)));
  Module<UpgradeCtrl>().PlayUpgradeRewardEffect();
  // With a show_time of 10 the table stands 4 more seconds after the settlement; with 6 or less it
  // is cleared at once.
  const double rest = result.show_time() - kShowLessSeconds;
  if (rest > 0) co_await Seconds(rest);
  ClearAfterResult();
  state_ = State::Waiting;
}

void GameSamgongCtrl::OnStandUpHandler(const meja::SomeStandUpPushMsg& push) {
  // The seat is emptied before UpdateState so that the boxes see the player as standing. The
  // buttons and the playbox countdown end only if it was the player himself.
  seats_->SetPlayerStandUp(push.uid(), push.seat_id());
  states_->UpdateState();
  if (!IsOwn(push.uid())) return;
  HideButtons();
  Module<RoomRewardsCtrl>().EndPlayboxCountdown();
}

void GameSamgongCtrl::OnUserInfoHandler(const ModifyUserInfoPushMsg& push) {
  seats_->UpdateSeatBaseInfo(ReadSeat(push.new_info()));
}

}  // namespace meja::samgong
