// A banker hall's seats, its banker queue and its rounds. What the halls send is in Halls.cpp.
#include "standin/Tables/Hall.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/GlobalProtobuf.pb.h"

namespace meja::standin {
namespace {

constexpr double kFirstRoundSeconds = 2;
constexpr double kDealSeconds = 3;  // Five hands, a piece every 0.1 s, and a look.
// This and the pool's percentage come off a bettor's winnings, not off the bet that is returned
// with them.
constexpr int kFeePercent = 4;
constexpr int kPoolPercent = 2;
constexpr int kHistoryLength = 30;
constexpr std::size_t kPoolWinnersKept = 4;
constexpr int64_t kHouseGold = 1'000'000'000'000;
constexpr int64_t kStakesInThePool = 5'000;
constexpr int kBankerQueueChance = 4;  // One round in this many, a bot queues.

// The last winners of each hall's pool, which every room of the hall shows.
struct PoolWinners {
  // Kept in the server's state by game, so the list is shared between rooms and does not end with
  // one of them.
  std::map<GameType, std::deque<HallPoolWinner>> byGame;
};

}  // namespace

Hall::Hall(Server& server, RoomSetup setup, const HallRules& rules, int64_t stake)
    : AreaRoom(server, setup,
               {.seats = kHallSeats, .firstBotSeat = 1, .areas = kHallAreas, .chips = 5}, stake),
      rules_(rules) {
  // The pool's opening gold is taken from the house, so the two ledgers together still hold
  // kHouseGold. At a stake of 100 the pool opens with 500,000.
  house_.Set(kHouseGold);
  house_.Debit(kStakesInThePool * stake, "pool");
  pool_.Credit(kStakesInThePool * stake, "house");
  const HallScript& script = server.State<HallScript>();
  SeatBots(script.botSeats, script.crowd, true);
  Next(kFirstRoundSeconds, [this] { StartRound(); });
}

Hall::~Hall() = default;

Hall* Hall::Of(Server& server, const Account& player) {
  return dynamic_cast<Hall*>(server.rooms().Of(player));
}

void Hall::OnEnter(Account& player, int loginType) {
  PushSync(player, loginType);
  if (loginType != LOGIN_TYPE_CONNECT_BACK) PushCrowdCount();
}

// A leaver at seat 0 is not stood up here: the round still settles against the banker's gold, so
// he is marked as resigning and ChangeBanker replaces him when the next round starts.
void Hall::OnLeave(Account& player) {
  std::erase(queue_, &player);
  const int seat = SeatOf(player);
  if (seat > 0) StandUp(seat);
  if (seat == 0) bankerResigns_ = true;
  PushCrowdCount();
  ReturnBetsOnClosing();
}

int64_t Hall::Money(const Account* who) const {
  return who ? who->gold.balance() : house_.balance();
}

const std::deque<HallPoolWinner>& Hall::poolWinners() const {
  auto& winners = server().State<PoolWinners>().byGame[game()];
  if (winners.empty()) {
    // The pool has paid before this stand-in started.
    const auto& bots = server().accounts().bots();
    // Makes up to three winners, fewer when there are fewer bots. At a stake of 100 the amounts
    // are 1,850,000, then twice and three times that.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, bots.size()); ++i) {
      winners.push_back({bots[i * 5 % bots.size()],
                         static_cast<int64_t>(i + 1) * 37 * kStakesInThePool * stake() / 10});
    }
  }
  return winners;
}

std::string Hall::HouseInfo() const {
  const PlayerPublicInfo house{.name = "Bandar", .sex = 0};
  return house.ToString();
}

// The button is 2 for the banker, 3 for a player in the queue and 1 for others, so the seat or the
// queue must be changed before the button is pushed.
int Hall::BankerButton(const Account& player) const {
  if (banker() == &player) return 2;
  return std::ranges::count(queue_, &player) > 0 ? 3 : 1;
}

// What the banker would pay if every area won with the best hand.
int64_t Hall::Exposure() const { return OnTable() * rules_.mostMultiple; }

int64_t Hall::BankerCover() const { return banker() ? banker()->gold.balance() : house_.balance(); }

// The banker may not bet against himself. A bet is also refused when the table, with it added,
// could cost more than the bank holds: with 1,000 lying there, 200 more and a most multiple of 5,
// the bank needs at least 6,000. No gold moves unless the code is 0.
int Hall::Bet(Account& player, int area, int64_t amount) {
  int code = IsBetting() && banker() == &player ? ERROR_INVALID_DATA
                                                : CheckBet(player, area, amount, IsBetting());
  if (code == 0 && Exposure() + amount * rules_.mostMultiple > BankerCover()) {
    code = ERROR_BET_OVER_BANKER_LIMIT;
  }
  if (code == 0) PlaceBet(player, area, amount);
  return code;
}

