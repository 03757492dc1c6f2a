/*
 * Routes the Remi table's server messages to the controls that show them, and runs the timed end
 * of a hand. CreateControls builds the controls and joins them with hooks; the login sync then
 * resets them and lays the table from its data. From there a hand runs from the start push through
 * draws, turns and discards to the result, whose coroutine runs in sequence_. Cards, seats and
 * buttons keep their own state, so the handlers mostly decide the order in which the controls are
 * told.
 */
#include "GameRemi/GameRemiCtrl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Destinations/Games.h"
#include "Common/EventMessage.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/GameCtrl.h"
#include "Controller/PromptBox.h"
#include "Controller/UpgradeCtrl.h"
#include "GameBase/ChatControl.h"
#include "GameBase/MenuControl.h"
#include "GameBase/PropControl.h"
#include "GameBase/TurnTable/HostedPlay.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameBase/TurnTable/SeatPlace.h"
#include "GameBase/TurnTable/SettleSeats.h"
#include "GameBase/TurnTable/TurnRoomControl.h"
#include "GameRemi/AccountRemiView.h"
#include "GameRemi/CardReaders.h"
#include "GameRemi/GuideGameControl.h"
#include "GameRemi/OperateControl.h"
#include "GameRemi/PokerControl.h"
#include "GameRemi/RemiChips.h"
#include "GameRemi/RemiSeating.h"
#include "GameRemi/RemiTalk.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Task.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "View/GameRemi/GameRemiView.h"

