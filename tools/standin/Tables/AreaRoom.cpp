/*
 * Common ground for rooms where players bet on numbered areas: it seats bots, takes and checks
 * bets, times the steps and lets bots bet. Bets are kept per account, with one slot for each area,
 * and the totals and limits are worked out from them on demand. CheckBet only judges a bet and
 * PlaceBet takes the gold without checking, so the check has to come first.
 */
#include "standin/Tables/AreaRoom.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Net/Proto/GlobalProtobuf.pb.h"

namespace meja::standin {
namespace {

constexpr double kLeastBotPause = 0.6;
constexpr double kMostBotPause = 1.4;
constexpr int kMostBotBetsAtOnce = 3;
constexpr int64_t kChipStakes[] = {1, 5, 10, 50, 100};

}  // namespace

AreaRoom::AreaRoom(Server& server, RoomSetup setup, Layout layout, int64_t stake)
    : SeatedRoom(server, setup, layout.seats, layout.firstBotSeat), layout_(layout), stake_(stake) {
  // Chips are multiples of the room's stake: a stake of 1'000 gives 1'000, 5'000, 10'000, 50'000
  // and 100'000.
  for (const int64_t stakes : kChipStakes) chips_.push_back(stakes * stake);
}

AreaRoom* AreaRoom::Of(Server& server, const Account& player) {
  // Null when the player's room is of another kind, or when there is none.
  return dynamic_cast<AreaRoom*>(server.rooms().Of(player));
}

void AreaRoom::SeatBots(const std::optional<std::vector<int>>& botSeats, std::optional<int> crowd,
                        bool hasCrowd) {
  Random& random = server().random();
  std::vector<Account*> bots = server().accounts().bots();
  random.Shuffle(bots);
  std::vector<int> seats(layout_.seats - layout_.firstBotSeat);
  std::iota(seats.begin(), seats.end(), layout_.firstBotSeat);
  random.Shuffle(seats);
  // With eight bot seats, two to seven are filled, so one stays free for a player. The range needs
  // at least three bot seats.
  seats.resize(random.Int(2, static_cast<int>(seats.size()) - 1));
  for (const int seat : botSeats.value_or(seats)) {
    if (bots.empty()) break;
    // A seat outside the bots' range is passed over without using up a bot.
    if (seat < layout_.firstBotSeat || seat >= layout_.seats) continue;
    seatList()[seat] = bots.back();
    bots.pop_back();
  }
  if (!hasCrowd) return;
  const int count =
      crowd.value_or(random.Int(0, 1) == 0 ? random.Int(1, 4) : static_cast<int>(bots.size()));
  // Half the time the crowd is one to four bots, otherwise all that are left. A negative count is
  // raised to 0 first, as it would turn into a huge size.
  bots.resize(std::min<std::size_t>(bots.size(), std::max(count, 0)));
  crowdBots_ = bots;
}

std::vector<Account*> AreaRoom::Crowd() const {
  std::vector<Account*> crowd;
  for (Account* player : players()) {
    if (SeatOf(*player) == kNoAreaSeat) crowd.push_back(player);
  }
  for (Account* bot : crowdBots_) {
    if (SeatOf(*bot) == kNoAreaSeat) crowd.push_back(bot);
  }
  return crowd;
}

bool AreaRoom::TakeSeat(Account& player, int seat) {
  const auto refuse = [&](int code, std::vector<int64_t> values = {}) {
    server().PushError(player, code, values);
    return false;
  };
  if (seat < layout_.firstBotSeat || seat >= layout_.seats) return refuse(ERROR_INVALID_SEAT_ID);
  // A player who already has a seat is refused silently; the other refusals push an error.
  if (SeatOf(player) != kNoAreaSeat) return false;
  if (seats()[seat]) return refuse(ERROR_SEAT_NOT_EMPTY);
  if (player.gold.balance() < leastSit()) return refuse(ERROR_SITDOWN_LESS_MONEY, {leastSit()});
  seatList()[seat] = &player;
  return true;
}

int64_t AreaRoom::OnArea(const Account& player, int area) const {
  // The map's key is a plain pointer, so const is cast away for the lookup alone; the account is
  // not changed.
  const auto found = bets_.find(const_cast<Account*>(&player));
  return found == bets_.end() ? 0 : found->second.at(area);
}

int64_t AreaRoom::AreaTotal(int area) const {
  int64_t total = 0;
  for (const auto& [who, areas] : bets_) total += areas.at(area);
  return total;
}

int64_t AreaRoom::OnTable() const {
  int64_t total = 0;
  for (int area = 1; area <= layout_.areas; ++area) total += AreaTotal(area);
  return total;
}

int64_t AreaRoom::RemainingBet(const Account& player) const {
  int64_t placed = 0;
  for (int area = 1; area <= layout_.areas; ++area) placed += OnArea(player, area);
  // With a limit of 1'000, 300 placed and a balance of 500, the answer is 500. The balance must
  // not be negative, or the clamp's bounds would cross.
  return std::clamp<int64_t>(roundLimit() - placed, 0, player.gold.balance());
}

int AreaRoom::CheckBet(const Account& player, int area, int64_t amount, bool isBetting) const {
  const auto offered = std::span(chips_).first(layout_.chips);
  if (!isBetting) return ERROR_GAME_HAS_OVER;
  if (area < 1 || area > layout_.areas || std::ranges::count(offered, amount) == 0) {
    return ERROR_INVALID_DATA;
  }
  // Must come before the limit check: RemainingBet is capped by the balance too, so a player short
  // of gold would be told of the limit.
  if (amount > player.gold.balance()) return ERROR_BET_LESS_MONEY;
  if (amount > RemainingBet(player)) return ERROR_BET_AT_LIMIT;
  return 0;
}

void AreaRoom::PlaceBet(Account& player, int area, int64_t amount) {
  player.gold.Debit(amount, "area bet");
  auto& areas = bets_[&player];
  // Areas count from 1, so slot 0 stays empty. After the first bet this changes nothing.
  areas.resize(layout_.areas + 1);
  areas.at(area) += amount;
}

// Acts only once the last player has left, and then repays the bots as well. Clearing the bets
// keeps a second call from paying them again.
void AreaRoom::ReturnBetsOnClosing() {
  if (!players().empty()) return;
  for (const auto& [who, areas] : bets_) {
    for (const int64_t bet : areas) who->gold.Credit(bet, "area bet back");
  }
  bets_.clear();
}

// One step is pending at a time: a new one replaces the last. The deadline is kept for
// SecondsLeft.
void AreaRoom::Next(double seconds, std::function<void()> step) {
  step_.Clear();
  deadline_ = server().time() + seconds;
  server().After(step_, seconds, std::move(step));
}

int AreaRoom::SecondsLeft() const {
  return std::max(0, static_cast<int>(std::lround(deadline_ - server().time())));
}

// Each round schedules the next, and the chain ends when betting does, so it has to be started
// again for every betting phase.
void AreaRoom::BotsBet(std::function<bool()> wanted) {
  Random& random = server().random();
  server().After(bots_, random.Real(kLeastBotPause, kMostBotPause), [this, wanted] {
    if (!IsBetting()) return;
    // An unwanted round is only skipped; the bots ask again after another pause.
    if (!wanted()) return BotsBet(wanted);
    std::vector<std::pair<Account*, int>> bettors;  // With the seat, or none.
    for (int seat = layout_.firstBotSeat; seat < layout_.seats; ++seat) {
      if (seats()[seat] && seats()[seat]->isBot) bettors.emplace_back(seats()[seat], seat);
    }
    for (Account* bot : Crowd()) {
      if (bot->isBot) bettors.emplace_back(bot, kNoAreaSeat);
    }
    Random& random = server().random();
    random.Shuffle(bettors);
    bettors.resize(std::min<std::size_t>(bettors.size(), random.Int(1, kMostBotBetsAtOnce)));
    std::map<int, int64_t> crowdBets;
    for (const auto& [bot, seat] : bettors) {
      const int area = random.Int(1, layout_.areas);
      // Small chips mostly, as players bet.
      const int64_t amount = chips_[std::min(random.Int(0, 2), random.Int(0, layout_.chips - 1))];
      // A bot whose bet is refused just sits this round out.
      if (Bet(*bot, area, amount) != 0) continue;
      if (seat == kNoAreaSeat) {
        crowdBets[area] += amount;
      } else {
        PushSeatedBet(seat, area, amount);
      }
    }
    // The crowd's bets are summed by area and sent as one message, while seated bots are shown one
    // by one.
    if (!crowdBets.empty()) PushCrowdBets(crowdBets, nullptr);
    BotsBet(wanted);
  });
}

// With a null `except`, everybody in the room gets the message.
void AreaRoom::PushToAllBut(const Account* except, int command, const NetMessage& message) {
  for (const Account* viewer : players()) {
    if (viewer != except) server().Push(*viewer, command, message);
  }
}

}  // namespace meja::standin