void Hall::Sit(Account& player, int seat) {
  if (!TakeSeat(player, seat)) return;
  PushSitDown(seat, false);
  PushCrowdCount();
}

void Hall::StandUp(int seat) {
  // The seat is emptied before the push, so whatever reads the seats from there on finds it free.
  // An empty seat pushes just the crowd count.
  Account* const who = std::exchange(seatList().at(seat), nullptr);
  if (who) PushStandUp(*who, seat);
  PushCrowdCount();
}

// A second application only repeats the button, which keeps a player from being queued twice and
// the banker from being queued at all. The gold is checked here and again in ChangeBanker, as it
// may be spent while waiting.
void Hall::Apply(Account& player) {
  if (banker() == &player || std::ranges::count(queue_, &player) > 0) {
    return PushBankerButton(player);
  }
  if (player.gold.balance() < leastBank()) {
    return server().PushError(player, ERROR_LESS_MONEY_BE_BANKER, {leastBank()});
  }
  queue_.push_back(&player);
  PushQueued(player, static_cast<int>(queue_.size()) - 1);
  PushBankerButton(player);
}

// A banker's resignation waits for the next StartRound, since open bets rely on his gold; someone
// in the queue drops out at once.
void Hall::Resign(Account& player) {
  if (banker() == &player) {
    bankerResigns_ = true;
  } else if (std::erase(queue_, &player) > 0) {
    PushBankerButton(player);
  }
}

bool Hall::Charge(Account& player, int64_t price, const char* reason, int refusal) {
  // The banker's gold covers the bets on the areas until the round settles.
  const int64_t spare = player.gold.balance() - (banker() == &player ? Exposure() : 0);
  if (price > spare || !player.gold.Debit(price, reason)) {
    server().PushError(player, refusal);
    return false;
  }
  house_.Credit(price, reason);
  return true;
}

void Hall::StartRound() {
  HallScript& script = server().State<HallScript>();
  // While dealing is held back this asks again every second, leaving the banker, the bets and the
  // round number as they were.
  if (!script.dealing) return Next(1, [this] { StartRound(); });
  ChangeBanker();
  ++round_;
  ClearBets();
  phase_ = Phase::Dealing;
  std::vector<int> deck = rules_.deck();
  server().random().Shuffle(deck);
  std::array<std::vector<int>, kHallHands> stacked;
  if (!script.hands.empty()) {
    stacked = script.hands.front();
    script.hands.pop_front();
    // Arranged pieces leave the deck before the hands are filled up, so none is dealt twice. A
    // hand arranged with two of four tiles gets two more from the shuffled rest.
    for (const auto& hand : stacked) {
      for (const int piece : hand) std::erase(deck, piece);
    }
  }
  for (int hand = 0; hand < kHallHands; ++hand) {
    hands_[hand] = stacked[hand];
    while (std::ssize(hands_[hand]) < rules_.piecesEach) {
      hands_[hand].push_back(deck.back());
      deck.pop_back();
    }
  }
  Next(kDealSeconds, [this] { OpenBetting(); });
  for (const Account* viewer : players()) PushStart(*viewer);
  // Bots queue after the banker is settled, so one that joins now can bank in the next round at
  // the earliest.
  if (script.botsBank) BotsQueue();
}

// Runs before the deal, while no round is open, and either keeps the banker for one more round or
// passes seat 0 to the first in the queue who can afford it, or to the house. With bankerRounds at
// 5, the count reaches 5 in his fifth round and the following start ends his turn.
void Hall::ChangeBanker() {
  Account* const current = banker();
  const bool turnIsOver =
      current &&
      (bankerResigns_ || bankerRoundsDone_ >= server().State<HallScript>().bankerRounds ||
       current->gold.balance() < leastBank());
  if (current && !turnIsOver) {
    ++bankerRoundsDone_;
    return;
  }
  // Stops at the first who has enough; those behind are not checked until they reach the front.
  // Each is taken off the queue before the button is pushed, or the button would still show him as
  // queued.
  while (!queue_.empty() && queue_.front()->gold.balance() < leastBank()) {
    server().PushError(*queue_.front(), ERROR_LESS_MONEY_WAIT_BANKER, {leastBank()});
    Account* const dropped = queue_.front();
    queue_.pop_front();
    PushBankerButton(*dropped);
  }
  // The house goes on banking, so nothing changes and nothing is pushed.
  if (!current && queue_.empty()) return;
  bankerResigns_ = false;
  Account* const next = queue_.empty() ? nullptr : queue_.front();
  if (next) queue_.pop_front();
  // This round is the first of the new turn; the house's turns are not counted.
  bankerRoundsDone_ = next ? 1 : 0;
  const std::optional<bool> standsUp = server().State<HallScript>().bankerStandsUp;
  // Without a stand-up he still loses seat 0 below, and the sit-down push alone tells of it.
  if (current && standsUp.value_or(server().random().Int(0, 1) == 0)) {
    seatList()[0] = nullptr;
    PushStandUp(*current, 0);
  }
  // A banker who sat elsewhere leaves that seat: the sit-down at seat 0 says so.
  if (next) {
    if (const int seat = SeatOf(*next); seat > 0) seatList()[seat] = nullptr;
  }
  seatList()[0] = next;
  PushSitDown(0, true);
  PushCrowdCount();
  if (!current) return;
  PushBankerButton(*current);
  // A former banker bot joins the crowd, or BotsQueue would pass it over as neither seated nor in
  // the crowd. One that came to the bank from the crowd is still on that list, hence the check
  // against a double entry.
  if (current->isBot && std::ranges::count(crowdBots(), current) == 0) {
    crowdBots().push_back(current);
  }
}

