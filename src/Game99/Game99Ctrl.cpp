/*
 * Drives a QiuQiu table from the server's messages. A login rebuilds the table from a snapshot; a
 * game start clears it, takes the antes and deals; turns and actions move the pointer, chips and
 * total; the adjust push ends the betting, and the game over leads to a timed showdown. The
 * handlers work through control pointers that CreateControls sets, so it must have run before
 * them. The showdown is a task in `gameOver_`, which ClearTable stops before a new game or
 * snapshot is laid out.
 */
#include "Game99/Game99Ctrl.h"

#include "Common/Amount.h"
#include "Common/Destinations/Games.h"
#include "Controller/GameCtrl.h"
#include "Controller/PromptBox.h"
#include "Controller/UpgradeCtrl.h"
#include "Game99/AdjustControl.h"
#include "Game99/Game99Rules.h"
#include "Game99/PokerControl.h"
#include "Game99/TotalControl.h"
#include "Game99/TurnPointer.h"
#include "GameBase/Chips/ChipsControl.h"
#include "GameBase/RulesBox.h"
#include "View/Game99/Game99View.h"

namespace meja::game99 {
namespace {

constexpr double kShowdownPause = 0.5;

// One pot for each area, in the message's order: an area of 900 split 600 to seat 1 and 300 to
// seat 3 becomes a pot of 900 with two shares. The reference `pot` holds because nothing joins
// `pots` until its shares are in.
std::vector<Pot> ReadPots(const GameOverPushMsg& result) {
  std::vector<Pot> pots;
  for (const WinAreaInfo& area : result.pond_info()) {
    Pot& pot = pots.emplace_back(Amount(area.area_money()));
    for (const SplitInfo& share : area.split_info()) {
      pot.shares.push_back({share.seat_id(), Amount(share.split_money())});
    }
  }
  return pots;
}

void AnnounceNextAnte(const MatchRiseBlind& rise) {
  Toasts().CreateDropDown(
      Format(_txt("下一局底注增长至%s"), numberFormat(Amount(rise.room_ante()))),
      kTableToastSeconds);
}

}  // namespace

void RegisterGame99() {
  Module<Game99Ctrl>();
  Navigate().Register<RulesScreen<GameType::Game99>>(
      [](const auto&) { Module<RulesBox>().New({kMenu.rulesView}); });
}

Game99Ctrl::Game99Ctrl() : BettingTableCtrl(kTable, kRingCommands) {
  ListenForEntry<LoginRoomSuccessRepMsg>([this](const auto& login) { OnLoginHandler(login); });
}

std::string_view Game99Ctrl::Scene() const {
  return MatchGame(Where().type) ? "Game99SngView" : "Game99View";
}

void Game99Ctrl::AddEvent() {
  BettingTableCtrl::AddEvent();
  AddListener<SomeSitDownPushMsg>(SERVER_MSG99_USER_SITDOWN, [this](const auto& push) {
    OnSitDown(ReadSeat(push.user_info()));
  });
  Handle(SERVER_MSG99_SOMEONE_STANDUP, &Game99Ctrl::OnPlayerStandUpHandler);
  Handle(GameServerCmd::User_Info_Modify, &Game99Ctrl::OnUserInfoHandler);
  Handle(SERVER_MSG99_GAME_START, &Game99Ctrl::OnStartGameHandler);
  Handle(SERVER_MSG99_NEXT_USERCHOICE, &Game99Ctrl::OnRoundNextHandler);
  Handle(SERVER_MSG99_USER_OPERARET, &Game99Ctrl::OnOperateBrocastHandler);
  AddListener<DealPokerPushMsg>(SERVER_MSG99_DEAL_CARDS, [this](const auto& push) {
    pokers_->DealLastCards(push, room().bankerId());
  });
  Handle(SERVER_MSG99_BEGIN_ADJUST_PT, &Game99Ctrl::OnBeginAdjustCard);
  Handle(SERVER_MSG99_GAME_OVER, &Game99Ctrl::OnGameOverHandler);
  if (MatchGame(Where().type)) {
    // This tells of the next game's ante; the raised ante of a game that starts is shown by
    // OnStartGameHandler.
    AddListener<MatchRiseBlind>(SERVER_MSG99_MATCH_RISE_BLIND, AnnounceNextAnte);
  }
}

// The order matters: the poker control takes the seats and the dealer, and the adjust control
// takes the poker control's own hand, so each must exist before it is passed on.
void Game99Ctrl::CreateControls(Node scene) {
  const Game99View view{scene};
  tableInfo_ = view.tableInfo;
  AddControl<MenuControl>(view.menuLayer, kMenu);
  dealer_ = &AddControl<DealerControl>(view.dealerLayer, kDealer);
  seats_ = &AddControl<SeatControl>(view.seatLayer, kRing);
  AddBettingControls(scene, kOperate);
  total_ = &AddControl<TotalControl>(view.betTotalLayer);
  chips_ = &AddControl<ChipsControl>(view.chipsLayer, view.pondLayer, kChips);
  pokers_ = &AddControl<PokerControl>(view.pokerLayer, seats(), *dealer_);
  pointer_ = &AddControl<TurnPointer>(view.rounder, seats());
  adjust_ = &AddControl<AdjustControl>(view.waitAdjust, seats(), pokers_->ownHand());
  AddControl<ChatControl>(view.propLayer, kChat);
  AddControl<PropControl>(kProps, dealer_);
}

void Game99Ctrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
  ClearTable();
  seats().SyncSeatPlayers(ReadSeats(login.user_info()));
  const SeatPlace* self = seats().Self();
  // Has to follow ClearTable, which closes the countdown through EndTurns. It brings the panel
  // back for a player who returns while still arranging.
  if (self && self->status() == SeatState::Arranging) adjust_->BeginCountDown(login.count_down());
  chips_->SyncTableChips(Amount(login.room_money()));
  total_->SetTotal(Amount(login.room_money()));
  pointer_->RoundTo(login.opera_seatid());
  SetTableInfo(Amount(login.room_ante()));
  SyncBetting(login);
}

