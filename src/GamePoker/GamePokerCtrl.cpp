/*
 * Takes the server's pushes and spreads each over the seats, pots, chips and cards. A login lays
 * out the whole table; from there a hand runs from the start push through turns, actions and board
 * deals to the game-over push, whose showdown plays as a coroutine in gameOver_. A new login or
 * start ends that show and clears the hand before it lays out anything. The handlers use the
 * control pointers unchecked, so CreateControls must have run before them.
 */
#include "GamePoker/GamePokerCtrl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Destinations/Games.h"
#include "Common/EventMessage.h"
#include "Controller/GameCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "GameBase/ChatControl.h"
#include "GameBase/DealerControl.h"
#include "GameBase/PropControl.h"
#include "GameBase/RulesBox.h"
#include "GamePoker/ChipsControl.h"
#include "GamePoker/EffectControl.h"
#include "GamePoker/GamePokerRules.h"
#include "GamePoker/PokerControl.h"
#include "GamePoker/Showdown.h"
#include "GamePoker/TableLook.h"
#include "View/GamePoker/GamePokerView.h"

namespace meja::poker {
namespace {

RoomValues ReadRoom(const LoginRoomSuccessRepMsg& login) {
  RoomValues room = RoomValues::From(login);
  // The login may come without a level; the room then counts as LVL_PRIMARY.
  if (!login.has_lvl_name()) room.gameLv = LVL_PRIMARY;
  return room;
}

// A template because both the start push and the blind-rise push have these two fields. Gives the
// small blind first, as in "50/100".
template <class Message>
std::string Blinds(const Message& message) {
  return numberFormat(Amount(message.small_blind())) + "/" +
         numberFormat(Amount(message.big_blind()));
}

void AnnounceNextBlinds(const MatchRiseBlind& rise) {
  Toasts().CreateDropDown(Format(_txt("下一局盲注增长至%s"), Blinds(rise)), kTableToastSeconds);
}

// Before the seat takes the result, so that one who has folded is known by it.
void RecordOwnResult(SeatPlace& self, const GameOverPushMsg& result) {
  const int64_t playerId = self.player().playerId;
  for (const InfoExt& stat : result.playinfo()) {
    if (stat.uid() != playerId) continue;
    self.Take(
        {.gameStat = GameStat{.won_times = stat.won_times(), .lost_times = stat.lose_times()}});
  }
  // The won and lost counts above are taken even for one who has folded, but the result is
  // published just for a seat still in the hand.
  if (!self.IsPlaying()) return;
  const bool isWin = std::ranges::any_of(result.user_info(), [playerId](const WinUserInfo& entry) {
    // An add_money of 0 counts as a win; a negative one, or no entry at all, counts as a loss.
    return entry.user_info().uid() == playerId && entry.add_money() >= 0;
  });
  Bus().Publish(EventMessage::Game_Result, isWin, Games().Type());
}

}  // namespace

void RegisterGamePoker() {
  Module<GamePokerCtrl>();
  Navigate().Register<RulesScreen<GameType::GamePoker>>(
      [](const auto&) { Module<RulesBox>().New({kMenu.rulesView}); });
}

GamePokerCtrl::GamePokerCtrl() : BettingTableCtrl(kTable, kRingCommands) {
  // The login has two readers: ReadRoom for the room's values and OnLoginHandler for the table
  // itself.
  ListenForEntry<LoginRoomSuccessRepMsg>([this](const auto& login) { OnLoginHandler(login); },
                                         ReadRoom);
}

std::string_view GamePokerCtrl::Scene() const { return SkinOf(Config()).scene; }

bool GamePokerCtrl::LooksAlike(const RoomValues& one, const RoomValues& other) const {
  // CreateControls writes the seat count into the scene and Scene takes its name from the skin, so
  // rooms are alike only if both match.
  return one.maxSeatCnt == other.maxSeatCnt && SkinOf(one) == SkinOf(other);
}

void GamePokerCtrl::AddEvent() {
  BettingTableCtrl::AddEvent();
  AddListener<SomeSitDownPushMsg>(SERVER_MSGPOKER_USER_SITDOWN, [this](const auto& push) {
    OnSitDown(ReadSeat(push.user_info()));
  });
  AddListener<SomeStandUpPushMsg>(GameServerCmd::Player_StandUp_Push, [this](const auto& push) {
    OnStandUp(push.uid(), push.seat_id());
  });
  Handle(GameServerCmd::User_Info_Modify, &GamePokerCtrl::OnUserInfoHandler);
  Handle(SERVER_MSGPOKER_GAME_START, &GamePokerCtrl::OnStartGameHandler);
  Handle(SERVER_MSGPOKER_NEXT_USERCHOICE, &GamePokerCtrl::OnRoundNextHandler);
  Handle(SERVER_MSGPOKER_USER_OPERARET, &GamePokerCtrl::OnOperateBrocastHandler);
  Handle(SERVER_MSGPOKER_DEAL_CARDS, &GamePokerCtrl::OnDealCardsHandler);
  Handle(SERVER_MSGPOKER_GAME_OVER, &GamePokerCtrl::OnGameOverHandler);
  // Only a match listens for this. The toast speaks of the next hand; the label changes when that
  // hand's start push arrives, through RiseBlind.
  if (MatchGame(Games().Type())) {
    AddListener<MatchRiseBlind>(SERVER_MSGPOKER_MATCH_RISE_BLIND, AnnounceNextBlinds);
  }
}

// The order matters: seats() dereferences seats_, so the seat control must exist before the chips
// and pokers are built with it, and these in turn take the pots and the dealer.
void GamePokerCtrl::CreateControls(Node scene) {
  const GamePokerView view{scene};
  lbRoom_ = view.lbRoom;
  lbLevel_ = view.lbLevel;
  scene.Set("seatCount", Config().maxSeatCnt);
  AddControl<MenuControl>(view.menuLayer, kMenu);
  const DealerControl& dealer = AddControl<DealerControl>(view.dealerLayer, DealerRules());
  seats_ = &AddControl<SeatControl>(view.seatsLayer);
  AddBettingControls(scene, kOperate);
  ponds_ = &AddControl<PondControl>(view.betPondLayer);
  chips_ = &AddControl<ChipsControl>(view.chipsLayer, seats(), *ponds_);
  pokers_ = &AddControl<PokerControl>(view.pokerLayer, seats(), dealer);
  AddControl<ChatControl>(view.propLayer, ChatRules());
  effects_ = &AddControl<EffectControl>(view.effectWin, view.specialWin);
  AddControl<PropControl>(PropRules(), &dealer);
}

void GamePokerCtrl::ShowKickout(int reason) {
  // A private table asks the player to create the room again, and the box's callback closes the
  // game. There the reason is not used.
  if (!isPrivate_) return BettingTableCtrl::ShowKickout(reason);
  BoxArgs box;
  box.message = _txt("服务器升级完成\n请重新创建房间");
  Boxes().CreateCustomMessage(box, {visit(), [] { Games().Close(); }});
}

void GamePokerCtrl::OnLoginHandler(const LoginRoomSuccessRepMsg& login) {
  // Set first, because SetRoomInfo and the offer of another table below depend on it.
  isPrivate_ = login.table_type() == TABLE_TYPE_PRIVATE;
  // The show is ended before the hand is cleared, or a showdown still running could move chips and
  // cards on the table laid out below.
  gameOver_.Clear();
  ClearHand();
  effects_->Reset();
  std::vector<SeatRecord> players;
  for (const UserInfo& player : login.user_info()) players.push_back(ReadSeat(player));
  // Syncing follows ClearHand, which resets the pots and recycles the cards; the other way round
  // it would wipe what the login has just brought.
  seats().SyncSeatPlayers(players);
  pokers_->SyncPublicCards(ReadCodes(login.poker_data()));
  ponds_->SyncPond(ReadPonds(login));
  ponds_->SetPondTotal(Amount(login.room_money()));
  SetRoomInfo(login);
  waiting().OfferAnotherTable(!isPrivate_);
  SyncBetting(login);
}

void GamePokerCtrl::OnUserInfoHandler(const ModifyUserInfoPushMsg& push) {
  if (SeatPlace* seat = seats().Of(push.new_info())) seat->SetPlayerInfo(push.new_info());
}

void GamePokerCtrl::OnStartGameHandler(const StartGamePushMsg& start) {
  gameOver_.Clear();
  ClearHand();
  EndTurns();
  for (const UserInfo& player : start.player_info()) {
    SeatPlace* seat = seats().Of(player);
    if (!seat) continue;
    // The player goes in before the blind flies, since BetingChips skips a seat without a player.
    // It also skips an amount of 0, so it can be called for each player in the push.
    seat->SetPlayerInfo(player);
    chips_->BetingChips(player.seat_id(), Amount(player.bet_money()), /*isBlind=*/true);
  }
  pokers_->DealHandCards(start.bank_seatid());
  room().SetBanker(start.bank_seatid());
  waiting().UpdateState();
  ponds_->SetPondTotal(Amount(start.room_money()));
  if (start.has_small_blind() && MatchGame(Games().Type())) RiseBlind(Blinds(start));
}

void GamePokerCtrl::OnRoundNextHandler(const TurnChoicePushMsg& turn) {
  // The name labels are reset at the first turn after a board deal, not at the deal itself.
  // exchange drops the flag, so the later turns of that round leave them alone.
  if (std::exchange(newRound_, false)) {
    for (SeatPlace* seat : seats().Players()) seat->ResetNameLabel();
  }
  OnTurn(turn);
}

void GamePokerCtrl::OnOperateBrocastHandler(const UserChoiceRetPushMsg& action) {
  const int64_t bet = Amount(action.opera_money());
  if (IsOwnSeat(action.seat_id())) OnOwnAction(bet);
  // A bet of 0 flies no chip and makes no sound here.
  chips_->BetingChips(action.seat_id(), bet);
  // Nobody has the turn between an action and the next turn push, which names the seat to follow.
  seats().NextRound(kNoSeat, 0);
  seats().UpdateOperateSeat(SeatRecord::From(action, ReadSeatState));
  ponds_->SetPondTotal(Amount(action.room_money()));
}

void GamePokerCtrl::OnDealCardsHandler(const DealPokerPushMsg& deal) {
  newRound_ = true;
  if (SeatPlace* self = seats().Self()) self->cards().pokerType = deal.poker_type();
  pokers_->DealPublicCards(deal.deal_process(), ReadCodes(deal.poker_data()));
  // The new pot amounts appear as the first gathered chip lands, so the pots are not synced here
  // directly.
  chips_->SplitChipsToPond(ReadPonds(deal));
}

void GamePokerCtrl::OnGameOverHandler(const GameOverPushMsg& result) {
  EndTurns();
  pokers_->Reset();
  // The last bets are gathered into the pots before the showdown starts, as the winners' shares
  // fly out of them.
  chips_->SplitChipsToPond(ReadPonds(result));
  if (SeatPlace* self = seats().Self()) RecordOwnResult(*self, result);
  gameOver_.Restart(ShowResult(result));
}

// Takes the result by value: the coroutine lives on after the handler has returned, when a
// reference to the push could dangle.
Task GamePokerCtrl::ShowResult(GameOverPushMsg result) {
  const ShowdownControls controls{seats(), *pokers_, *chips_, *effects_};
  co_await PlayShowdown(controls, result);
  ClearHand();
  waiting().UpdateState();
}

void GamePokerCtrl::EndTurns() {
  for (SeatPlace* seat : seats().Players()) seat->Reset();
  operate().Reset();
}

// Runs after a finished show and also at a login or start, where a show may have been cut short,
// so it must work from any state of the hand.
void GamePokerCtrl::ClearHand() {
  newRound_ = false;
  chips_->Recycle();
  pokers_->Recycle();
  ponds_->Reset();
  for (SeatPlace* seat : seats().Players()) {
    seat->ResetNameLabel();
    // A winner whose chips did not land, because the show was cut short, has the gold all the same.
    seat->ShowCarry();
  }
}

void GamePokerCtrl::SetRoomInfo(const LoginRoomSuccessRepMsg& login) const {
  lbRoom_.SetActive(!isPrivate_);
  lbLevel_.SetActive(!isPrivate_);
  lbRoom_.SetLabel(Format(_txt("房间ID:%s"), login.room_id()));
  const std::string small = numberFormat(Amount(login.small_blind()));
  const std::string big = numberFormat(Amount(login.big_blind()));
  const int seatCount = seats().SeatCount();
  // A ring game puts the skin's level name in front, as in "level(6人场) : 50/100"; a match has just
  // "6人场 : 50/100".
  lbLevel_.SetLabel(MatchGame(Games().Type())
                        ? Format(_txt("%s人场 : %s/%s"), seatCount, small, big)
                        : Format(_txt("%s(%s人场) : %s/%s"), _txt(SkinOf(Config()).levelName),
                                 seatCount, small, big));
}

void GamePokerCtrl::RiseBlind(const std::string& blinds) const {
  // Keeps the match form of SetRoomInfo's label; the blinds arrive already joined as "small/big".
  lbLevel_.SetLabel(Format(_txt("%s人场 : %s"), seats().SeatCount(), blinds));
  room().ShowRise(Format(_txt("本局盲注增长至%s"), blinds));
}

}  // namespace meja::poker
