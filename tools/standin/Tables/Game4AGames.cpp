// The card-compare rooms' games, seats and messages.
#include <fmt/format.h>

#include <algorithm>

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/RoomServer4A.pb.h"
#include "standin/RoomLevels.h"
#include "standin/Tables/AreaTalk.h"
#include "standin/Tables/Bots.h"
#include "standin/Tables/Game4ARoom.h"
#include "standin/Tables/RoomRecords.h"

namespace meja::standin {
namespace {

using namespace game4a;

constexpr double kFirstGameSeconds = 3;
constexpr int kHiddenCard = 0;
constexpr int kMostSteps = 1000;  // Of a game played to its end at once; it needs far fewer.

// The hand is a copy from which each match is removed, so a card named twice must also be held
// twice.
bool Holds(std::vector<int> hand, const std::vector<int>& cards) {
  for (const int card : cards) {
    const auto found = std::ranges::find(hand, card);
    if (found == hand.end()) return false;
    hand.erase(found);
  }
  return true;
}

}  // namespace

Game4ARoom::Game4ARoom(Server& server, RoomSetup setup, int64_t ante)
    : TurnTable(server, setup, ante, SERVER_MSG4A_SYS_MANAGED_FLAG) {
  Listen();
  OpenTable(ChatAndProps(CLIENT_MSG4A_USER_CHAT, CLIENT_MSG4A_REQUEST_FACEPROP,
                         SERVER_MSG4A_REP_FACEPROP));
  FirstGameIn(kFirstGameSeconds, [this] { StartGame(); });
}

Game4ARoom::~Game4ARoom() = default;

void Game4ARoom::Listen() {
  OnCommand<UserChoiceReqMsg>(CLIENT_MSG4A_REQ_CHOICE, [this](Account& player,
                                                              const UserChoiceReqMsg& choice) {
    OnChoice(player, choice.opera_info(), {choice.poker_data().begin(), choice.poker_data().end()});
  });
  ListenForTakeBack(CLIENT_MSG4A_CANCLE_SYS_MANAGED, [this](int seat) {
    // The client shows its buttons only with a turn, so what is left of his own comes as one.
    if (!AreTurnsUnderWay() || turn_ != seat) return;
    const Account& player = *seats()[seat];
    TurnChoicePushMsg push;
    FillTurn(*push.mutable_opera_info(), player);
    server().Push(player, SERVER_MSG4A_NEXT_USERCHOICE, push);
  });
  ListenForInfoReport<ModifyUserInfoPushMsg>(
      GameServerCmd::User_Info_Modify,
      [this](PlayerInfo& info, int seat, const Account& viewer) { Describe(info, seat, viewer); });
}

void Game4ARoom::OnLeave(Account& player) {
  TurnRoom::OnLeave(player);
  // Checked after the base class has dealt with the leaving player. If he was the last one
  // watching, the hand is finished at once and does not wait for its timers.
  if (players().empty() && IsInHand()) PlayToTheEnd();
}

void Game4ARoom::OnDisconnect(Account& player) {
  TurnRoom::OnDisconnect(player);
  const int seat = SeatOf(player);
  // If the turn is his, it is played after the short managed delay and does not use up the whole
  // turn. PlayFor checks again at that moment, so a player who is back by then keeps his turn.
  if (seat != kNotSeated && AreTurnsUnderWay() && turn_ == seat) {
    Next(kManagedSeconds, [this, seat] { PlayFor(seat); });
  }
}

void Game4ARoom::Sit(int seat, Account& who) {
  SitAndTell<SomeSitDownPushMsg>(
      seat, who, SERVER_MSG4A_USER_SITDOWN,
      [this](PlayerInfo& info, int at, const Account& viewer) { Describe(info, at, viewer); });
}

void Game4ARoom::StandUp(int seat) {
  StandUpAndTell<SomeoneStandUpPushMsg>(seat, SERVER_MSG4A_SOMEONE_STANDUP);
}

double Game4ARoom::ThinkSeconds() { return EvenThought(script().thinkSeconds); }

void Game4ARoom::StartGame() {
  const Game4AScript& script = server().State<Game4AScript>();
  // Used both when the script holds back the deal and when fewer than two seats are taken: the
  // table simply tries again a second later.
  const auto wait = [this] { Next(1, [this] { StartGame(); }); };
  if (!script.dealing) return wait();
  // Players who can no longer afford the table stand up before the bots are seated, so that their
  // places are already free when FillBotSeats runs.
  for (int seat = 0; seat < k4ASeats; ++seat) {
    const Account* const who = seats()[seat];
    if (who && !who->isBot && who->gold.balance() < leastMoney()) StandUp(seat);
  }
  FillBotSeats();
  int dealt = 0;
  for (int seat = 0; seat < k4ASeats; ++seat) {
    // Clearing the place would also drop the managed flag, so it is carried over: a player for
    // whom the server plays stays managed in the next game.
    const bool managed = table_[seat].managed;
    ClearPlace(seat);
    table_[seat].managed = managed;
    table_[seat].playing = seats()[seat] != nullptr;
    if (table_[seat].playing) ++dealt;
  }
  if (dealt < 2) return wait();
  // The banker must be known before Deal, which starts at his seat. The counter tells whether this
  // is the first game and, once raised, also numbers the game in its gambling id.
  banker_ = NextBanker(banker_, games_++ == 0, script.banker);
  Deal();
  passes_ = 0;
  // Nobody has the turn while the cards are dealt, so Buttons offers nothing until BeginTurn names
  // the banker.
  firstPasser_ = turn_ = kNotSeated;
  phase_ = Phase::Dealing;
  deadline_ = server().time() + k4ADealSeconds;
  Next(k4ADealSeconds, [this] {
    phase_ = Phase::Playing;
    BeginTurn(banker_);
  });
  StartGamePushMsg push;
  RoomInfo& room = *push.mutable_room_info();
  room.set_room_status(TABLE_STATE_DEALCARDS);
  room.set_table_poker(static_cast<int>(heap_.size()));
  room.set_bank_seatid(banker_);
  PushWithEachDealt(
      SERVER_MSG4A_GAME_START, push,
      [this](PlayerInfo& info, int seat, const Account& viewer) { Describe(info, seat, viewer); });
}

// Five cards a seat from the banker's on, the scripted ones first; the rest is the heap.
void Game4ARoom::Deal() {
  // Taken by reference and not const, because each scripted hand and heap is removed as it is
  // used.
  Game4AScript& script = server().State<Game4AScript>();
  // The lambda must return a reference, as its return type says, so that the cards land in the
  // seats' own hands and not in copies.
  heap_ = DealHands(AllCards(), PopFront(script.hands), PopFront(script.heaps), kCompareHand,
                    banker_, [this](int seat) -> std::vector<int>& { return table_[seat].hand; });
}

int Game4ARoom::PreviousPlaying(int before) const {
  for (int step = 1; step <= k4ASeats; ++step) {
    // In C++ the remainder of a negative number is negative, so the number of seats is added
    // before the second remainder. With five seats, three steps back from seat 1 give -2, then 3.
    const int seat = ((before - step) % k4ASeats + k4ASeats) % k4ASeats;
    // The last step comes back to the starting seat, so a seat that plays alone is its own
    // predecessor. LinkRankFor tests for that.
    if (table_[seat].playing) return seat;
  }
  return kNotSeated;
}

std::optional<int> Game4ARoom::LinkRankFor(int seat) const {
  const int before = PreviousPlaying(seat);
  // The result is also empty while the seat before has not thrown yet, as its last rank is then
  // unset.
  return before == kNotSeated || before == seat ? std::nullopt : table_[before].lastRank;
}

std::vector<int> Game4ARoom::RecommendedFor(int seat) const {
  return RecommendedThrow(table_.at(seat).hand, LinkRankFor(seat));
}

// BeginTurn counts the current turn before the buttons are sent, so a seat may compare from its
// second turn on.
bool Game4ARoom::MayCompare(int seat) const { return table_.at(seat).turns >= 2; }

// These are both the buttons shown and the choices that OnChoice accepts. After a take only a
// throw is left, and once the heap is empty a pass stands in the place of a take.
std::vector<int> Game4ARoom::Buttons() const {
  if (phase_ != Phase::Playing || turn_ == kNotSeated) return {};
  if (took_) return {OPERA_TYPE_THROW};
  std::vector<int> buttons{OPERA_TYPE_THROW, heap_.empty() ? OPERA_TYPE_CALL : OPERA_TYPE_CHECK};
  if (MayCompare(turn_)) buttons.push_back(OPERA_TYPE_VS);
  return buttons;
}

void Game4ARoom::BeginTurn(int seat, bool again) {
  turn_ = seat;
  // A seat that has just taken a card stays in the same turn: it must throw, and the turn is not
  // counted again. This is set before PushTurn, which reads it through Buttons.
  took_ = again;
  if (!again) ++table_[seat].turns;
  // In a game played to its end at once there is nobody to tell and no time to wait; the loop in
  // PlayToTheEnd makes the next move.
  if (finishing_) return;
  deadline_ = server().time() + server().State<Game4AScript>().turnSeconds;
  PushTurn();
  WaitFor(seat);
}

// A bot takes while it holds nothing to link and the heap lasts, and compares with a hand good
// enough; the server plays a player's turn with the recommended cards.
void Game4ARoom::PlayFor(int seat) {
  // A timer can fire after the turn has passed on or the game has ended, and must then do nothing.
  if (phase_ != Phase::Playing || seat != turn_) return;
  const Place& place = table_[seat];
  const Account& who = *seats()[seat];
  // A player who came back plays for himself again.
  if (!who.isBot && !place.managed && !place.left && !finishing_) return;
  // A negative limit keeps the bots from comparing at all, even with a special hand.
  const int comparesAtMost = server().State<Game4AScript>().botComparesAtMost;
  if (who.isBot && !took_) {
    const bool isGood =
        CompareType(place.hand) != kPlainHand || ComparePoint(place.hand) <= comparesAtMost;
    if (MayCompare(seat) && comparesAtMost >= 0 && isGood) return Compare(seat);
    const std::optional<int> link = LinkRankFor(seat);
    const bool canLink =
        link && std::ranges::any_of(place.hand, [&](int card) { return CardRank(card) == *link; });
    // Take begins the same turn again with took_ set, so the next call skips this block and
    // throws.
    if (!canLink && !heap_.empty()) return Take(seat);
  }
  Throw(seat, RecommendedFor(seat));
}

void Game4ARoom::OnChoice(Account& player, int opera, const std::vector<int>& cards) {
  const int seat = SeatOf(player);
  // A choice that crossed the server's own for the player is late, and has its answer already.
  if (phase_ != Phase::Playing || seat == kNotSeated || seat != turn_ || table_[seat].managed) {
    return;
  }
  const auto refuse = [&](int code) {
    // The turn is sent again after the error, so the player has his buttons back. The deadline
    // stays as it was, so a wrong choice gains no time.
    server().PushError(player, code);
    PushTurn();
  };
  // This test also guards the methods below: a take is offered only while the heap has cards, and
  // a compare only from the second turn.
  if (std::ranges::count(Buttons(), opera) == 0) return refuse(ERROR_INVALID_DATA);
  switch (opera) {
    case OPERA_TYPE_THROW:
      // The cards come from the client. An empty list fails the first test, which Throw needs
      // because it reads the rank of the first card.
      if (!IsOneThrow(cards) || !Holds(table_[seat].hand, cards)) {
        return refuse(ERROR_INVALID_POKER_DATA);
      }
      return Throw(seat, cards);
    case OPERA_TYPE_CHECK:
      return Take(seat);
    case OPERA_TYPE_CALL:
      return Pass(seat);
    case OPERA_TYPE_VS:
      return Compare(seat);
  }
}

// One card from the heap's top; the seat throws next, in the same turn.
void Game4ARoom::Take(int seat) {
  // The heap must not be empty; both callers make sure of it, OnChoice through the buttons and
  // PlayFor by its own test.
  const int card = heap_.back();
  heap_.pop_back();
  std::vector<int>& hand = table_[seat].hand;
  hand.push_back(card);
  const Account& who = *seats()[seat];
  DealPokerPushMsg push;
  push.set_uid(who.id);
  push.set_seat_id(seat);
  push.set_table_poker(static_cast<int>(heap_.size()));
  for (const Account* viewer : players()) {
    const bool isOwn = viewer == &who;
    // Both fields are set for every viewer, because the message is reused and would otherwise show
    // the card to the next one.
    push.set_poker_data(isOwn ? card : kHiddenCard);
    push.set_poker_point(isOwn ? ComparePoint(hand) : 0);
    server().Push(*viewer, SERVER_MSG4A_DEAL_CARDS, push);
  }
  BeginTurn(seat, true);
}

// A throw of the rank that the seat before threw last links: that seat pays an ante, or what it
// has, to the thrower.
void Game4ARoom::Throw(int seat, const std::vector<int>& cards) {
  Place& place = table_[seat];
  const std::optional<int> link = LinkRankFor(seat);
  for (const int card : cards) place.hand.erase(std::ranges::find(place.hand, card));
  place.lastRank = CardRank(cards.front());
  // Only passes in a row end the game, so a throw starts the count afresh.
  passes_ = 0;
  firstPasser_ = kNotSeated;
  turn_ = kNotSeated;
  Account& who = *seats()[seat];
  int64_t linked = 0;
  int payer = kNotSeated;
  // An empty link never equals a rank that is set, so nothing is paid when the seat before has not
  // thrown yet.
  if (link == place.lastRank) {
    payer = PreviousPlaying(seat);
    Account& paying = *seats()[payer];
    // With an ante of 100 and only 60 left, the payer gives 60. The same sum is debited and
    // credited, and both seats note it in links for the totals at the end.
    linked = std::min(ante(), paying.gold.balance());
    paying.gold.Debit(linked, "card compare link");
    who.gold.Credit(linked, "card compare link");
    table_[payer].links -= linked;
    place.links += linked;
  }
  UserThrowPokerPushMsg push;
  push.set_uid(who.id);
  push.set_seat_id(seat);
  for (const int card : cards) push.add_poker_data(card);
  push.set_add_money(linked);
  // A payer without gold pays 0, and then no seat is named as having paid.
  push.set_sub_seatid(linked > 0 ? payer : kNotSeated);
  for (const Account* viewer : players()) {
    const bool isOwn = viewer == &who;
    // Repeated fields grow with each add, so without clearing, the second viewer would also
    // receive the first one's list.
    push.clear_user_poker();
    for (const int held : place.hand) push.add_user_poker(isOwn ? held : kHiddenCard);
    push.set_poker_point(isOwn ? ComparePoint(place.hand) : 0);
    server().Push(*viewer, SERVER_MSG4A_USER_THROW_CARDS, push);
  }
  // Whoever throws his last card wins at once. An empty hand counts as plain, so the others pay
  // the single ante.
  if (place.hand.empty()) return GameOver(seat, kNotSeated);
  BeginTurn(NextPlaying(seat));
}

// With the heap empty; when a whole round has passed, the best hand wins.
void Game4ARoom::Pass(int seat) {
  // The seat that passes first is remembered, because it comes first when the hands are compared.
  if (passes_++ == 0) firstPasser_ = seat;
  turn_ = kNotSeated;
  const int playing = static_cast<int>(std::ranges::count_if(table_, &Place::playing));
  // With three seats playing, the first and second pass hand on the turn and the third ends the
  // game.
  if (passes_ < playing) return BeginTurn(NextPlaying(seat));
  std::vector<int> order;
  // The order starts at the first passer and not at seat 0, since CompareWinner gives a tie to the
  // earliest hand in the list.
  for (int step = 0, at = firstPasser_; step < playing; ++step, at = NextPlaying(at)) {
    order.push_back(at);
  }
  std::vector<std::vector<int>> hands;
  for (const int at : order) hands.push_back(table_[at].hand);
  GameOver(order[CompareWinner(hands)], kNotSeated);
}

void Game4ARoom::Compare(int caller) {
  std::vector<int> order;
  std::vector<std::vector<int>> hands;
  // The test for an empty order lets the loop start at the caller, where it also ends. He stands
  // first in the list and so wins a tie.
  for (int at = caller; order.empty() || at != caller; at = NextPlaying(at)) {
    order.push_back(at);
    hands.push_back(table_[at].hand);
  }
  GameOver(order[CompareWinner(hands)], caller);
}

// Every other player pays the winner an ante, two when the winner's hand is special, at most what
// he has; a caller who does not win pays twice that.
void Game4ARoom::GameOver(int winner, int caller) {
  // With an ante of 100 and a special winning hand, each loser owes 200 and a losing caller 400.
  // One who owes 400 but has 250 pays 250.
  const int64_t stake = ante() * (CompareType(table_[winner].hand) != kPlainHand ? 2 : 1);
  std::map<int, int64_t> settled;
  std::map<int, std::string> cards;
  Account& winnerAccount = *seats()[winner];
  for (int seat = 0; seat < k4ASeats; ++seat) {
    // The card as it was before this game: the client counts the game into it itself.
    if (table_[seat].playing) cards[seat] = seats()[seat]->PublicInfo();
    if (!table_[seat].playing || seat == winner) continue;
    Account& loser = *seats()[seat];
    const int64_t owed = seat == caller ? 2 * stake : stake;
    const int64_t paid = std::min(owed, loser.gold.balance());
    loser.gold.Debit(paid, "card compare loss");
    winnerAccount.gold.Credit(paid, "card compare win");
    // Each payment is booked on both seats with opposite signs, so the settlement adds up to zero.
    settled[seat] -= paid;
    settled[winner] += paid;
  }
  std::map<const Account*, int64_t> byPlayer;
  for (int seat = 0; seat < k4ASeats; ++seat) {
    // Link payments changed hands during the game and are added here, so the round is counted by a
    // player's whole gain or loss. A seat without a settlement entry counts as 0.
    if (table_[seat].playing) byPlayer[seats()[seat]] = settled[seat] + table_[seat].links;
  }
  CountRound(byPlayer);

  // Leaving the playing phase also ends the loop in PlayToTheEnd.
  phase_ = Phase::Over;
  turn_ = kNotSeated;
  deadline_ = server().time() + k4ABetweenSeconds;
  Next(k4ABetweenSeconds, [this] { StartGame(); });
  GameOverPushMsg push;
  push.set_show_time(k4AShowSeconds);
  push.set_vs_seatid(caller);
  push.set_gambling_id(fmt::format("{}{:06}", id(), games_));
  push.set_count_down(SecondsLeft());
  for (int seat = 0; seat < k4ASeats; ++seat) {
    if (!table_[seat].playing) continue;
    const Account& who = *seats()[seat];
    PlayerInfo& info = *push.add_player_info();
    info.set_uid(who.id);
    info.set_seat_id(seat);
    info.mutable_base_info()->set_user_status(USER_STATE_READY);
    info.mutable_base_info()->set_user_info(cards[seat]);
    MoneyInfo& money = *info.mutable_money_info();
    money.set_user_money(who.gold.balance());
    // The first figure is the final settlement alone; the second includes the links won and paid
    // during the game.
    money.set_cur_addmoney(settled[seat]);
    money.set_all_addmoney(settled[seat] + table_[seat].links);
    PokerData& hand = *info.mutable_poker_data();
    for (const int card : table_[seat].hand) hand.add_poker_data(card);
    hand.set_poker_type(CompareType(table_[seat].hand));
    hand.set_poker_point(ComparePoint(table_[seat].hand));
    FillExp(info, who, 2);
  }
  PushAll(SERVER_MSG4A_GAME_OVER, push);
  // This comes after the message, which lists the seats still marked as playing and reads their
  // accounts. Only then do those who left during the game give up their seats.
  for (int seat = 0; seat < k4ASeats; ++seat) {
    table_[seat].playing = false;
    if (table_[seat].left) StandUp(seat);
  }
}

// For a game that nobody is left to watch: each turn is played at once.
void Game4ARoom::PlayToTheEnd() {
  // While this is set, BeginTurn sends nothing and starts no timer, and PlayFor also plays for
  // players who are not managed.
  finishing_ = true;
  // A hand still being dealt skips the rest of that delay and goes straight to the banker's first
  // turn.
  if (phase_ == Phase::Dealing) {
    phase_ = Phase::Playing;
    BeginTurn(banker_);
  }
  for (int step = 0; phase_ == Phase::Playing && step < kMostSteps; ++step) PlayFor(turn_);
  finishing_ = false;
}

int Game4ARoom::StatusOf(int seat) const {
  if (!IsInHand() || !table_[seat].playing) return USER_STATE_READY;
  if (turn_ != seat) return USER_STATE_WAITOTHER;
  return table_[seat].hand.size() > kCompareHand ? USER_STATE_THROW_POKER : USER_STATE_GET_POKER;
}

// Every hand but the viewer's own is zeros, and has no point, until the game over.
void Game4ARoom::Describe(PlayerInfo& info, int seat, const Account& viewer) const {
  const Account& who = *seats().at(seat);
  FillTurnPlayer(info, who, seat, StatusOf(seat), game());
  const bool isOwn = &viewer == &who;
  PokerData& hand = *info.mutable_poker_data();
  for (const int card : table_[seat].hand) hand.add_poker_data(isOwn ? card : kHiddenCard);
  hand.set_poker_type(kPlainHand);
  hand.set_poker_point(isOwn ? ComparePoint(table_[seat].hand) : 0);
}

void Game4ARoom::FillTurn(OperaInfo& turn, const Account& viewer) const {
  // PushTurn fills the same message for each viewer, so buttons and recommended cards from the one
  // before must be removed first.
  turn.Clear();
  turn.set_count_down(SecondsLeft());
  turn.set_opera_seatid(turn_);
  for (const int button : Buttons()) turn.add_btn_info(button);
  // The recommended cards would give away part of the hand, so only the player whose turn it is
  // gets them. A seat must have the turn here, since turn_ is used as an index.
  if (seats()[turn_] != &viewer) return;
  for (const int card : RecommendedFor(turn_)) turn.add_recommend_poker(card);
}

void Game4ARoom::PushTurn() {
  TurnChoicePushMsg push;
  for (const Account* viewer : players()) {
    FillTurn(*push.mutable_opera_info(), *viewer);
    server().Push(*viewer, SERVER_MSG4A_NEXT_USERCHOICE, push);
  }
}

void Game4ARoom::PushSync(const Account& viewer, int loginType) {
  LoginRoomSuccessRepMsg sync;
  FillTerms(*sync.mutable_room_config(), slotMin());
  RoomInfo& room = *sync.mutable_room_info();
  // Indexed by the phase, so the order must match the enum. Dealing and playing are sent as the
  // same table state.
  constexpr ETableState kStates[] = {TABLE_STATE_WAITING, TABLE_STATE_DEALCARDS,
                                     TABLE_STATE_DEALCARDS, TABLE_STATE_SETTLE};
  room.set_room_status(kStates[static_cast<int>(phase_)]);
  // Between games the heap and the banker of the last one are still stored, so they are sent as
  // none.
  room.set_table_poker(IsInHand() ? static_cast<int>(heap_.size()) : 0);
  room.set_bank_seatid(IsInHand() ? banker_ : kNotSeated);
  room.set_login_type(loginType);
  for (int seat = 0; seat < k4ASeats; ++seat) {
    if (seats()[seat]) Describe(*sync.add_player_info(), seat, viewer);
  }
  // Without a seat at turn FillTurn would index the seats with kNotSeated, so the turn is left out
  // of the sync.
  if (phase_ == Phase::Playing && turn_ != kNotSeated) FillTurn(*sync.mutable_opera_info(), viewer);
  server().Push(viewer, SERVER_MSG4A_LOGINROOM_SUCCESS, sync);
}

void AddGame4AGames(Server& server) {
  OnSeatedGame(server, GameType::Game4A, [&server](RoomSetup setup, int64_t ante) {
    return std::make_unique<Game4ARoom>(server, setup, ante);
  });
  OnLeaveRequest(server, CLIENT_MSG4A_LEAVE_ROOM, SERVER_MSG4A_REP_LEAVE_ROOM);
}

}  // namespace meja::standin
