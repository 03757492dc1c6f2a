/*
 * Turns the server's pushes into calls on the room, tile, seat, operate and settlement controls. A
 * login success rebuilds the whole table. After that a game runs from the start push through turns
 * and throws to the game-over push, and each handler first resets what the step before left on
 * view. The two timed shows are coroutines in the base's sequence_, which is cleared before
 * another show or a sync, so that a late step never acts on a newer table state. The control
 * pointers are set in CreateControls and dropped in OnClosed, and the handlers use them unchecked,
 * so they may run only in between.
 */
#include "GameGaple/GameGapleCtrl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Destinations/Games.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/GameCtrl.h"
#include "Controller/PromptBox.h"
#include "Controller/UpgradeCtrl.h"
#include "GameBase/ChatControl.h"
#include "GameBase/MenuControl.h"
#include "GameBase/PropControl.h"
#include "GameBase/RulesBox.h"
#include "GameBase/TurnTable/HostedPlay.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameBase/TurnTable/TurnMenu.h"
#include "GameBase/TurnTable/TurnRoomControl.h"
#include "GameGaple/GaplePlayers.h"
#include "GameGaple/GapleReaders.h"
#include "GameGaple/OperateControl.h"
#include "GameGaple/PokerControl.h"
#include "Host/Runtime/Task.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "View/GameGaple/GapleGameView.h"

