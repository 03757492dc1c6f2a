// One hand at a betting table, from the deal to the payout.
#include <algorithm>
#include <cmath>

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServerBetting.pb.h"
#include "standin/Tables/BettingTable.h"
#include "standin/Tables/Bots.h"

namespace meja::standin {
namespace {

constexpr double kIdleSeconds = 1;
constexpr double kBetweenTurns = 0.5;
constexpr double kBetweenRounds = 0.5;
constexpr double kManagedSeconds = 1;
// A choice made as the client's timer ends is still on its way.
constexpr double kGraceSeconds = 0.5;

// The statistics are kept in `rounds` in written form, so they are read, counted up and written
// back. A hand counts as either a win or a loss, and brings the same experience both ways.
void RecordHand(Account& player, GameType game, bool won) {
  GameStats stats = ReadGameStats(player.rounds);
  AddGameData(stats, game, won ? 1 : 0, won ? 0 : 1);
  player.rounds = WriteGameStats(stats);
  player.exp += kExpForAHand;
}

}  // namespace

void BettingTable::Next(double seconds, std::function<void()> step) {
  step_.Clear();
  deadline_ = server().time() + seconds;
  server().After(step_, seconds, std::move(step));
}

// Rounds to the nearest second: 2.6 seconds left show as 3, and a deadline that has passed as 0.
int BettingTable::SecondsLeft() const {
  return std::max(0, static_cast<int>(std::lround(deadline_ - server().time())));
}

// Carries are cut to the gold behind them before `PrepareHand` looks at the seats. As that call
// may close the room, an empty table returns without a next step. With fewer than two seats
// holding chips, or dealing switched off, it tries again after `kIdleSeconds`.
void BettingTable::StartHand() {
  for (Seat& seat : seats_) CoverCarry(seat);
  PrepareHand();
  if (players().empty()) return;
  std::vector<Seat*> playing;
  for (Seat& seat : seats_) {
    if (seat.chips > 0) playing.push_back(&seat);
  }
  if (playing.size() < 2 || !script().dealing) return Next(kIdleSeconds, [this] { StartHand(); });

  isPlaying_ = true;
  Deal(playing);
  // `exchange` puts the new stake in force and yields the old one, so `BeginHand` learns whether
  // the stake changed: from 100 to 200 it gets true, from 200 to 200 false.
  rules_->BeginHand(std::exchange(terms_.stake, nextStake_) != nextStake_);
}

void BettingTable::Deal(const std::vector<Seat*>& playing) {
  StackedHand stacked;
  if (auto& hands = script().hands; !hands.empty()) {
    stacked = hands.front();
    hands.pop_front();
  }
  // Every stacked card leaves the deck before the shuffle, so none can be dealt a second time.
  // `filled` then tops up from the back: two stacked cards of four take two more from the deck.
  std::vector<int> deck = rules_->Deck();
  for (const int card : stacked.board) std::erase(deck, card);
  for (const Seat* seat : playing) {
    for (const int card : stacked.cards[seat->id]) std::erase(deck, card);
  }
  server().random().Shuffle(deck);
  const auto filled = [&deck](std::vector<int> cards, int count) {
    for (; std::ssize(cards) < count; deck.pop_back()) cards.push_back(deck.back());
    return cards;
  };

  board_ = filled(stacked.board, facts().boardCards);
  for (Seat* seat : playing) {
    seat->cards = filled(stacked.cards[seat->id], facts().cardsEach);
    seat->state = SeatState::Waiting;
  }
  // Without a scripted button it passes to the next dealt seat after the old one, so the states
  // must be set first.
  button_ = stacked.button.value_or(InHand().front()->id);
}

// The seat `after` itself comes last: with 7 seats and `after` 5 the order is 6, 0, 1, 2, 3, 4, 5.
std::vector<Seat*> BettingTable::InHand(int after) {
  std::vector<Seat*> found;
  for (int step = 1; step <= terms_.seats; ++step) {
    Seat& seat = seats_[(after + step) % terms_.seats];
    if (seat.InHand()) found.push_back(&seat);
  }
  return found;
}

int64_t BettingTable::Total() const {
  int64_t total = 0;
  for (const Seat& seat : seats_) total += seat.staked;
  for (const int64_t amount : leftBehind_) total += amount;
  return total;
}

int64_t BettingTable::HighestBet() const {
  return std::ranges::max_element(seats_, {}, &Seat::bet)->bet;
}

// Seats no longer in the hand, and those who stood up, add their money under `kNoSeat`: it swells
// the pots but wins no share. `Settle` zeroes the bets beforehand, so there the whole stakes
// count.
std::vector<Pot> BettingTable::Pots() {
  std::vector<Stake> stakes;
  for (const Seat* seat : InHand()) stakes.push_back({seat->id, seat->staked - seat->bet});
  for (const Seat& seat : seats_) {
    if (!seat.InHand()) stakes.push_back({kNoSeat, seat.staked - seat.bet});
  }
  for (const int64_t amount : leftBehind_) stakes.push_back({kNoSeat, amount});
  return BuildPots(stakes);
}

void BettingTable::PutIn(Seat& seat, int64_t amount) {
  amount = std::min(amount, seat.chips);
  if (amount > 0 && !terms_.isMatch) seat.who->gold.Debit(amount, "bet");
  seat.chips -= amount;
  seat.bet += amount;
  seat.staked += amount;
  // This comes last so that it overrides the state that `Play` has just set: 500 asked of a seat
  // with 300 puts in 300 and leaves it all in.
  if (seat.chips == 0) seat.state = SeatState::AllIn;
}

// The bets are left alone here, so what was put in before the round opened still has to be
// matched.
void BettingTable::OpenRound(int afterSeat, double pause) {
  for (Seat& seat : seats_) seat.acted = false;
  lastRaise_ = leastBet();
  Next(pause, [this, afterSeat] { Proceed(afterSeat); });
}

void BettingTable::Proceed(int afterSeat) {
  for (Seat& seat : seats_) CoverCarry(seat);
  // When no more than one seat can still bet, nobody could answer a raise, so only a seat that
  // owes chips gets a turn. Otherwise each must also have acted once.
  const bool canBeRaised = std::ranges::count_if(seats_, &Seat::CanBet) > 1;
  for (Seat* seat : InHand(afterSeat)) {
    const bool isDue = seat->bet < HighestBet() || (!seat->acted && canBeRaised);
    if (seat->CanBet() && isDue) return BeginTurn(*seat);
  }
  Next(kBetweenRounds, [this] {
    for (Seat& seat : seats_) seat.bet = 0;
    rules_->NextStage();
  });
}

void BettingTable::BeginTurn(Seat& seat) {
  turn_ = seat.id;
  seat.state = SeatState::Choosing;
  // Gives up the turn at no cost if possible, else folds. The offer is worked out when the timer
  // ends, not when the turn begins.
  const auto giveWay = [this, &seat] {
    Play(seat, {OfferTo(seat).call == 0 ? Move::Call : Move::Fold});
  };
  if (seat.who->isBot) {
    Next(ThinkSeconds(seat), [this, &seat] { Play(seat, BotMove(seat)); });
  } else if (seat.managed) {
    Next(ThinkSeconds(seat), giveWay);
  } else {
    Next(script().turnSeconds + kGraceSeconds, [this, &seat, giveWay] {
      ++seat.missedTurns;
      OnMissedTurn(seat);
      giveWay();
    });
  }
  // Every seat's timer shows the whole turn, however soon it will act.
  deadline_ = server().time() + script().turnSeconds;
  // `TurnFor` reads the deadline through `SecondsLeft`, so it must be set before this push.
  for (const Account* viewer : players()) server().Push(*viewer, facts().turn, TurnFor(*viewer));
}

double BettingTable::ThinkSeconds(const Seat& seat) {
  if (seat.managed) return kManagedSeconds;
  return script().thinkSeconds.value_or(BotThinkSeconds(server().random()));
}

// Only the seat on turn gets the slots to choose from. Others that can still bet get their call
// amount; onlookers and managed seats just see whose turn it is.
TurnChoicePushMsg BettingTable::TurnFor(const Account& viewer) {
  TurnChoicePushMsg turn;
  turn.set_seat_id(turn_);
  if (turn_ == kNoSeat) return turn;
  turn.set_uid(seats_[turn_].who->id);
  turn.set_opera_time(SecondsLeft());
  Seat* const own = SeatOf(viewer);
  if (!own || !own->CanBet() || own->managed) return turn;
  const Offer offer = OfferTo(*own);
  turn.set_call_money(offer.call);
  turn.set_show_btn(own->id != turn_);
  if (own->id == turn_) {
    for (const OperaInfo& slot : rules_->Slots(offer)) *turn.add_opera_info() = slot;
  }
  return turn;
}

// All amounts are what the seat would add to its bet. With 100 bet and 1000 chips, against one
// opponent with 300 bet and 400 chips, the call is 200 and the most 600, since he can match no
// more. After a last raise of 200 the least raise is 400.
Offer BettingTable::OfferTo(Seat& seat) {
  CoverCarry(seat);
  int64_t matchable = 0;
  for (const Seat* other : InHand()) {
    if (other != &seat) matchable = std::max(matchable, other->bet + other->chips - seat.bet);
  }
  const int64_t call = std::min(HighestBet() - seat.bet, seat.chips);
  const int64_t most = std::clamp(matchable, call, seat.chips);
  return {seat.chips, call, std::min(call + lastRaise_, most), most, Total()};
}

void BettingTable::OnChoice(Account& player, const UserChoiceReqMsg& choice) {
  Seat* const seat = SeatOf(player);
  if (!seat || seat->id != turn_) return;
  const Offer offer = OfferTo(*seat);
  const int type = choice.opera_type();
  const int64_t amount = choice.opera_money();
  seat->missedTurns = 0;
  if (type == OPERA_TYPE_GIVEUP) {
    Play(*seat, {Move::Fold});
  } else if (type == OPERA_TYPE_CALL || (type == OPERA_TYPE_CHECK && offer.call == 0)) {
    Play(*seat, {Move::Call});
  } else if (type == OPERA_TYPE_RAISE && amount >= offer.leastRaise) {
    Play(*seat, {Move::Raise, amount});
  } else {
    // The turn and its timer run on, so the player may choose again.
    server().PushError(player, ERROR_INVALID_DATA);
  }
}

Move BettingTable::BotMove(Seat& seat) {
  if (auto& moves = script().moves[seat.id]; !moves.empty()) {
    const Move move = moves.front();
    moves.pop_front();
    return move;
  }
  if (script().botMove) return *script().botMove;
  return ChooseBotMove(OfferTo(seat), rules_->Promise(seat), leastBet(), server().random());
}

void BettingTable::Play(Seat& seat, Move move) {
  const Offer offer = OfferTo(seat);
  int64_t amount = 0;
  if (move.kind == Move::Call) amount = offer.call;
  // A raise outside the offer is brought within it rather than refused.
  if (move.kind == Move::Raise) amount = std::clamp(move.amount, offer.leastRaise, offer.mostRaise);
  if (move.kind == Move::AllIn) amount = offer.mostRaise;

  if (move.kind == Move::Fold) {
    seat.state = SeatState::Folded;
  } else {
    seat.state = amount > offer.call ? SeatState::Raised
                 : amount > 0        ? SeatState::Called
                                     : SeatState::Checked;
    // Only the part above the call is a raise: 600 on a call of 200 makes it 400. A smaller one
    // never lowers the least raise.
    lastRaise_ = std::max(lastRaise_, amount - offer.call);
    PutIn(seat, amount);
  }
  // A raise need not clear this mark on the others: their bets are now below the highest, which
  // makes them due again.
  seat.acted = true;
  turn_ = kNoSeat;
  rules_->PushChoice(seat, amount);
  if (InHand().size() == 1) return Settle();
  Next(kBetweenTurns, [this, after = seat.id] { Proceed(after); });
}

// `isPlaying_` falls first, so a seat that stands up from here on does not settle again. The
// result is pushed once the pots are paid, while cards and stakes are still there to show; they
// are cleared only after `OnSettled`.
void BettingTable::Settle() {
  isPlaying_ = false;
  turn_ = kNoSeat;
  for (Seat& seat : seats_) seat.bet = 0;
  std::map<int, int64_t> strengths;
  for (const Seat* seat : InHand()) strengths[seat->id] = rules_->Strength(*seat);
  std::vector<Pot> pots = Pots();
  for (Pot& pot : pots) Award(pot, [&](int seat) { return strengths[seat]; });
  Pay(pots);
  Next(rules_->PushResult(pots) + script().restSeconds, [this] { StartHand(); });
  OnSettled();

  leftBehind_.clear();
  for (Seat& seat : seats_) {
    if (seat.state != SeatState::Out) seat.state = SeatState::Ready;
    seat.cards.clear();
    seat.staked = seat.won = 0;
  }
}

void BettingTable::Pay(const std::vector<Pot>& pots) {
  for (const Pot& pot : pots) {
    // A seat may share in several pots, so its winnings add up before they are credited once.
    for (const Stake& share : pot.shares) seats_[share.seat].won += share.amount;
  }
  for (Seat& seat : seats_) {
    if (!seat.WasDealt()) continue;
    seat.chips += seat.won;
    if (seat.won > 0 && !terms_.isMatch) seat.who->gold.Credit(seat.won, "pot");
    RecordHand(*seat.who, game(), seat.HasWon());
  }
}

}  // namespace meja::standin
