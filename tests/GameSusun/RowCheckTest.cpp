// The row check: each row's hand, the order of the rows and the ranks that make each hand.
#include "GameSusun/RowCheck.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace meja::susun {
namespace {

// Cards written as a rank (2-9, T, J, Q, K, A) and a suit digit: "A3" is the ace of suit 3.
std::vector<RowCard> Cards(const std::string& text) {
  std::vector<RowCard> cards;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    // The index in this string plus 2 is the rank: '2' stands at 0 and gives 2, 'T' at 8 gives 10,
    // 'A' at 12 gives 14. The order of the characters therefore matters; "A3" becomes {14, 3}.
    const std::string ranks = "23456789TJQKA";
    cards.push_back({static_cast<int>(ranks.find(word[0])) + 2, word[1] - '0'});
  }
  return cards;
}

using Types = std::array<int, 3>;
using Marks = std::array<std::vector<int>, 3>;

struct RowCase {
  const char* what;
  const char* hand;  // The front, middle and back rows apart by bars.
  Types types;
  // A row in order repeats its type here, and a wrong one has 0. Every pair of rows counts, not
  // just neighbours: with types {4, 5, 3} the front is below the middle but above the back, so all
  // three are 0. With {2, 6, 5} only the middle and back clash, which leaves {2, 0, 0}.
  Types results;
  // Only the ranks that form the hand, each once and ascending; kickers stay out. Nines and sevens
  // with a king give {7, 9}, and a high card gives its top rank alone.
  Marks marks;
};

// The same numbers that Cards gives these letters. The ace stays 14 in an ace-low straight too, so
// the marks of that row end with it.
constexpr int J = 11, Q = 12, K = 13, A = 14;

// clang-format off
const RowCase kCases[] = {
    {"a pair, two pairs and a flush in order",
     "A1 A2 53 | K1 K3 91 94 22 | 32 72 T2 J2 Q2", {2, 3, 6}, {2, 3, 6}, {{{A}, {9, K}, {3, 7, 10, J, Q}}}},
    {"three of a kind in front over a straight over two pairs: all wrong",
     "Q1 Q2 Q3 | 21 32 43 54 61 | 92 93 72 73 K4", {4, 5, 3}, {0, 0, 0}, {{{Q}, {2, 3, 4, 5, 6}, {7, 9}}}},
    {"a three of a kind in front over two pairs in the middle",
     "Q1 Q2 Q3 | 21 22 33 34 41 | 52 62 72 82 T2", {4, 3, 6}, {0, 0, 6}, {{{Q}, {2, 3}, {5, 6, 7, 8, 10}}}},
    {"a wrong middle and back leave a weaker front in order",
     "21 22 K3 | 31 61 81 T1 Q1 | 42 53 64 72 83", {2, 6, 5}, {2, 0, 0}, {{{2}, {3, 6, 8, 10, Q}, {4, 5, 6, 7, 8}}}},
    {"equal pairs in front and middle: the front's kicker beats the middle's",
     "71 72 K1 | 73 74 42 33 24 | A1 A2 A3 81 82", {2, 2, 7}, {0, 0, 7}, {{{7}, {7}, {8, A}}}},
    {"equal pairs in front and middle: the middle's kicker wins",
     "K1 K2 21 | K3 K4 42 33 24 | A1 A2 A3 81 82", {2, 2, 7}, {2, 2, 7}, {{{K}, {K}, {8, A}}}},
    {"a front high card that ties the middle's top three loses to its fourth",
     "A1 K2 Q3 | A2 K3 Q4 51 42 | 23 63 83 93 J3", {1, 1, 6}, {1, 1, 6}, {{{A}, {A}, {2, 6, 8, 9, J}}}},
    {"three suited, consecutive cards in front are a high card",
     "41 51 61 | 71 72 K3 34 23 | 91 92 93 K4 K1", {1, 2, 7}, {1, 2, 7}, {{{6}, {7}, {9, K}}}},
    {"the ace-low straight is below every other straight",
     "21 32 43 | A1 22 33 44 51 | 23 34 42 53 64", {1, 5, 5}, {1, 5, 5}, {{{4}, {2, 3, 4, 5, A}, {2, 3, 4, 5, 6}}}},
    {"the ace-high straight over the ace-low one: middle and back wrong",
     "21 32 43 | T1 J2 Q3 K4 A1 | A2 23 34 42 51", {1, 5, 5}, {1, 0, 0}, {{{4}, {10, J, Q, K, A}, {2, 3, 4, 5, A}}}},
    {"king, ace, two, three, four is a high card",
     "21 32 53 | K1 A2 33 44 24 | T1 J2 Q3 K4 A1", {1, 1, 5}, {1, 1, 5}, {{{5}, {A}, {10, J, Q, K, A}}}},
    {"four of a kind below a suited ace-low straight",
     "K1 K2 Q3 | 91 92 93 94 22 | A3 23 33 43 53", {2, 8, 9}, {2, 8, 9}, {{{K}, {9}, {2, 3, 4, 5, A}}}},
    {"equal two pairs in middle and back are in order",
     "21 33 64 | 81 82 41 42 J1 | 83 84 43 44 J2", {1, 3, 3}, {1, 3, 3}, {{{6}, {4, 8}, {4, 8}}}},
    {"the same two pairs go by the fifth card",
     "21 33 64 | 81 82 41 42 K1 | 83 84 43 44 J2", {1, 3, 3}, {1, 0, 0}, {{{6}, {4, 8}, {4, 8}}}},
    {"full houses go by their threes alone",
     "21 33 64 | 81 82 83 22 24 | 71 72 73 A1 A2", {1, 7, 7}, {1, 0, 0}, {{{6}, {2, 8}, {7, A}}}},
    {"one pair compares all three other cards",
     "21 33 64 | 91 92 A1 51 42 | 93 94 K1 Q1 J2", {1, 2, 2}, {1, 0, 0}, {{{6}, {9}, {9}}}},
    {"flushes go card by card from the highest",
     "21 33 64 | A1 K1 91 51 31 | A2 K2 92 52 22", {1, 6, 6}, {1, 0, 0}, {{{6}, {3, 5, 9, K, A}, {2, 5, 9, K, A}}}},
};
// clang-format on

