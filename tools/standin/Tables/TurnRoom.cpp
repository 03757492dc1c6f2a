/*
 * Runs the seating and the turn clock that several card tables share, while the derived table
 * deals, syncs and plays through the virtual calls. One pending step drives the room: WaitFor arms
 * it through Next, and when it fires PlayFor makes the move, straight away or by way of TimeOut.
 * The managed and left marks on a seat decide whether the server moves for its player, so
 * entering, leaving, losing the connection and taking play back all work by changing them. Seats
 * hold plain pointers to accounts, and null means the seat is free.
 */
#include "standin/Tables/TurnRoom.h"

#include <algorithm>
#include <cmath>

#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "standin/RoomLevels.h"

namespace meja::standin {
namespace {

// In seconds from the moment of taking play back, not added to the time left.
constexpr double kLeastTurnAfterCancel = 3;
constexpr double kLeastThought = 1;
constexpr double kMostThought = 3;

}  // namespace

TurnRoom::TurnRoom(Server& server, RoomSetup setup, int seats, int64_t ante, int managedFlagCommand)
    : SeatedRoom(server, setup, seats, 0), managedFlagCommand_(managedFlagCommand), ante_(ante) {}

TurnRoom::~TurnRoom() = default;

int64_t TurnRoom::leastMoney() const { return GetRoomLevel(game(), level()).minCarry; }

// Bots are seated first and the kept seat is emptied afterwards by hand, with no stand-up push.
// Tips cost the ante and props half of it in whole gold, so an ante of 25 makes a prop cost 12.
void TurnRoom::OpenTable(int playerSeat, TalkCommands commands, std::function<bool()> chatters) {
  FillBotSeats();
  seatList().at(playerSeat) = nullptr;
  talk_ = std::make_unique<AreaTalk>(
      *this, commands,
      TalkRules{.charge = [this](Account& player, int64_t price, const char* reason,
                                 int refusal) { return Charge(player, price, reason, refusal); },
                .chatters = std::move(chatters),
                .tipPrice = [this] { return ante_; },
                .propPrice = [this] { return ante_ / 2; }});
}

void TurnRoom::ListenForTakeBack(int command, std::function<void(int seat)> takenBack) {
  OnCommand(command, [this, takenBack = std::move(takenBack)](Account& player) {
    const int seat = SeatOf(player);
    if (seat == kNotSeated) return;
    // Read before SetManaged clears it, so that takenBack runs only for a seat that the server
    // really played.
    const bool wasManaged = PlaceOf(seat).managed;
    SetManaged(seat, false);
    if (wasManaged && takenBack) takenBack(seat);
  });
}

// The scripted thought, though the draw is made all the same.
double TurnRoom::EvenThought(std::optional<double> scripted) {
  return scripted.value_or(server().random().Real(kLeastThought, kMostThought));
}

void TurnRoom::OnEnter(Account& player, int loginType) {
  if (!SeatOrTurnAway(player)) return;
  PushSync(player, loginType);
  const int seat = SeatOf(player);
  // Coming back clears only the left mark; hosted play lasts until the player takes it back, so
  // his client has to be told of it.
  if (PlaceOf(seat).managed) PushManagedFlag(player, seat);
}

void TurnRoom::OnLeave(Account& player) {
  const int seat = SeatOf(player);
  if (seat == kNotSeated) return;
  TurnPlace& place = PlaceOf(seat);
  if (!IsInHand() || !place.playing) return StandUp(seat);
  // The hand plays on for him, and settles from his gold.
  place.left = true;
  if (AreTurnsUnderWay() && turn_ == seat) {
    // Replaces the wait for the player's deadline, so the table does not sit out the rest of his
    // turn.
    Next(kManagedSeconds, [this, seat] { PlayFor(seat); });
  }
}

void TurnRoom::OnDisconnect(Account& player) {
  if (const int seat = SeatOf(player); seat != kNotSeated && !PlaceOf(seat).managed) {
    SetManaged(seat, true);
  }
  SeatedRoom::OnDisconnect(player);
}

int TurnRoom::FreeSeat() const {
  const auto found = std::ranges::find(seats(), nullptr);
  return found == seats().end() ? kNotSeated : static_cast<int>(found - seats().begin());
}

int TurnRoom::NextPlaying(int after) const {
  const int count = static_cast<int>(seats().size());
  for (int step = 1; step <= count; ++step) {
    // The search ends with the seat it began from: after seat 3 of 4 it tries 0, 1, 2 and then 3.
    // The second remainder keeps the index in range for a negative `after`.
    const int seat = ((after + step) % count + count) % count;
    if (PlaceOf(seat).playing) return seat;
  }
  return kNotSeated;
}

int TurnRoom::NextBanker(int banker, bool isFirst, std::optional<int> first) {
  const int count = static_cast<int>(seats().size());
  // One less, because NextPlaying looks first at the seat after: first 2 becomes 1 and finds seat
  // 2, and first 0 becomes -1 and finds seat 0.
  if (isFirst) banker = first.value_or(server().random().Int(0, count - 1)) - 1;
  return NextPlaying(banker);
}

void TurnRoom::FillBotSeats() {
  std::vector<Account*> idle = server().accounts().bots();
  std::erase_if(idle, [&](Account* bot) {
    return SeatOf(*bot) != kNotSeated || bot->gold.balance() < leastMoney();
  });
  server().random().Shuffle(idle);
  // Each player without a seat keeps one empty seat from the bots: with three empty and one
  // watching, the first stays empty and the other two are filled while idle bots last.
  auto watching =
      std::ranges::count_if(players(), [&](Account* who) { return SeatOf(*who) == kNotSeated; });
  for (int seat = 0; seat < std::ssize(seats()); ++seat) {
    Account* const who = seats()[seat];
    if (who && who->isBot && who->gold.balance() < leastMoney()) StandUp(seat);
    // Looks at the seat anew rather than at `who`, since the bot may just have stood up. That bot
    // cannot come straight back, as the idle list was drawn up before and left out the poor.
    if (seats()[seat] || idle.empty()) continue;
    if (watching > 0) {
      --watching;
      continue;
    }
    Sit(seat, *idle.back());
    idle.pop_back();
  }
}

bool TurnRoom::Charge(Account& player, int64_t price, const char* reason, int refusal) {
  if (!player.gold.Debit(price, reason)) {
    server().PushError(player, refusal);
    return false;
  }
  // Reached only after a successful debit, so the house gains exactly what the player paid.
  house_.Credit(price, reason);
  return true;
}

void TurnRoom::StandUpFor(int seat, int reason) {
  // The seat and its place are cleared before the push goes out, and even when nobody sat there;
  // then nothing is pushed.
  Account* const who = std::exchange(seatList().at(seat), nullptr);
  ClearPlace(seat);
  if (!who) return;
  SomeStandUpPushMsg push;
  push.set_uid(who->id);
  push.set_seat_id(seat);
  if (reason != 0) push.set_reason(reason);
  push.set_user_money(who->gold.balance());
  PushAll(GameServerCmd::Player_StandUp_Push, push);
}

void TurnRoom::StandUpWhoCannotPay() {
  for (int seat = 0; seat < std::ssize(seats()); ++seat) {
    const Account* const who = seats()[seat];
    // Bots are passed over here, because FillBotSeats replaces the ones that run short.
    if (who && !who->isBot && who->gold.balance() < leastMoney()) {
      StandUpFor(seat, ERROR_LESS_MONEY_STANDUP);
    }
  }
}

void TurnRoom::ListenForStandUp() {
  OnCommand(GameServerCmd::User_StandUp_Req, [this](Account& player) {
    const int seat = SeatOf(player);
    if (seat == kNotSeated) return;
    // A seated player who was not dealt in may still stand up during the hand.
    if (IsInHand() && PlaceOf(seat).playing) {
      return server().PushError(player, ERROR_FORBID_STANDUP_PLAYING);
    }
    StandUp(seat);
  });
}

void TurnRoom::SeatWhoEnters(Account& player, bool seatsWhoEnters) {
  if (const int seat = SeatOf(player); seat != kNotSeated) {
    PlaceOf(seat).left = false;
    return;
  }
  if (!seatsWhoEnters) return;
  int free = FreeSeat();
  for (int place = 0; place < std::ssize(seats()) && free == kNotSeated && !IsInHand(); ++place) {
    // No null check is needed: the loop runs only when FreeSeat found no empty seat, and it stops
    // at the first bot that stands up.
    if (seats()[place]->isBot) {
      StandUp(place);
      free = place;
    }
  }
  if (free != kNotSeated && player.gold.balance() >= leastMoney()) Sit(free, player);
}

bool TurnRoom::SeatOrTurnAway(Account& player) {
  if (const int seat = SeatOf(player); seat != kNotSeated) {
    PlaceOf(seat).left = false;
    return true;
  }
  int free = FreeSeat();
  for (int place = 0; place < std::ssize(seats()) && free == kNotSeated && !IsInHand(); ++place) {
    if (seats()[place]->isBot) {
      StandUp(place);
      free = place;
    }
  }
  // Also the outcome during a hand, when no bot gives up its seat.
  if (free == kNotSeated) {
    server().PushError(player, ERROR_ROOM_FULL_USERS);
    server().rooms().Leave(player);
    return false;
  }
  Sit(free, player);
  return true;
}

std::vector<int> TurnRoom::DealHands(std::vector<int> deck,
                                     const std::map<int, std::vector<int>>& stacked,
                                     const std::vector<int>& onTop, int size, int first,
                                     const std::function<std::vector<int>&(int seat)>& handOf) {
  for (const auto& [seat, cards] : stacked) {
    // Stacked cards leave the deck before the shuffle, or they could be dealt twice. Every copy of
    // the value goes, even when the seat it is stacked for is not playing.
    for (const int card : cards) std::erase(deck, card);
  }
  for (const int card : onTop) std::erase(deck, card);
  server().random().Shuffle(deck);
  const int count = static_cast<int>(seats().size());
  for (int step = 0, seat = first; step < count; ++step, seat = (seat + 1) % count) {
    if (!PlaceOf(seat).playing) continue;
    std::vector<int>& hand = handOf(seat);
    if (const auto found = stacked.find(seat); found != stacked.end()) hand = found->second;
    // Tops up what the hand already holds: with size 5 and two stacked cards, three come from the
    // deck. A hand stays short if the deck runs out, and a stacked hand that is too long is cut
    // below.
    while (std::ssize(hand) < size && !deck.empty()) {
      hand.push_back(deck.back());
      deck.pop_back();
    }
    hand.resize(std::min<std::size_t>(hand.size(), size));
  }
  // Cards are drawn from the end, so the order is reversed: onTop 7, 3 is appended as 3, 7 and the
  // 7 is drawn first.
  deck.insert(deck.end(), onTop.rbegin(), onTop.rend());
  return deck;
}

bool TurnRoom::MayTakeSeat(Account& player, int seat) {
  if (SeatOf(player) != kNotSeated || seat < 0 || seat >= std::ssize(seats())) {
    server().PushError(player, ERROR_INVALID_SEAT_ID);
    return false;
  }
  if (seats()[seat]) {
    server().PushError(player, ERROR_SEAT_NOT_EMPTY);
    return false;
  }
  if (player.gold.balance() < leastMoney()) {
    server().PushError(player, ERROR_SITDOWN_LESS_MONEY, {leastMoney()});
    return false;
  }
  return true;
}

void TurnRoom::Next(double seconds, std::function<void()> step) {
  // Dropping the pending step first keeps a single one alive, so an old timeout cannot fire into a
  // later turn.
  step_.Clear();
  server().After(step_, seconds, std::move(step));
}

int TurnRoom::SecondsLeft() const {
  return std::max(0, static_cast<int>(std::lround(deadline_ - server().time())));
}

// The seat must be occupied, and for a player who moves himself deadline_ must be set beforehand;
// the other two cases ignore it.
void TurnRoom::WaitFor(int seat) {
  const Account& who = *seats()[seat];
  const TurnPlace& place = PlaceOf(seat);
  if (who.isBot) {
    Next(ThinkSeconds(), [this, seat] { PlayFor(seat); });
  } else if (place.managed || place.left) {
    Next(kManagedSeconds, [this, seat] { PlayFor(seat); });
  } else {
    Next(std::max(0.0, deadline_ - server().time()), [this, seat] { TimeOut(seat); });
  }
}

void TurnRoom::TimeOut(int seat) {
  // Marked first, so his later turns take the short managed wait. Switching hosted play on arms no
  // step, which leaves the move to PlayFor.
  SetManaged(seat, true);
  PlayFor(seat);
}

void TurnRoom::SetManaged(int seat, bool managed) {
  TurnPlace& place = PlaceOf(seat);
  const bool changed = place.managed != managed;
  place.managed = managed;
  const Account& who = *seats()[seat];
  ChangeManageredStatusPushMsg push;
  push.set_uid(who.id);
  push.set_seat_id(seat);
  push.set_status(managed ? 1 : 2);
  if (managedFlagCommand_ != 0) PushAll(managedFlagCommand_, push);
  // The push above goes out even when nothing changed, but the clock is touched only when play is
  // taken back during the seat's own turn.
  if (!changed || managed || !AreTurnsUnderWay() || turn_ != seat) return;
  // Back in his hands, with what is left of the turn.
  deadline_ = std::max(deadline_, server().time() + kLeastTurnAfterCancel);
  // Swaps the server's pending move for the player's own wait: with 1 second left he gets 3, with
  // 8 left he keeps 8.
  WaitFor(seat);
}

// Tells this one player only, and sends his own id as the uid, so `to` must be the one who sits at
// `seat`.
void TurnRoom::PushManagedFlag(const Account& to, int seat) {
  if (managedFlagCommand_ == 0) return;
  ChangeManageredStatusPushMsg push;
  push.set_uid(to.id);
  push.set_seat_id(seat);
  push.set_status(1);
  server().Push(to, managedFlagCommand_, push);
}

}  // namespace meja::standin
