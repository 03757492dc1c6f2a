/*
 * Runs one card-compare table by passing each server push to the controls for the room, cards,
 * seats and choices. A login rebuilds the whole table, and a game start clears what the last game
 * left. Deals, throws and turns then follow until the game over, which writes the results to the
 * seats at once and starts GameOverSequence for the timed show. That show runs in sequence_, which
 * a login or a new game clears first, so that an old show's last steps cannot wipe the new cards.
 */
#include "Game4A/Game4ACtrl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Destinations/Games.h"
#include "Common/EventMessage.h"
#include "Common/SoundName.h"
#include "Controller/GameCtrl.h"
#include "Controller/UpgradeCtrl.h"
#include "Game4A/Game4APlayers.h"
#include "Game4A/Game4ARules.h"
#include "Game4A/Game4ASeats.h"
#include "Game4A/OperateControl.h"
#include "Game4A/PokerControl.h"
#include "Game4A/RoomControl.h"
#include "GameBase/ChatControl.h"
#include "GameBase/MenuControl.h"
#include "GameBase/PropControl.h"
#include "GameBase/RulesBox.h"
#include "GameBase/TurnTable/TurnMenu.h"
#include "Host/Runtime/Task.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "View/Game4A/Game4AView.h"

namespace meja::game4a {
namespace {

constexpr GameType kTypes[] = {GameType::Game4A};

constexpr TableRules kTable{.types = kTypes,
                            .loginSuccess = SERVER_MSG4A_LOGINROOM_SUCCESS,
                            .leaveReply = SERVER_MSG4A_REP_LEAVE_ROOM,
                            .changeNamesRoom = false};

// The player's own net result of the game; none when the result does not list it.
std::optional<int64_t> OwnResult(const GameOverPushMsg& result) {
  for (const PlayerInfo& player : result.player_info()) {
    if (player.uid() != Player().playerId) continue;
    return Amount(player.money_info().all_addmoney());
  }
  return std::nullopt;
}

}  // namespace

void RegisterGame4A() {
  Module<Game4ACtrl>();
  RegisterRulesScreen<GameType::Game4A>(kMenu.rulesView);
}

// Listening for the entry starts with the module itself, apart from the table's own pushes in
// AddEvent.
Game4ACtrl::Game4ACtrl() : TurnTableCtrl(kTable) {
  ListenForRoomEntry(&Game4ACtrl::OnLoginHandler);
}

Game4ACtrl::~Game4ACtrl() = default;

void Game4ACtrl::AddEvent() {
  HandleSeating<SomeSitDownPushMsg, SomeoneStandUpPushMsg>(
      SERVER_MSG4A_USER_SITDOWN, SERVER_MSG4A_SOMEONE_STANDUP, ReadPlayer);
  Handle(SERVER_MSG4A_GAME_START, &Game4ACtrl::OnStartGameHandler);
  Handle(SERVER_MSG4A_DEAL_CARDS, &Game4ACtrl::OnDealCardsHandler);
  Handle(SERVER_MSG4A_USER_THROW_CARDS, &Game4ACtrl::OnThrowCardsHandler);
  Handle(SERVER_MSG4A_NEXT_USERCHOICE, &Game4ACtrl::OnRoundNextHandler);
  Handle(SERVER_MSG4A_GAME_OVER, &Game4ACtrl::OnGameOverHandler);
  HandleUserInfo<ModifyUserInfoPushMsg>(ReadPlayer);
  Handle(SERVER_MSG4A_SYS_MANAGED_FLAG, &Game4ACtrl::OnManagedChangeHandler);
}

void Game4ACtrl::CreateControls(Node scene) {
  const Game4AView view{scene};
  AddControl<MenuControl>(view.menuPanel, kMenu);
  // The callbacks read seats_ and poker_ when they are called, not now. Both controls are built
  // further down, so RoomControl must not use the callbacks while it is being constructed.
  room_ = &AddControl<RoomControl>(
      view.roomLayer, [this] { return seats_; },
      [this](int count) { poker_->SetPokerCount(count); });
  poker_ = &AddControl<PokerControl>(view.pokerLayer);
  seats_ = &AddControl<Game4ASeats>(
      view.seatLayer, [this](int place) -> TurnHand* { return &poker_->GetHandPoker(place); });
  // Cards and seats need each other: the seats reach their hands through the callback above, and
  // the cards get the seats here, once these exist.
  poker_->BindSeats(*seats_);
  operate_ = &AddControl<OperateControl>(view.operateControl);
  AddControl<ChatControl>(view.propLayer, kChat);
  AddControl<PropControl>(kProps);
  // The settlement box; the end of the show closes it as its continue button does.
  account_ = &AddControl<Account4AControl>(
      scene, Game4AAccountView::Hooks{.seats = [this] { return seats_; }},
      /*hidesByContinuing=*/true);
}

// These pointers do not own the controls. The accessors dereference them unchecked, so they may be
// used only between CreateControls and this call.
void Game4ACtrl::OnClosed() {
  TurnTableCtrl::OnClosed();
  room_ = nullptr;
  poker_ = nullptr;
  operate_ = nullptr;
  account_ = nullptr;
}

void Game4ACtrl::ShowKickout(int reason) {
  operate_->Reset();
  TableCtrl::ShowKickout(reason);
}

// The whole table again: at the entry, after a change of table and after a reconnection.
void Game4ACtrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
  config_ = login.room_config();
  threwOwnLast_ = false;
  sequence_.Clear();
  seats_->ResetSeats();
  seats_->Reset();
  poker_->Release();
  room_->SetRoomConfig(config_);
  // The seats are filled before the room info is set, because RoomControl can look at them through
  // its callback.
  seats_->SyncSeatPlayers(ReadPlayers(login.player_info()));
  room_->SetRoomInfo(login.room_info(), /*isSync=*/true);
  // Between games the sync brings no turn.
  if (login.has_opera_info()) operate_->SetControl(login.opera_info(), /*isSync=*/true);
  // Each sync starts with hosted play off; a later flag push for this player can turn it on.
  operate_->ManagedChange(kManagedOff);
  AnnounceSync(login.room_info().login_type());
}