void Hall::BotsQueue() {
  Random& random = server().random();
  if (random.Int(1, kBankerQueueChance) != 1) return;
  std::vector<Account*> bots = server().accounts().bots();
  // The server's list of bots is not limited to this hall, so those without a seat or a place in
  // its crowd are dropped. Twice the least bank is asked so that losses before its turn need not
  // disqualify the bot.
  std::erase_if(bots, [&](Account* bot) {
    return bot == banker() || std::ranges::count(queue_, bot) > 0 ||
           bot->gold.balance() < 2 * leastBank() ||
           (SeatOf(*bot) == kNoHallSeat && std::ranges::count(crowdBots(), bot) == 0);
  });
  if (bots.empty()) return;
  random.Shuffle(bots);
  queue_.push_back(bots.front());
}

void Hall::OpenBetting() {
  phase_ = Phase::Betting;
  Next(server().State<HallScript>().betSeconds, [this] { Settle(); });
  PushBetting();
  BotsBet([this] { return server().State<HallScript>().botsBet; });
}

// Leaving the betting phase first makes Bet refuse latecomers. The bets must stay until Reckon is
// done, as Collect, Pay and HitPool all read them.
void Hall::Settle() {
  StopBots();
  phase_ = Phase::Settling;
  const Outcome outcome = Reckon();
  HistoryRow row{.gamblingId = outcome.gamblingId};
  for (int area = 1; area <= kHallAreas; ++area) row.flags[area - 1] = outcome.areas[area].flag;
  history_.push_back(row);
  if (std::ssize(history_) > kHistoryLength) history_.pop_front();
  Next(kHallSettleSeconds, [this] { StartRound(); });
  for (const Account* viewer : players()) PushResult(*viewer, outcome);
  ClearBets();
}

// Turns the hands and bets into gold moved and a record of it for PushResult. The bettors' ledgers
// change area by area, while the banker's gains and losses add up in bankerNet and are booked once
// at the end. A lost bet of 1,000 and a win of 2,000 on another area leave him at -1,000.
Hall::Outcome Hall::Reckon() {
  Outcome outcome;
  outcome.gamblingId = fmt::format("{}{:06}", id(), round_);
  for (int hand = 0; hand < kHallHands; ++hand) outcome.hands[hand] = rules_.rank(hands_[hand]);
  for (const auto& [who, areas] : bets()) outcome.bets[who] = areas;
  // The pool pays from what it held before this round's shares come in.
  for (int hand = 0; hand < kHallHands; ++hand) HitPool(outcome, hand);
  // The losers pay in before the winners are paid.
  for (int area = 1; area <= kHallAreas; ++area) Collect(outcome, area);
  for (int area = 1; area <= kHallAreas; ++area) Pay(outcome, area);

  Account* const bank = banker();
  Ledger& bankLedger = bank ? bank->gold : house_;
  if (outcome.bankerNet >= 0) {
    bankLedger.Credit(outcome.bankerNet, "hall bank");
  } else {
    // The house stands behind a banker whose gold went elsewhere meanwhile.
    const int64_t owed = -outcome.bankerNet;
    // A banker who owes 900 and has 600 pays the 600, and the house adds 300. Winners have been
    // credited in full by now, so the sum must come from somewhere.
    const int64_t covered = std::min(owed, bankLedger.balance());
    bankLedger.Debit(covered, "hall bank");
    if (covered < owed) house_.Debit(owed - covered, "banker's shortfall");
  }
  CountRound(outcome.net);
  return outcome;
}