namespace meja::remi {
namespace {

constexpr GameType kTypes[] = {GameType::GameRemi};

constexpr TableRules kTable{
    .types = kTypes, .loginSuccess = SERVER_MSG_REMI_LOGIN_SUCCESS, .changeNamesRoom = false};

// Whether the player's own entry of a hand's result says that he played it. An entry without a
// status leaves it to the own seat, which kept the state of the hand.
bool PlayedInResult(const GameOverPushMsg& result, bool seatPlaying) {
  return std::ranges::any_of(result.end_info(), [seatPlaying](const PlayerInfo& player) {
    // Other players' entries count as no match, so somebody who only watches and has no entry gets
    // false.
    if (player.uid() != Player().playerId) return false;
    if (!player.has_base_info() || !player.base_info().has_user_status()) return seatPlaying;
    const int status = player.base_info().user_status();
    // Both ends are included, and the test leans on the numeric order of the states: one inserted
    // between them would count as playing.
    return status >= USER_STATE_GETTING && status <= USER_STATE_WAIT_SETTLE;
  });
}

}  // namespace

void RegisterGameRemi() {
  // The controller has to exist before a login success arrives, because its constructor is what
  // listens for the room entry.
  Module<GameRemiCtrl>();
  RegisterRemiRules();
}

GameRemiCtrl::GameRemiCtrl() : TurnTableCtrl(kTable) {
  ListenForRoomEntry(&GameRemiCtrl::OnLoginHandler);
}

GameRemiCtrl::~GameRemiCtrl() = default;

void GameRemiCtrl::AddEvent() {
  Handle(SERVER_MSG_REMI_RSP_SITDOWN, &GameRemiCtrl::OnPlayerSitDownHandler);
  Handle(SERVER_MSG_REMI_BROADCAST_READY, &GameRemiCtrl::OnReadyStartGameHandler);
  Handle(SERVER_MSG_REMI_GAME_START, &GameRemiCtrl::OnStartGameHandler);
  Handle(SERVER_MSG_REMI_BROADCAST_SPEAKER, &GameRemiCtrl::OnRoundNextHandler);
  Handle(SERVER_MSG_REMI_BROADCAST_PUSH_CARD, &GameRemiCtrl::OnThrowCardsHandler);
  Handle(SERVER_MSG_REMI_BROADCAST_GET_CARD, &GameRemiCtrl::OnGetCardHandler);
  Handle(SERVER_MSG_REMI_GAME_END, &GameRemiCtrl::OnGameOverHandler);
  Handle(SERVER_MSG_REMI_RSP_CHANGE_MODEL, &GameRemiCtrl::OnChangeCardTypeHandler);
  Handle(SERVER_MSG_REMI_RSP_PUSHED_CARDS, &GameRemiCtrl::OnCardtoolHandler);
  Handle(GameServerCmd::Player_StandUp_Push, &GameRemiCtrl::OnPlayerStandUpHandler);
  HandleUserInfo<ModifyUserInfoPushMsg>(ReadPlayer);
  Handle(GameServerCmd::Change_ManageredStatus_Push, &GameRemiCtrl::OnManagedChangeHandler);
}

void GameRemiCtrl::CreateControls(Node scene) {
  const GameRemiView view{scene};
  AddControl<MenuControl>(view.menuLayer, kMenu);
  // ---- The room control (view.roomLayer), the piles and hands (view.pokerLayer) and the seats
  // (view.seatsLayer), in this order: each seat takes its hand from the piles and hands. ----
  room_ = &AddControl<TurnRoomControl>(view.roomLayer, kRoomRules, [this] { return seats_; });
  // The hooks capture the controller and look up the other controls when they run, since seats_,
  // operate_ and guide_ do not exist yet at this point. Capturing those pointers by value here
  // would freeze them before they are set.
  poker_ = &AddControl<PokerControl>(
      view.pokerLayer,
      PokerHooks{
          .placeOf =
              [this](int seatId) {
                // A lookup made before the seats are built answers nothing instead of reading a
                // null pointer.
                return seats_ ? seats_->offset().PlaceOf(seatId) : std::nullopt;
              },
          .sendDraw = SendDraw,
          .pileTapped = [this] { guide_->StopGuideGame(); },
          .markDiscarded = [this](int code) { operate_->UpdateCardtoolView(code, 1); },
          .playWinEffect = [this](int place) { room_->PlayWinEffect(place); },
          .closeWinEffect = [this] { room_->CloseWinEffect(); },
          .handOpened = [this](int place) { seats_->At(place).UpdateScore(/*isEnd=*/false); },
      });
  seats_ = &AddControl<SeatControl>(view.seatsLayer, kSeatRules, [this](int place) -> TurnHand* {
    return &poker_->GetHandPoker(place);
  });
  // ---- End of the room control, the piles and hands and the seats. ----
  operate_ = &AddControl<OperateControl>(
      view.operateLayer,
      OperateHooks{.ownSeat = [this]() -> std::optional<int> {
                     const TableSeat* self = GetSelfSeat();
                     // Somebody who only watches has no seat. The empty answer differs from every
                     // seat id, kNoSeat included, so SetControl stops for him after its reset.
                     if (!self) return std::nullopt;
                     return self->player().seatId;
                   },
                   .isPlaying = [this] { return IsPlayingSelf(); },
                   .selectedCard = [this] { return poker_->GetHandPoker(0).GetThrowValue(); }});
  AddControl<ChatControl>(view.propLayer, kChat);
  // ---- The chips (view.chipsLayer), the first-play hint (view.guideLayer) and the settlement
  // box. ----
  chips_ = &AddControl<ChipsControl>(view.chipsLayer, Node(), TurnTableChipRules());
  guide_ = &AddControl<GuideGameControl>(view.guideLayer);
  account_ = &AddControl<AccountRemiControl>(scene, *poker_);
  // ---- End of the chips, the hint and the settlement box. ----
  AddControl<PropControl>(kProps);
}

void GameRemiCtrl::OnClosed() {
  // The pointers below are only borrowed, so they are nulled once the base has closed;
  // CreateControls sets them again for the next table.
  TurnTableCtrl::OnClosed();
  isPlaying_ = false;
  room_ = nullptr;
  poker_ = nullptr;
  operate_ = nullptr;
  chips_ = nullptr;
  guide_ = nullptr;
  account_ = nullptr;
}

// Asks the own seat as it is now, unlike isPlaying_, which keeps the table's state from the last
// sync. Without seats or without an own seat the answer is false.
bool GameRemiCtrl::IsPlayingSelf() const {
  const SeatPlace* self = seats_ ? seats_->GetSelfSeat() : nullptr;
  return self && self->IsPlaying();
}

void GameRemiCtrl::ShowKickout(int reason) {
  operate_->Reset();
  TableCtrl::ShowKickout(reason);
}

// The whole table again: at the entry, after a change of table or a seat taken, and after a
// reconnection.
void GameRemiCtrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
  config_ = login.room_config();
  // A result show still under way has to end first: its last steps release the cards and chips and
  // reset the seats, which would wipe the table laid below.
  sequence_.Clear();
  guide_->StopCountdown();
  seats_->ResetSeats();
  seats_->Reset();
  poker_->Release();
  room_->Reset();
  // A turn of the table as it was goes with it.
  operate_->Reset();
  operate_->CloseCardtoolView();
  chips_->Release();
  account_->Hide();
  // The players come before the steps below, because SetMyOperateBtnsActive and RoundTo ask the
  // own seat whether he plays and where he sits.
  seats_->SyncSeatPlayers(ReadPlayers(login.player_info()));
  room_->SetRoomConfig(config_.room_id(), Amount(config_.room_ante()));
  SetRoomInfo(login.room_info(), /*isSync=*/true);
  poker_->SyncDiscard(ReadDiscardTop(login.room_info()));
  isPlaying_ = login.room_info().room_status() == TABLE_STATE_PLAYING;
  poker_->SetPokerHeapBtnActive(isPlaying_);
  operate_->SetMyOperateBtnsActive(isPlaying_);
  operate_->IsUsedCardtool(login.is_used_record());
  // Hosting goes off ahead of the turn, since SetControl gives a hosted player no action.
  operate_->ManagedChange(kManagedOff);
  // Turn data counts only while a hand is being played; otherwise the reset above stands and no
  // turn is set.
  if (login.has_opera_info() && isPlaying_) {
    RoundTo(login.opera_info());
  }
  AnnounceSync(login.room_info().login_type());
}