namespace meja::gaple {
namespace {

constexpr GameType kTypes[] = {GameType::GameGaple, GameType::GameGapleNew};

constexpr TableRules kTable{.types = kTypes,
                            .loginSuccess = SERVER_MSGGAPLE_LOGINROOM_SUCCESS,
                            .leaveReply = SERVER_MSGGAPLE_REP_LEAVE_ROOM,
                            .changeNamesRoom = false};

// Leaving and changing table ask nothing at the Gaple table.
constexpr MenuRules kMenu = TurnMenuRules({.leave = CLIENT_MSGGAPLE_LEAVE_ROOM,
                                           .payScene = PaymentScene::Fastpay_GaplePayBtn,
                                           .rulesView = "PokerDescGapleView"});

// Chat goes out and comes back under the same command.
constexpr ChatRules kChat{.request = CLIENT_MSGGAPLE_USER_CHAT, .push = CLIENT_MSGGAPLE_USER_CHAT};

constexpr PropRules kProps{.toPlayer = CLIENT_MSGGAPLE_REQUEST_FACEPROP,
                           .toPlayerPush = SERVER_MSGGAPLE_REP_FACEPROP};

constexpr TurnRoomRules kRoom{};
constexpr TurnSeatRules kSeats{};

}  // namespace

void RegisterGameGaple() {
  Module<GameGapleCtrl>();
  RegisterRulesScreen<GameType::GameGaple>(kMenu.rulesView);
}

GameGapleCtrl::GameGapleCtrl() : TurnTableCtrl(kTable) {
  ListenForRoomEntry(&GameGapleCtrl::OnLoginHandler);
}

GameGapleCtrl::~GameGapleCtrl() = default;

void GameGapleCtrl::AddEvent() {
  HandleSeating<SomeSitDownPushMsg, SomeoneStandUpPushMsg>(
      SERVER_MSGGAPLE_USER_SITDOWN, SERVER_MSGGAPLE_SOMEONE_STANDUP, ReadPlayer);
  Handle(SERVER_MSGGAPLE_GAME_START, &GameGapleCtrl::OnStartGameHandler);
  Handle(SERVER_MSGGAPLE_USER_THROW_CARDS, &GameGapleCtrl::OnThrowCardsHandler);
  Handle(SERVER_MSGGAPLE_NEXT_USERCHOICE, &GameGapleCtrl::OnRoundNextHandler);
  Handle(SERVER_MSGGAPLE_GAME_OVER, &GameGapleCtrl::OnGameOverHandler);
  HandleUserInfo<ModifyUserInfoPushMsg>(ReadPlayer);
  Handle(SERVER_MSGGAPLE_SYS_MANAGED_FLAG, &GameGapleCtrl::OnManagedChangeHandler);
  Handle(SERVER_MSGGAPLE_REP_NOTE_TIP, &GameGapleCtrl::OnNoteCardHandler);
}

// The callbacks read the member pointers when they are called, not when they are made, so a
// control can refer to one that is built after it. The tiles are built before the seats, which is
// why their seat lookup allows for null seats_ and then finds no place.
void GameGapleCtrl::CreateControls(Node scene) {
  const GapleGameView view{scene};
  AddControl<MenuControl>(view.menuPanel, kMenu);
  // ---- The room control (view.roomLayer), the tiles (view.pokerLayer) and the seats
  // (view.seatLayer), in this order: each seat takes its hand from the tiles. One line each. ----
  room_ = &AddControl<TurnRoomControl>(view.roomLayer, kRoom, [this] { return seats_; });
  poker_ = &AddControl<PokerControl>(
      view.pokerLayer,
      [this](int seatId) { return seats_ ? seats_->offset().PlaceOf(seatId) : std::nullopt; },
      [this](int code, int place) { operate_->DoFollowCard(code, place); });
  seats_ = &AddControl<SeatControl>(view.seatLayer, kSeats, [this](int place) -> TurnHand* {
    return &poker_->GetHandPoker(place);
  });
  // ---- End of the room control, the tiles and the seats. ----
  operate_ = &AddControl<OperateControl>(view.operateControl);
  AddControl<ChatControl>(view.propLayer, kChat);
  AddControl<PropControl>(kProps);
  // ---- The settlement box. ----
  account_ = &AddControl<GapleAccountControl>(
      scene, GapleAccountView::Hooks{.startBetweenGames = [this](double seconds) {
        room_->StartGosCountdown(seconds);
      }});
}

// The pointers only refer to controls that AddControl built, so they are cleared rather than
// deleted. The base call clears seats_ and the phase.
void GameGapleCtrl::OnClosed() {
  TurnTableCtrl::OnClosed();
  room_ = nullptr;
  poker_ = nullptr;
  operate_ = nullptr;
  account_ = nullptr;
}

void GameGapleCtrl::ShowKickout(int reason) {
  operate_->Reset();
  TableCtrl::ShowKickout(reason);
}

// The whole table again: at the entry, after a change of table and after a reconnection.
void GameGapleCtrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
  config_ = login.room_config();
  // Stops a show of the earlier state first: a start show still waiting would otherwise deal hands
  // over the synced ones.
  sequence_.Clear();
  seats_->ResetSeats();
  seats_->Reset();
  // The hands and the chain take the table's tiles in this order.
  poker_->Recycle();
  room_->SetRoomConfig(config_.room_id(), Amount(config_.room_ante()));
  seats_->SyncSeatPlayers(ReadPlayers(login.player_info()));
  room_->SetRoomInfo(login.room_info().bank_seatid(), /*isSync=*/true);
  operate_->Reset();
  operate_->ManagedChange(kManagedOff);
  operate_->counter().Sync(ReadPipCounts(login.note_data()));
  // While the settlement box is up the countdown is not started here; the box's own button starts
  // it with the time that the box has left.
  if (login.room_info().has_count_down() && !account_->GetIsHideView()) {
    room_->StartGosCountdown(login.room_info().count_down());
  }
  std::vector<ChainLay> chain;
  for (const TablePoker& lay : login.room_info().table_poker()) {
    chain.push_back({lay.poker_data(), lay.poker_pos()});
  }
  poker_->SyncTableCards(chain);
  // Comes after the seats and the tiles are synced, because SetControl looks up the seat and
  // counts the tiles in the player's hand.
  if (login.has_opera_info()) SetControl(login.opera_info());
  Module<RoomRewardsCtrl>().StartPlayboxCountdown();
  if (login.room_info().login_type() == LOGIN_TYPE_CHANGE_ROOM) {
    room_->Reset();
    Toasts().CreateDropDown(_txt("换桌成功!"), kChangedTableSeconds);
  }
}

// The old show is stopped and the old tiles go back before the new players are seated. The hands
// are dealt only later, by the start show.
void GameGapleCtrl::OnStartGameHandler(const StartGamePushMsg& start) {
  phase_ = Phase::Start;
  sequence_.Clear();
  poker_->Recycle();
  seats_->Reset();
  seats_->UpdateSeatPlayers(ReadPlayers(start.player_info()));
  room_->SetRoomInfo(start.room_info().bank_seatid(), /*isSync=*/false);
  operate_->counter().SetShown(true);
  sequence_.Run(StartSequence(start));
}

// Takes the push by value: the coroutine reads it again after the wait, when the handler's
// reference may no longer be valid.
Task GameGapleCtrl::StartSequence(StartGamePushMsg start) {
  room_->SetGameStart();
  co_await Seconds(kDealAfter);
  poker_->DealHandCards(start.room_info().bank_seatid());
}