void Game99Ctrl::OnPlayerStandUpHandler(const SomeoneStandUpPushMsg& push) {
  // Asked before OnStandUp, while the seat can still be told to be the player's own.
  if (IsOwnSeat(push.seat_id())) adjust_->CloseCountDown();
  OnStandUp(push.uid(), push.seat_id());
}

void Game99Ctrl::OnUserInfoHandler(const ModifyUserInfoPushMsg& push) {
  // This push is about the state, the gold and the tiles. Who the player is stays as it was.
  SeatRecord record = ReadSeat(push.new_info());
  // A field left empty keeps what the seat already has.
  record.publicInfo.reset();
  record.exp.reset();
  record.rank.reset();
  record.isHosted.reset();
  seats().UpdatePlayerInfo(record);
}

void Game99Ctrl::OnStartGameHandler(const StartGamePushMsg& start) {
  ClearTable();
  std::vector<int> seatIds;
  for (const PlayerInfo& player : start.player_info()) {
    // A player whom the table does not have at that seat gets no ante chips and no tiles.
    if (!seats().Holds(player.seat_id(), player.uid())) continue;
    seats().UpdatePlayerInfo(ReadSeat(player));
    chips_->BetingChips(player.seat_id(), Amount(player.bet_money()), /*isAnte=*/true);
    seatIds.push_back(player.seat_id());
  }
  waiting().UpdateState();
  room().SetBanker(start.bank_seatid());
  pokers_->DealHandCards(seatIds, start.bank_seatid());
  total_->SetTotal(Amount(start.room_money()));
  // Only a match game whose start message carries an ante updates the label and shows the rise.
  if (start.has_room_ante() && MatchGame(Where().type)) {
    const int64_t ante = Amount(start.room_ante());
    SetTableInfo(ante);
    room().ShowRise(Format(_txt("本局底注增长至%s"), numberFormat(ante)));
  }
}