void Hall::Collect(Outcome& outcome, int area) {
  const HallHand& bankers = outcome.hands[0];
  const HallHand& own = outcome.hands[area];
  AreaOutcome& result = outcome.areas[area];
  // Where the rules know no draws, equal strength falls through to 2 and the banker wins.
  const bool isDraw = rules_.draws && own.strength == bankers.strength;
  result.flag = isDraw ? 0 : own.strength > bankers.strength ? 1 : 2;
  if (result.flag != 2) {
    result.multiple = result.flag == 1 ? own.multiple : 0;
    return;
  }
  result.multiple = -(rules_.losersPayIn ? bankers.multiple : 1);
  for (const auto& [who, areas] : bets()) {
    const int64_t bet = areas.at(area);
    if (bet == 0) continue;
    // The bet was debited when it was made, so just the part above it is taken here, and no more
    // than the player has. Against a multiple of 3, a bet of 1,000 costs 2,000 more; with 1,500
    // left he pays 1,500 and his net is -2,500.
    const int64_t extra =
        rules_.losersPayIn ? std::min((bankers.multiple - 1) * bet, who->gold.balance()) : 0;
    who->gold.Debit(extra, "hall pay-in");
    outcome.net[who] -= bet + extra;
    outcome.bankerNet += bet + extra;
    if (extra <= 0) continue;
    // A player has one entry however many areas he lost, and moneyAfter ends as his gold after the
    // last of them.
    auto found = std::ranges::find(outcome.payIns, who, &PayIn::who);
    if (found == outcome.payIns.end()) {
      found = outcome.payIns.insert(found, PayIn{.who = who, .seat = SeatOf(*who)});
    }
    found->areas[area] += extra;
    found->moneyAfter = who->gold.balance();
  }
}

void Hall::Pay(Outcome& outcome, int area) {
  AreaOutcome& result = outcome.areas[area];
  if (result.flag == 2) return;
  for (const auto& [who, areas] : bets()) {
    const int64_t bet = areas.at(area);
    if (bet == 0) continue;
    // A bet of 1,000 at a multiple of 2 wins 2,000: 80 go to the house, 40 to the pool, and 2,880
    // come back, a net of 1,880. The banker bears the whole 2,000. In a draw the multiple is 0, so
    // the bet returns without deductions.
    const int64_t winnings = bet * std::max(result.multiple, 0);
    const int64_t fee = winnings * kFeePercent / 100;
    const int64_t share = winnings * kPoolPercent / 100;
    const int64_t paid = bet + winnings - fee - share;
    result.bankerPays += winnings;
    outcome.bankerNet -= winnings;
    outcome.poolShares += share;
    house_.Credit(fee, "hall fee");
    pool_.Credit(share, "hall win");
    who->gold.Credit(paid, "hall win");
    outcome.net[who] += paid - bet;
    result.payees.push_back({who, SeatOf(*who), paid});
  }
}

// Pays for the type of the hand alone, whether or not it beats the banker's. Hands are taken in
// turn from what is left: at 500,000, a 20 percent hand takes 100,000 and a 10 percent hand after
// it 40,000. A hit on an area without bets leaves the pool untouched and is not recorded.
void Hall::HitPool(Outcome& outcome, int hand) {
  const int percent = rules_.poolShare(outcome.hands[hand].type);
  if (percent == 0) return;
  const int64_t allot = pool_.balance() * percent / 100;
  PotHit hit{.hand = hand, .allot = allot};
  if (hand == 0) {
    Account* const bank = banker();
    pool_.Debit(allot, "hall pool");
    (bank ? bank->gold : house_).Credit(allot, "hall pool");
    hit.winners.push_back({bank, 0, allot});
  } else {
    const int64_t onArea = AreaTotal(hand);
    if (onArea == 0) return;
    for (const auto& [who, areas] : bets()) {
      if (areas.at(hand) == 0) continue;
      // The product of a large pool and a large bet outgrows 64 bits; the award never exceeds the
      // allotment.
      const auto award =
          static_cast<int64_t>(static_cast<__int128>(allot) * areas.at(hand) / onArea);
      pool_.Debit(award, "hall pool");
      who->gold.Credit(award, "hall pool");
      outcome.net[who] += award;
      hit.winners.push_back({who, SeatOf(*who), award});
      auto& winners = server().State<PoolWinners>().byGame[game()];
      winners.push_front({who, award});
      if (winners.size() > kPoolWinnersKept) winners.pop_back();
    }
  }
  hit.poolAfter = pool_.balance();
  outcome.hits.push_back(hit);
}

}  // namespace meja::standin
