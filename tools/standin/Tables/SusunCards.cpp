/*
 * Judges, arranges and scores thirteen-card hands laid out as three rows, front, middle and back
 * in that order. The row check decides the types and the order of rows, and the functions here
 * turn cards into the records it reads. One part searches a hand for layouts that stand, another
 * recognises the special hands, and ScoreSusun settles a round from what each player laid or
 * declared. It works in stages over running totals, and the later stages record those totals as
 * they go, so the order of the stages shows in the result.
 */
#include "standin/Tables/SusunCards.h"

#include <algorithm>
#include <bit>
#include <map>
#include <span>
#include <tuple>

#include "GameSusun/RowCheck.h"

namespace meja::standin {
namespace {

constexpr int kSeats = 4;
constexpr int kLeastRoyal = 11;  // The jack.
// An eight counts as big and as small, so a hand of eights and higher cards is all big, and one of
// eights and lower cards all small.
constexpr int kBigFrom = 8, kSmallTo = 8;
// From the suited dragon down to the three flushes, what each special hand wins from a player.
constexpr std::array<int, 12> kSpecialPayouts{108, 36, 24, 20, 20, 10, 10, 10, 6, 5, 5, 5};
constexpr int kTopSpecial = 12;

// The cards in the record that the row check reads.
std::vector<susun::RowCard> RecordsOf(std::span<const int> cards) {
  std::vector<susun::RowCard> records;
  for (const int card : cards) records.push_back(susun::RowCardOf(card));
  return records;
}

std::vector<susun::RowCard> RowOf(const std::vector<int>& hand, int row) {
  return RecordsOf(std::span(hand).subspan(kRowStart[row], kRowSize[row]));
}

int TypeOf(std::span<const int> row) { return static_cast<int>(susun::RowTypeOf(RecordsOf(row))); }

// Whether the suits can hold the three rows, each of one suit.
bool HasThreeFlushes(const std::map<int, int>& bySuit) {
  for (int front = 1; front <= kSuits; ++front) {
    for (int middle = 1; middle <= kSuits; ++middle) {
      for (int back = 1; back <= kSuits; ++back) {
        // Sizes are added up by suit because rows may share one: front and middle in suit 1 with
        // the back in suit 3 need eight cards of suit 1 and five of suit 3.
        std::map<int, int> need;
        need[front] += kRowSize[0];
        need[middle] += kRowSize[1];
        need[back] += kRowSize[2];
        std::erase_if(need, [](const auto& entry) { return entry.second == 0; });
        std::map<int, int> have = bySuit;
        // Map equality compares the keys too, so a suit left with a count of zero would spoil a
        // match.
        std::erase_if(have, [](const auto& entry) { return entry.second == 0; });
        if (need == have) return true;
      }
    }
  }
  return false;
}

bool IsRed(int suit) { return suit == 1 || suit == 4; }

}  // namespace

// The hand must hold exactly kSusunHand cards, front row first: the span has a fixed size and does
// not check it.
SusunRows JudgeRows(const std::vector<int>& hand) {
  const std::vector<susun::RowCard> records = RecordsOf(hand);
  const susun::RowVerdict verdict =
      susun::VerifyPokers(std::span<const susun::RowCard, kSusunHand>(records));
  SusunRows rows;
  for (int row = 0; row < kSusunRows; ++row) {
    rows.types[row] = static_cast<int>(verdict.types[row]);
    rows.results[row] = static_cast<int>(verdict.results[row]);
  }
  rows.isBust = !verdict.InOrder();
  return rows;
}

int CompareRow(const std::vector<int>& a, const std::vector<int>& b, int row) {
  return susun::CompareRows(RowOf(a, row), RowOf(b, row));
}

// What a won row brings on top of its one point. Four of a kind in the middle adds 7, so that row
// is worth 8; a pair of row and type that is not in the table adds nothing.
int RowBonus(int row, int type) {
  using enum susun::PokerType;
  static const std::map<std::pair<int, susun::PokerType>, int> kBonus = {
      {{0, ThreeKind}, 2},     {{1, FullHourse}, 1}, {{1, FourKind}, 7},
      {{1, StraightFlush}, 9}, {{2, FourKind}, 3},   {{2, StraightFlush}, 4},
  };
  const auto found = kBonus.find({row, static_cast<susun::PokerType>(type)});
  return found == kBonus.end() ? 0 : found->second;
}

// The first test that holds names the hand, so their order matters: four jacks, four queens, four
// kings and one more card are also three fours, but count as twelve royals.
int SpecialOf(const std::vector<int>& hand) {
  std::map<int, int> byRank, bySuit;
  for (const int card : hand) {
    ++byRank[RankOf(card)];
    ++bySuit[SuitOf(card)];
  }
  const auto ranksWith = [&](int least) {
    return std::ranges::count_if(byRank, [&](const auto& entry) { return entry.second >= least; });
  };
  const auto all = [&](auto test) { return std::ranges::all_of(hand, test); };
  if (std::ssize(byRank) == kSusunHand) return std::ssize(bySuit) == 1 ? kSuitedDragon : kDragon;
  if (std::ranges::count_if(hand, [](int card) { return RankOf(card) >= kLeastRoyal; }) >=
      kSusunHand - 1) {
    return kTwelveRoyals;
  }
  if (ranksWith(4) >= 3) return kThreeFours;
  if (all([](int card) { return RankOf(card) >= kBigFrom; })) return kAllBig;
  if (all([](int card) { return RankOf(card) <= kSmallTo; })) return kAllSmall;
  if (all([](int card) { return IsRed(SuitOf(card)); }) ||
      all([](int card) { return !IsRed(SuitOf(card)); })) {
    return kOneColour;
  }
  if (ranksWith(3) >= 4) return kFourThrees;
  int pairs = 0;
  // Four of a kind makes two pairs and three of a kind one, so ranks held 4, 3, 2, 2 and 2 times
  // also come to six.
  for (const auto& [rank, count] : byRank) pairs += count / 2;
  if (pairs == 6) return kSixPairs;
  if (HasThreeFlushes(bySuit)) return kThreeFlushes;
  return kNoSpecial;
}

// The table runs from the highest special down, so 12 reads its first entry, 108, and 1 its last,
// 5.
int SpecialPoints(int special) {
  if (special < 1 || special > kTopSpecial) return 0;
  return kSpecialPayouts[kTopSpecial - special];
}

std::vector<int> AsDealt(std::vector<int> hand) {
  std::ranges::sort(hand, [](int a, int b) {
    return std::pair(RankOf(a), SuitOf(a)) < std::pair(RankOf(b), SuitOf(b));
  });
  return hand;
}

// Tries each split of the hand into back, middle and front, and returns at most `count` layouts,
// best first, each of a different shape. A hand of the wrong size gives none.
std::vector<std::vector<int>> Arrangements(const std::vector<int>& hand, int count) {
  if (std::ssize(hand) != kSusunHand) return {};
  const auto cardsOf = [&](int mask) {
    std::vector<int> cards;
    for (int at = 0; at < kSusunHand; ++at) {
      if (mask & (1 << at)) cards.push_back(hand[at]);
    }
    return cards;
  };
  // Each row of three or five of the hand's places as a mask, with its type.
  std::vector<int> fives;
  std::vector<int> typeOf(1 << kSusunHand, 0);
  for (int mask = 0; mask < (1 << kSusunHand); ++mask) {
    const int size = std::popcount(static_cast<unsigned>(mask));
    if (size == kRowSize[2]) fives.push_back(mask);
    // Typed once for each mask, since the same five cards come up as a back and as a middle in
    // many splits.
    if (size == kRowSize[0] || size == kRowSize[2]) typeOf[mask] = TypeOf(cardsOf(mask));
  }
  // Of each shape of rows, the first arrangement in order found. Rows whose types rise need no
  // closer look; a shape whose rows of one type keep coming out of order is given up.
  constexpr int kTriesOfAShape = 24;
  std::map<std::tuple<int, int, int>, std::vector<int>> byShape;
  std::map<std::tuple<int, int, int>, int> tries;
  const int all = (1 << kSusunHand) - 1;
  for (const int back : fives) {
    std::vector<int> left;
    for (int at = 0; at < kSusunHand; ++at) {
      if (!(back & (1 << at))) left.push_back(1 << at);
    }
    for (int pick = 0; pick < (1 << left.size()); ++pick) {
      if (std::popcount(static_cast<unsigned>(pick)) != kRowSize[1]) continue;
      int middle = 0;
      for (std::size_t i = 0; i < left.size(); ++i) {
        if (pick & (1 << i)) middle |= left[i];
      }
      const int front = all & ~back & ~middle;
      const int b = typeOf[back], m = typeOf[middle], f = typeOf[front];
      if (m > b || f > m) continue;
      const std::tuple shape(b, m, f);
      if (byShape.contains(shape) || tries[shape] == kTriesOfAShape) continue;
      std::vector<int> arranged = cardsOf(front);
      for (const int card : cardsOf(middle)) arranged.push_back(card);
      for (const int card : cardsOf(back)) arranged.push_back(card);
      // Rows of equal type may still be out of order by their cards, so only those splits go
      // through the full check.
      if ((f < m && m < b) || !JudgeRows(arranged).isBust) {
        byShape.emplace(shape, std::move(arranged));
      } else {
        ++tries[shape];
      }
    }
  }
  std::vector<std::pair<std::tuple<int, int, int, int>, std::vector<int>>> ranked;
  for (auto& [shape, arranged] : byShape) {
    const auto [back, middle, front] = shape;
    // The sum of the types ranks first, then the back, the middle and the front. Two shapes never
    // share a key, so the order is settled.
    ranked.emplace_back(std::tuple(back + middle + front, back, middle, front),
                        std::move(arranged));
  }
  std::ranges::sort(ranked, std::greater{}, [](const auto& entry) { return entry.first; });
  std::vector<std::vector<int>> best;
  for (auto& [key, arranged] : ranked) {
    if (std::ssize(best) == count) break;
    best.push_back(std::move(arranged));
  }
  return best;
}

// Seats must be distinct and below kSeats, since the totals are kept by seat, while `out` follows
// the order of `players`.
std::vector<SusunPlayerOut> ScoreSusun(const std::vector<SusunPlayerIn>& players) {
  const int count = static_cast<int>(players.size());
  std::vector<SusunPlayerOut> out(count);
  std::array<int, kSeats> total{};
  // What each pair's rows won, seen from the first of the pair.
  std::vector<std::vector<int>> rowsWon(count, std::vector<int>(count));
  std::vector<std::vector<int>> rowWins(count, std::vector<int>(count));
  // Each move takes from one player what it gives to another, so the totals always sum to zero.
  const auto move = [&](int winner, int loser, int points) {
    out[winner].from[players[loser].seat] += points;
    out[loser].from[players[winner].seat] -= points;
    total[players[winner].seat] += points;
    total[players[loser].seat] -= points;
  };
  for (int i = 0; i < count; ++i) {
    out[i].seat = players[i].seat;
    out[i].special = players[i].special;
    if (players[i].special == kNoSpecial) out[i].rows = JudgeRows(players[i].hand);
  }
  const auto compares = [&](int i) { return players[i].special == kNoSpecial; };

  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) {
      if (!compares(a) || !compares(b)) continue;
      const bool aBust = out[a].rows.isBust, bBust = out[b].rows.isBust;
      for (int row = 0; row < kSusunRows; ++row) {
        int order = 0;
        // A bust hand loses all three rows to one in order. Between two bust hands the order stays
        // 0 and no points move.
        if (aBust != bBust) order = aBust ? -1 : 1;
        if (!aBust && !bBust) order = CompareRow(players[a].hand, players[b].hand, row);
        if (order == 0) continue;
        const int winner = order > 0 ? a : b, loser = order > 0 ? b : a;
        const int bonus = RowBonus(row, out[winner].rows.types[row]);
        out[winner].rowPoints[row] += 1;
        out[loser].rowPoints[row] -= 1;
        out[winner].rowBonus[row] += bonus;
        out[loser].rowBonus[row] -= bonus;
        rowsWon[winner][loser] += 1 + bonus;
        rowsWon[loser][winner] -= 1 + bonus;
        ++rowWins[winner][loser];
        move(winner, loser, 1 + bonus);
      }
    }
  }
  // Every shot is told before the all-shot.
  std::vector<bool> shootsAll(count);
  for (int a = 0; a < count; ++a) {
    if (!compares(a)) continue;
    int others = 0;
    for (int b = 0; b < count; ++b) {
      if (b == a || !compares(b)) continue;
      ++others;
      // A tied row is no win, so it prevents the shot. A shot pays the rows a second time: rows
      // worth 1, 8 and 1 moved 10 before, and now move 10 more.
      if (rowWins[a][b] != kSusunRows) continue;
      move(a, b, rowsWon[a][b]);
      out[a].shots.push_back({players[b].seat, total[players[a].seat], total[players[b].seat]});
    }
    // Needs at least two opponents who compare rows; players with a special hand are not counted.
    shootsAll[a] = others >= 2 && std::ssize(out[a].shots) == others;
  }
  for (int a = 0; a < count; ++a) {
    if (!shootsAll[a]) continue;
    for (int b = 0; b < count; ++b) {
      if (b == a || !compares(b)) continue;
      // The same rows are paid a third time, so the 10 points of a pair come to 30.
      move(a, b, rowsWon[a][b]);
      out[a].allShot.push_back({players[b].seat, total[players[a].seat], total[players[b].seat]});
    }
  }
  for (int a = 0; a < count; ++a) {
    const int worth = SpecialPoints(players[a].special);
    if (worth == 0) continue;
    for (int b = 0; b < count; ++b) {
      // Equal specials exchange nothing, and a better one takes its full worth, not the
      // difference. With hands worth 36, 10 and 0, the first gains 72, the second ends at -26 and
      // the third at -46.
      if (b == a || SpecialPoints(players[b].special) >= worth) continue;
      move(a, b, worth);
      out[a].specials.push_back({players[b].seat, total[players[a].seat], total[players[b].seat]});
    }
  }
  for (int i = 0; i < count; ++i) out[i].total = total[players[i].seat];
  return out;
}

}  // namespace meja::standin
