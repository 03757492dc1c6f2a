#include "GameSusun/RowCheck.h"

#include <algorithm>

namespace meja::susun {
namespace {

// Five cards sorted by rank, lowest first.
using Five = std::array<RowCard, 5>;

// The front row is judged as five cards: two fillers below every rank, unlike each other and of no
// suit, so that its three real cards can only be a high card, a pair or three of a kind, and so
// that they lose to any five-card row that they tie.
constexpr RowCard kLowFiller{-3, 0};
constexpr RowCard kHighFiller{-1, 0};

int Rank(const Five& row, int index) { return row[static_cast<size_t>(index)].value; }

bool IsAceLow(const Five& row) {
  return Rank(row, 0) == 2 && Rank(row, 1) == 3 && Rank(row, 2) == 4 && Rank(row, 3) == 5 &&
         Rank(row, 4) == 14;
}

bool IsStraight(const Five& row) {
  for (int i = 1; i < 5; ++i) {
    if (Rank(row, i) != Rank(row, i - 1) + 1) return IsAceLow(row);
  }
  return true;
}

bool IsFlush(const Five& row) {
  return std::all_of(row.begin(), row.end(),
                     [&](const RowCard& card) { return card.color == row[0].color; });
}

bool Same(const Five& row, int first, int last) { return Rank(row, first) == Rank(row, last); }

std::vector<int> AllRanks(const Five& row) {
  std::vector<int> ranks;
  for (const RowCard& card : row) ranks.push_back(card.value);
  return ranks;
}

// Sorts the row and names its type and the ranks that make it.
PokerType Classify(Five& row, std::vector<int>& marks) {
  std::sort(row.begin(), row.end(),
            [](const RowCard& a, const RowCard& b) { return a.value < b.value; });
  const bool straight = IsStraight(row);
  const bool flush = IsFlush(row);
  if (straight && flush) {
    marks = AllRanks(row);
    return PokerType::StraightFlush;
  }
  if (Same(row, 0, 3) || Same(row, 1, 4)) {
    marks = {Rank(row, 1)};
    return PokerType::FourKind;
  }
  if ((Same(row, 0, 2) && Same(row, 3, 4)) || (Same(row, 0, 1) && Same(row, 2, 4))) {
    marks = {Rank(row, 0), Rank(row, 4)};
    return PokerType::FullHourse;
  }
  if (flush) {
    marks = AllRanks(row);
    return PokerType::Flush;
  }
  if (straight) {
    marks = AllRanks(row);
    return PokerType::Straight;
  }
  if (Same(row, 0, 2) || Same(row, 1, 3) || Same(row, 2, 4)) {
    marks = {Rank(row, 2)};
    return PokerType::ThreeKind;
  }
  std::vector<int> pairs;
  for (int i = 0; i < 4; ++i) {
    if (Same(row, i, i + 1)) pairs.push_back(Rank(row, i++));
  }
  if (pairs.size() == 2) {
    marks = pairs;
    return PokerType::TwoPairs;
  }
  if (pairs.size() == 1) {
    marks = pairs;
    return PokerType::OnePairs;
  }
  marks = {Rank(row, 4)};
  return PokerType::Normal;
}

// What two rows of one type are compared by, the most telling first: the groups of equal ranks,
// larger groups first and higher ranks first among groups of one size. A three, a four and a full
// house are told by the three or the four alone; an ace-low straight by its five.
std::vector<int> StrengthOf(const Five& row, PokerType type) {
  if (type == PokerType::ThreeKind || type == PokerType::FullHourse) return {Rank(row, 2)};
  if (type == PokerType::FourKind) return {Rank(row, 1)};
  if ((type == PokerType::Straight || type == PokerType::StraightFlush) && IsAceLow(row))
    return {5};
  std::vector<std::pair<int, int>> groups;  // Size and rank, from the highest rank down.
  for (int i = 4; i >= 0; --i) {
    if (!groups.empty() && groups.back().second == Rank(row, i)) {
      ++groups.back().first;
    } else {
      groups.push_back({1, Rank(row, i)});
    }
  }
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<int> strength;
  for (const auto& group : groups) strength.push_back(group.second);
  return strength;
}

// 1 when the first row is the stronger, -1 when the second is, 0 when they are equal.
int Compare(const Five& first, const Five& second, PokerType type) {
  const std::vector<int> a = StrengthOf(first, type);
  const std::vector<int> b = StrengthOf(second, type);
  return a > b ? 1 : a < b ? -1 : 0;
}

// Whether the earlier row is stronger than the later one.
bool Outranks(const Five& earlier, PokerType earlierType, const Five& later, PokerType laterType) {
  if (laterType != earlierType) return laterType < earlierType;
  return Compare(earlier, later, earlierType) > 0;
}

// A row of three takes the fillers before its cards.
Five ScratchOf(std::span<const RowCard> cards) {
  Five row{kLowFiller, kHighFiller};
  const size_t first = cards.size() < 5 ? 5 - cards.size() : 0;
  for (size_t i = first; i < 5 && i - first < cards.size(); ++i) row[i] = cards[i - first];
  return row;
}

}  // namespace

PokerType RowTypeOf(std::span<const RowCard> row) {
  Five scratch = ScratchOf(row);
  std::vector<int> marks;
  return Classify(scratch, marks);
}

int CompareRows(std::span<const RowCard> first, std::span<const RowCard> second) {
  Five a = ScratchOf(first);
  Five b = ScratchOf(second);
  std::vector<int> marks;
  const PokerType typeA = Classify(a, marks);
  const PokerType typeB = Classify(b, marks);
  if (typeA != typeB) return typeA > typeB ? 1 : -1;
  return Compare(a, b, typeA);
}

RowVerdict VerifyPokers(std::span<const RowCard, kHandSize> cards) {
  std::array<Five, kRowCount> rows{};
  for (size_t row = 0; row < kRowCount; ++row) {
    const RowSpan span = kRows[row];
    rows[row] =
        ScratchOf(cards.subspan(static_cast<size_t>(span.first), static_cast<size_t>(span.size)));
  }
  RowVerdict verdict;
  for (size_t row = 0; row < kRowCount; ++row) {
    verdict.types[row] = Classify(rows[row], verdict.marks[row]);
  }
  verdict.results = verdict.types;
  const auto fault = [&](std::initializer_list<size_t> wrong) {
    for (size_t row : wrong) verdict.results[row] = PokerType::Fault;
  };
  const auto& t = verdict.types;
  if (Outranks(rows[0], t[0], rows[1], t[1])) fault({0, 1});
  if (Outranks(rows[1], t[1], rows[2], t[2])) fault({1, 2});
  if (Outranks(rows[0], t[0], rows[2], t[2])) fault({0, 1, 2});
  return verdict;
}

std::string_view GetStackName(int type) {
  static constexpr std::array<std::string_view, 10> kNames{
      "13张爆牌", "高牌", "一对", "两对", "三条", "顺子", "同花", "葫芦", "铁支", "同花顺",
  };
  return type >= 0 && type < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(type)]
                                                             : std::string_view{};
}

std::string_view GetSpecialName(int special) {
  static constexpr std::array<std::string_view, 12> kNames{
      "三同花", "三顺子",   "六对半",   "四个三条", "清一色", "全小",
      "全大",   "三分天下", "三同花顺", "十二皇族", "一条龙", "至尊清龙",
  };
  if (special == 999) return "特殊牌型";
  return special >= 1 && special <= static_cast<int>(kNames.size())
             ? kNames[static_cast<size_t>(special - 1)]
             : std::string_view{};
}

}  // namespace meja::susun