// The banker mark and the waiting panel; the table closing or settling keeps a full table waiting.
void GameRemiCtrl::SetRoomInfo(const RoomInfo& info, bool isSync) {
  room_->SetRoomInfo(info.bank_seatid(), isSync, IsSettling(info.room_status()));
  poker_->SetPokerCount(info.table_poker());
}

// A turn, from the turn push or the sync. One that names no seat is nobody's: every ring stops,
// the pointer hides, and no button shows.
void GameRemiCtrl::RoundTo(const OperaInfo& turn) {
  const std::optional<int> seatId =
      turn.has_seat_id() ? std::optional(turn.seat_id()) : std::nullopt;
  seats_->RoundToSeat(seatId.value_or(kNoSeat), turn.count_down());
  poker_->RoundToGettingCard(seatId.value_or(kNoSeat));
  operate_->SetControl(seatId.value_or(kNoSeat), turn.btn_info());
  room_->RoundTo(seatId);
}

void GameRemiCtrl::OnPlayerSitDownHandler(const SitDownRsp& push) {
  seats_->SetPlayerSitDown(ReadPlayer(push.user_info()));
}

void GameRemiCtrl::OnReadyStartGameHandler(const GameReady& ready) {
  room_->SetWaitGame();
  room_->StartReadyCountdown(ready.delay_time());
}

void GameRemiCtrl::OnStartGameHandler(const StartGamePushMsg& start) {
  phase_ = Phase::Start;
  // The last result may still be on show when the next hand starts; its remaining steps end here.
  sequence_.Clear();
  poker_->Release();
  seats_->Reset();
  room_->SetWaitGame();
  seats_->UpdateSeatPlayers(ReadPlayers(start.player_info()));
  // Draws and turns that arrive during the shuffle wait for the deal.
  poker_->PlayShuffleAnim([this, info = start.room_info()] {
    SetRoomInfo(info, false);
    // The seats were updated before the shuffle, so the own seat already tells whether the player
    // is in this hand; for one who only watches the buttons stay hidden.
    operate_->SetMyOperateBtnsActive(true);
    poker_->SetPokerHeapBtnActive(true);
    poker_->DealHandCards();
  });
  // Each hand starts with the card tool unused, whatever the last one left behind.
  operate_->IsUsedCardtool(false);
}

void GameRemiCtrl::OnRoundNextHandler(const TurnChoicePushMsg& push) {
  const OperaInfo& turn = push.opera_info();
  RoundTo(turn);
  // IsSeated guards the access to the own seat, which somebody who only watches does not have. The
  // hint starts only from this push; a sync that lands in the player's own turn goes through
  // RoundTo and starts no countdown.
  if (turn.has_seat_id() && IsSeated() && GetSelfSeat()->player().seatId == turn.seat_id()) {
    guide_->StartCountdown();
  } else {
    guide_->StopCountdown();
  }
}

void GameRemiCtrl::OnGetCardHandler(const BroadcastGetCard& push) {
  poker_->ResetPokerHeapBtn();
  // The draw push brings the drawer's next action with it, so the step after the draw needs no
  // further turn push.
  operate_->SetControl(push.has_seat_id() ? push.seat_id() : kNoSeat, push.btn_info());
  poker_->DealSingleCard(ReadDraw(push));
  if (push.uid() == Player().playerId) operate_->UpdateCardtoolView(push.one_card(), 1);
}