void Game4ACtrl::OnStartGameHandler(const StartGamePushMsg& start) {
  phase_ = Phase::Start;
  threwOwnLast_ = false;
  sequence_.Clear();
  poker_->Release();
  seats_->Reset();
  seats_->UpdateSeatPlayers(ReadPlayers(start.player_info()));
  room_->SetRoomInfo(start.room_info(), /*isSync=*/false);
  // Dealing comes last, when the old cards are gone and the seats hold the players of this game.
  poker_->DealHandCards(start.room_info().bank_seatid());
}

void Game4ACtrl::OnDealCardsHandler(const DealPokerPushMsg& push) {
  // A deal or a throw ends the turn being shown, so its marks and choices go before the cards
  // move.
  room_->Reset();
  operate_->Reset();
  poker_->DealSingleCards(push);
}

void Game4ACtrl::OnThrowCardsHandler(const UserThrowPokerPushMsg& push) {
  room_->Reset();
  operate_->Reset();
  poker_->ThrowHandCards(push);
  // An own throw that leaves no cards is remembered, since by the game over the seat may no longer
  // count as playing.
  if (push.uid() == Player().playerId && push.user_poker_size() == 0) threwOwnLast_ = true;
  // The link: the seat that the throw names pays the thrower.
  const int64_t paid = Amount(push.add_money());
  // Without a positive amount no link is shown. With 300 from sub_seatid 4 to seat_id 2, seat 2
  // shows 300 and seat 4 shows -300.
  if (paid <= 0) return;
  room_->ShowEffect(push.seat_id(), Mark::Link);
  seats_->PlayMoneyEffect(push.seat_id(), paid);
  seats_->PlayMoneyEffect(push.sub_seatid(), -paid);
}

void Game4ACtrl::OnRoundNextHandler(const TurnChoicePushMsg& push) {
  operate_->SetControl(push.opera_info());
}

void Game4ACtrl::OnGameOverHandler(const GameOverPushMsg& result) {
  phase_ = Phase::Result;
  room_->Reset();
  operate_->Reset();
  poker_->Recycle();
  poker_->StopDealcard();
  // The settlement box later reads names and amounts from the seats, so they are written here,
  // before the show starts.
  seats_->AccountSeatPlayers(ReadPlayers(result.player_info()));
  // Only a player who held cards took part, the winner by his last card too; one who watches has
  // no own seat.
  const meja::SeatPlace* self = seats_->GetSelfSeat();
  const bool wasPlaying = self && (self->IsPlaying() || threwOwnLast_);
  if (wasPlaying) {
    // A game that ends even counts as won here, though the player's record counts it as lost.
    Bus().Publish(EventMessage::Game_Result, OwnResult(result).value_or(0) >= 0, Games().Type());
  }
  // A negative show time counts as 0, which leaves no extra wait at the end of the show.
  const double showTime = std::max(result.show_time(), 0);
  sequence_.Clear();
  sequence_.Run(GameOverSequence(result, wasPlaying, showTime));
}

// The message is taken by value because the coroutine goes on after OnGameOverHandler has
// returned; a reference to the push could dangle after the first wait.
Task Game4ACtrl::GameOverSequence(GameOverPushMsg result, bool wasPlaying, double showTime) {
  // The throw pile flies back meanwhile.
  co_await Seconds(kRecycleSeconds);
  const int caller = result.vs_seatid();
  const bool compared = caller != kNoSeat;
  if (compared) {
    room_->ShowEffect(caller, Mark::Compare);
    co_await Seconds(kCompareSeconds);
  }
  poker_->OpenSelfHandCard();
  co_await Seconds(kOwnHandSeconds);
  const Game4AResult players = Game4AResult::Of(result);
  poker_->OpenAllHandCard(players.seatIds);
  co_await Seconds(kOtherHandsSeconds);
  if (compared) room_->ShowEffect(caller, Mark::Result);
  co_await Seconds(kResultMarkSeconds);
  soundMgr().PlayEffect(SoundName::RstMoney4K);
  seats_->PlayAccountEffect(ReadPlayers(result.player_info()));
  // One who only watched gets the marks, the opened hands and the money effects, but no settlement
  // box and no wait for it.
  if (wasPlaying) {
    co_await Seconds(kResultBoxAfter);
    account_->Show(players);
  }
  // This opens something only if a level-up was armed before now, and it comes after the
  // settlement box.
  Module<UpgradeCtrl>().PlayUpgradeRewardEffect();
  // A show of 8 seconds or less has no time left for the results to stand.
  if (const double rest = showTime - kShowLead; rest > 0) co_await Seconds(rest);
  // With a comparison and the box, the waits above add up to 7.5 seconds. A show time of 12 adds
  // 12 - 8 = 4, so the table is cleared after about 11.5 seconds.
  poker_->Release();
  seats_->Reset();
  account_->Hide();
}

void Game4ACtrl::OnManagedChangeHandler(const ChangeManageredStatusPushMsg& push) {
  // The push names one player, and the choice controls follow this player's own state only.
  if (push.uid() != Player().playerId) return;
  operate_->ManagedChange(push.status());
}

}  // namespace meja::game4a