TEST(SusunRowCheck, NamesEachRowJudgesTheirOrderAndMarksTheirHands) {
  for (const RowCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::vector<RowCard> hand = Cards(c.hand);
    // A span of fixed extent must be built from exactly that many elements, so a mistyped hand has
    // to stop the test here, before the next line.
    ASSERT_EQ(hand.size(), size_t{kHandSize});
    const RowVerdict verdict = VerifyPokers(std::span<const RowCard, kHandSize>(hand));
    Types types{};
    Types results{};
    for (size_t row = 0; row < 3; ++row) {
      types[row] = static_cast<int>(verdict.types[row]);
      results[row] = static_cast<int>(verdict.results[row]);
    }
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(verdict.marks, c.marks);
    // No type in the table is 0, so one zeroed row is enough to make the two arrays differ.
    EXPECT_EQ(verdict.InOrder(), c.results == c.types);
  }
}

TEST(SusunRowCheck, ComparesTheSameRowOfTwoHands) {
  // The two rows may differ in length. A1 K2 Q3 ties the first three cards of A2 K3 Q4 51 42 and
  // loses because the longer row still has cards to count.
  const struct {
    const char* first;
    const char* second;
    int type;  // Of the first.
    // 1 when the first row is higher, -1 when the second is, 0 when they tie.
    int answer;
  } cases[] = {
      {"21 32 43", "51 62 73", 1, -1},              // three in a row are no straight
      {"A1 A2 53", "A3 A4 42", 2, 1},               // the kicker
      {"Q1 Q2 Q3", "21 22 33 34 41", 4, 1},         // a front three over five-card two pairs
      {"A1 K2 Q3", "A2 K3 Q4 51 42", 1, -1},        // the fillers lose
      {"A1 22 33 44 51", "23 34 42 53 64", 5, -1},  // the ace-low straight
      {"A3 23 33 43 53", "91 92 93 94 22", 9, 1},   // a higher type wins
      {"81 82 41 42 J1", "83 84 43 44 J2", 3, 0},   // equal
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " against " + c.second);
    EXPECT_EQ(static_cast<int>(RowTypeOf(Cards(c.first))), c.type);
    EXPECT_EQ(CompareRows(Cards(c.first), Cards(c.second)), c.answer);
    // Swapping the arguments must flip the sign, and a tie must stay 0 both ways.
    EXPECT_EQ(CompareRows(Cards(c.second), Cards(c.first)), -c.answer);
  }
}

TEST(SusunRowCheck, ReadsCardCodesAndPlacesRows) {
  // A code is suit * 256 + rank: 782 = 3 * 256 + 14, 258 = 1 * 256 + 2, 525 = 2 * 256 + 13.
  EXPECT_EQ(RowCardOf(782), (RowCard{14, 3}));
  EXPECT_EQ(RowCardOf(258), (RowCard{2, 1}));
  EXPECT_EQ(RowCardOf(525), (RowCard{13, 2}));
  // Indexes count from 0: 0-2 are the front, 3-7 the middle, 8-12 the back. Both edges of each row
  // are here, and an index just outside the hand gives -1.
  const std::pair<int, int> places[] = {{-1, -1}, {0, 0}, {2, 0},  {3, 1},
                                        {7, 1},   {8, 2}, {12, 2}, {13, -1}};
  for (const auto& [index, row] : places) EXPECT_EQ(RowOf(index), row) << index;
}

TEST(SusunRowCheck, NamesRowTypesAndSpecialHandsAndNothingElse) {
  const std::pair<int, std::string_view> rowNames[] = {{0, "13张爆牌"}, {1, "高牌"}, {8, "铁支"},
                                                       {9, "同花顺"},   {10, ""},    {-1, ""}};
  for (const auto& [type, name] : rowNames) EXPECT_EQ(GetStackName(type), name) << type;
  EXPECT_EQ(GetStackName(PokerType::FullHourse), "葫芦");
  const std::pair<int, std::string_view> specialNames[] = {
      {1, "三同花"}, {8, "三分天下"}, {12, "至尊清龙"}, {999, "特殊牌型"},
      {0, ""},       {13, ""},        {998, ""}};
  for (const auto& [special, name] : specialNames)
    EXPECT_EQ(GetSpecialName(special), name) << special;
}

}  // namespace
}  // namespace meja::susun