void GameGapleCtrl::OnRoundNextHandler(const TurnChoicePushMsg& push) {
  SetControl(push.opera_info());
}

// The alarm is set even if the seat is not found. The playable tiles and the operate control
// concern the player's own turn alone, so another player's turn ends at the highlight of his seat.
void GameGapleCtrl::SetControl(const OperaInfo& turn) {
  const GapleTurn read = GapleTurn::From(turn);
  room_->SetAlarmClock(read.seatId, read.seconds);
  const SeatPlace* seat = seats_->GetPlayerSeat(read.seatId);
  if (!seat) return;
  seats_->RoundOperate(read.seatId);
  if (!seat->IsSelf()) return;
  poker_->SetRecommends(read.playable);
  operate_->ShowOwnTurn(read, poker_->ownHand().Count());
}

void GameGapleCtrl::OnThrowCardsHandler(const UserThrowPokerPushMsg& push) {
  room_->Reset();
  operate_->Reset();
  poker_->OnFollowCard({push.seat_id(), push.poker_data(), push.poker_pos()});
  // The player's own tiles are left out, because the counter shows only what he has not seen and
  // his hand was never part of that.
  if (push.uid() != Player().playerId) operate_->counter().Count(push.poker_data());
  // Money moves with a pass: for 500 the passing seat shows -500 and the seat in sub_seatid shows
  // +500. A lay without payment skips all of this, the pass mark included.
  if (const int64_t paid = Amount(push.add_money()); paid > 0) {
    seats_->PlayMoneyEffect(push.sub_seatid(), paid);
    seats_->PlayMoneyEffect(push.seat_id(), -paid);
    room_->SetGamePass(push.seat_id());
  }
}

void GameGapleCtrl::OnGameOverHandler(const GameOverPushMsg& result) {
  phase_ = Phase::Result;
  // The start show ends here, whatever it still had to do.
  sequence_.Clear();
  room_->Reset();
  operate_->Reset();
  const SeatPlace* self = seats_->GetSelfSeat();
  // Read before the result is applied to the seats, so that it tells whether the player took part
  // in the game that has just ended. It decides whether he sees the settlement box.
  const bool wasPlaying = self && self->IsSelf() && self->IsPlaying();
  seats_->AccountSeatPlayers(ReadPlayers(result.player_info()));
  operate_->counter().Reset();
  // Only a player whom the result lists has won or lost.
  Games().BrocastGameResult(result.win_info());
  // A negative time from the server counts as none.
  const double showTime = std::max(result.show_time(), 0);
  sequence_.Run(GameOverSequence(result, wasPlaying, showTime));
}

// Holds its own copy of the result for use after the waits. With a show time of 10 a player who
// took part sees the banner for 2 seconds, then the seats' effects for 1, then the box for the
// remaining 7. For an onlooker the box and the second before it are left out.
Task GameGapleCtrl::GameOverSequence(GameOverPushMsg result, bool wasPlaying, double showTime) {
  soundMgr().PlayEffect(SoundName::RstMoney4K);
  room_->PlayAccountType(result.has_over_type() ? std::optional(result.over_type()) : std::nullopt);
  co_await Seconds(kEndBannerSeconds);
  room_->StopAccountType();
  seats_->PlayAccountEffect(ReadPlayers(result.player_info()));
  if (wasPlaying) {
    co_await Seconds(kResultBoxAfter);
    account_->Show(GapleResult::From(result), showTime - kResultBoxLead);
  }
  Module<UpgradeCtrl>().PlayUpgradeRewardEffect();
  poker_->Recycle();
  // The rest of the show time; one of 3 seconds or less has none left.
  const double rest = showTime - kResultBoxLead;
  if (rest > 0) co_await Seconds(rest);
  // Runs last, so the hands and results at the seats stay on view for as long as the box does.
  seats_->Reset();
  account_->Hide();
}

// The push can name any player, but the operate control shows only the player's own managed state.
void GameGapleCtrl::OnManagedChangeHandler(const ChangeManageredStatusPushMsg& push) {
  if (push.uid() != Player().playerId) return;
  operate_->ManagedChange(push.status());
}

// note_count is the stock left after the use; the counter shows it on its button.
void GameGapleCtrl::OnNoteCardHandler(const NoteCardsRspMsg& answer) {
  operate_->counter().Take(ReadPipCounts(answer.note_data()), answer.note_count());
}

}  // namespace meja::gaple