void Game99Ctrl::OnRoundNextHandler(const TurnChoicePushMsg& turn) {
  pointer_->RoundTo(turn.seat_id());
  OnTurn(turn);
  if (IsOwnSeat(turn.seat_id())) dealer_->PlayHandAnimation();
}

void Game99Ctrl::OnOperateBrocastHandler(const UserChoiceRetPushMsg& action) {
  const int64_t bet = Amount(action.opera_money());
  if (IsOwnSeat(action.seat_id())) OnOwnAction(bet);
  seats().UpdateOperateSeat(ReadSeat(action));
  chips_->BetingChips(action.seat_id(), bet);
  total_->SetTotal(Amount(action.ante_money()));
}

void Game99Ctrl::OnBeginAdjustCard(const BeginAdjustPointPushMsg& push) {
  // Must come first: EndTurns closes the adjust countdown, and would shut the panel that the loop
  // opens for the own seat.
  EndTurns();
  for (const int seatId : push.seat_id()) adjust_->BeginAdjustPoint(seatId, push.count_down());
}

void Game99Ctrl::OnGameOverHandler(const GameOverPushMsg& result) {
  Games().BrocastGameResult(result.win_info());
  // At once, or a deal that still runs would cover the shown tiles.
  pokers_->Stop();
  for (const WinUserInfo& player : result.user_info()) {
    SeatPlace* seat = seats().Holding(player.seat_id(), player.uid());
    // The seat takes its result now; the UpdatePlayerView call is left to `showGold`, which PayOut
    // hands to the chips.
    if (seat) seat->UpdateWinUserInfo(ReadSeat(player));
  }
  gameOver_.Restart(ShowResult(result));
}

// Takes the message by value, because the task outlives the handler that was given it. With a show
// time of 5, the payout starts after 0.5 seconds and the tiles leave 5 seconds later. Clearing
// `gameOver_` during a wait drops the remaining steps.
Task Game99Ctrl::ShowResult(GameOverPushMsg result) {
  co_await Seconds(kShowdownPause);
  EndTurns();
  PayOut(result);
  Module<UpgradeCtrl>().PlayUpgradeRewardEffect();
  co_await Seconds(result.show_time());
  total_->ClearTotal();
  pokers_->Release();
}

void Game99Ctrl::PayOut(const GameOverPushMsg& result) {
  const auto playWinEffect = [this](PotShare share) {
    seats().PlayWinEffect(share.seatId, share.money);
  };
  // Holds its own copy of the players, so it does not depend on the message when it is called. The
  // seats are looked up only then, and a player who has left by that time is skipped.
  const auto showGold = [this, players = ReadSeats(result.user_info())] {
    for (const SeatRecord& player : players) {
      SeatPlace* seat = seats().Holding(player.seatId, player.playerId);
      if (seat) seat->UpdatePlayerView();
    }
  };
  chips_->GameResult(ReadPots(result), playWinEffect, showGold);
}

// Leaves no seat on turn and takes away the own player's buttons and adjust panel. Login, game
// start, adjust phase and showdown all pass through here, so it has to work when nothing is
// running.
void Game99Ctrl::EndTurns() {
  seats().NextRound(kNoSeat, 0);
  pointer_->Reset();
  operate().Reset();
  adjust_->CloseCountDown();
}

void Game99Ctrl::ClearTable() {
  // First, or a showdown still waiting could clear the total and release the tiles of the game
  // that follows.
  gameOver_.Clear();
  EndTurns();
  chips_->Release();
  pokers_->Release();
}

void Game99Ctrl::SetTableInfo(int64_t ante) const {
  tableInfo_.SetLabel(Format(_txt("房间ID：%s  底注：%s"), RoomId(), numberFormat(ante)));
}

}  // namespace meja::game99