void GameRemiCtrl::OnThrowCardsHandler(const UserThrowPokerPushMsg& push) {
  // A discard by any seat ends the turn's buttons, not only the player's own.
  operate_->Reset();
  poker_->ThrowHandCards(ReadThrow(push));
  if (push.uid() == Player().playerId) operate_->UpdateCardtoolView(push.push_card(), 0);
}

void GameRemiCtrl::OnChangeCardTypeHandler(const ChangeCardRsp& answer) {
  // Answers the request of the Straight and Samevalue buttons; the hand comes back whole, in the
  // order the server chose.
  poker_->UpdatePokers(ReadHand(answer.poker_data()));
}

void GameRemiCtrl::OnCardtoolHandler(const PushedCardsRspMsg& answer) {
  // The count is stored first, because SetCardtoolView writes its label from the player's data. A
  // negative count is kept as 0.
  Player().notetoolRemi = std::max(answer.note_count(), 0);
  operate_->SetCardtoolView({answer.pushed_card().begin(), answer.pushed_card().end()});
}

void GameRemiCtrl::OnGameOverHandler(const GameOverPushMsg& result) {
  phase_ = Phase::Result;
  poker_->SetPokerHeapBtnActive(false);
  poker_->ResetPokerHeapBtn();
  operate_->SetMyOperateBtnsActive(false);
  operate_->Reset();
  seats_->Reset();
  room_->SetWaitGame();
  seats_->AccountSeatPlayers(ReadPlayers(result.end_info()));
  operate_->CloseCardtoolView();
  const bool wasPlaying = PlayedInResult(result, IsPlayingSelf());
  if (wasPlaying) {
    const auto own =
        std::ranges::find(result.end_info(), static_cast<int>(Player().playerId), &PlayerInfo::uid);
    // The entry can be read without a check for the end, since wasPlaying is true only when the
    // result holds one with the player's uid. A change of exactly 0 is published as a win.
    Bus().Publish(EventMessage::Game_Result, own->money_info().cur_addmoney() >= 0, Games().Type());
  }
  // A negative show time counts as 0, which skips the last wait of the sequence.
  const double wait = std::max(result.show_time(), 0);
  sequence_.Run(GameOverSequence(result, wasPlaying, wait));
}

// The result is taken by value, because the coroutine goes on long after the handler and its push
// are gone. The fixed waits before the settlement box add up to 0.5 + 2.5 + 1 + 1 = 5 seconds, on
// top of the time that opening the hands and moving the chips take.
Task GameRemiCtrl::GameOverSequence(GameOverPushMsg result, bool wasPlaying, double wait) {
  co_await Seconds(kOpenHandsAfter);
  co_await poker_->OpenHandCard(ReadOpenHands(result));
  co_await Seconds(kScoresAfter);
  seats_->UpdateSocreToEnd();
  co_await Seconds(kChipsAfter);
  soundMgr().PlayEffect(SoundName::RstMoney4K);
  // Read once and kept in the coroutine's frame, so the chips and the settlement box work from the
  // same figures and it outlives the chip movement.
  const RemiResult read = RemiResult::From(result);
  co_await chips_->Settle(read.Changes(), SeatHooks(*seats_, read));
  co_await Seconds(kResultBoxAfter);
  Module<UpgradeCtrl>().PlayUpgradeRewardEffect();
  // Only a player of this hand gets the box, while the countdown runs for everybody at the table.
  // With a wait of 0 the table is cleared straight after.
  if (wasPlaying) account_->Show(read, wait);
  room_->StartGosCountdown(wait);
  if (wait > 0) co_await Seconds(wait);
  poker_->Release();
  seats_->Reset();
  chips_->Release();
  account_->Hide();
}

void GameRemiCtrl::OnPlayerStandUpHandler(const meja::SomeStandUpPushMsg& push) {
  seats_->SetPlayerStandUp(push.uid(), push.seat_id(), push.reason());
  room_->SetWaitGame();
  room_->StopCountdown();
  // The rest concerns the player's own stand-up only: hosting ends with the seat, and so does the
  // play box countdown.
  if (push.uid() != Player().playerId) return;
  operate_->ManagedChange(kManagedOff);
  Module<RoomRewardsCtrl>().EndPlayboxCountdown();
}

void GameRemiCtrl::OnManagedChangeHandler(const meja::ChangeManageredStatusPushMsg& push) {
  // Hosting of other seats is ignored here; the operate control knows only the player's own.
  if (push.uid() != Player().playerId) return;
  operate_->ManagedChange(push.status());
}

}  // namespace meja::remi
