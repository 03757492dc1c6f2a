// The row check of a Susun hand: the hand type of each of the three rows, whether the rows grow no
// weaker from the front to the back, and which ranks make each row's hand. It is advisory: the
// server judges every arrangement, and the check neither blocks a submission nor moves a card.
// Pure, so that the table and the stand-in judge a hand alike.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace meja::susun {

// The row hand types, numbered as the server numbers them. `Fault` is never the type of a row; it
// is the result of a row that is out of order.
enum class PokerType {
  Fault = 0,
  Normal,
  OnePairs,
  TwoPairs,
  ThreeKind,
  Straight,
  Flush,
  FullHourse,
  FourKind,
  StraightFlush,
};

// One card as the check reads it: `value` is the rank (2 to 14, the ace 14), `color` the suit 1
// to 4.
struct RowCard {
  int value = 0;
  int color = 0;

  bool operator==(const RowCard&) const = default;
};

// A card code is the suit times 256 plus the rank.
constexpr RowCard RowCardOf(int code) { return {code % 256, code / 256}; }
// A card whose face is known: the check judges only such cards.
constexpr bool IsKnownCard(RowCard card) {
  return card.value >= 2 && card.value <= 14 && card.color >= 1 && card.color <= 4;
}

inline constexpr int kHandSize = 13;
inline constexpr int kRowCount = 3;

// The rows by their places in the hand: the front row of three, the middle and the back of five.
struct RowSpan {
  int first = 0;
  int size = 0;

  constexpr bool Holds(int index) const { return index >= first && index < first + size; }
};
inline constexpr std::array<RowSpan, kRowCount> kRows{{{0, 3}, {3, 5}, {8, 5}}};

// The row (0 front, 1 middle, 2 back) of a place of the hand, or -1 for a place outside it.
constexpr int RowOf(int index) {
  for (int row = 0; row < kRowCount; ++row) {
    if (kRows[row].Holds(index)) return row;
  }
  return -1;
}

struct RowVerdict {
  // Front, middle, back: each row's hand type (never `Fault`).
  std::array<PokerType, kRowCount> types{};
  // Each row's type, or `Fault` when an earlier row is stronger than a later one.
  std::array<PokerType, kRowCount> results{};
  // The ranks of each row whose cards make its hand.
  std::array<std::vector<int>, kRowCount> marks;

  bool InOrder() const {
    for (PokerType result : results) {
      if (result == PokerType::Fault) return false;
    }
    return true;
  }
};

// Judges thirteen cards in the order of their places. Equal rows are in order.
RowVerdict VerifyPokers(std::span<const RowCard, kHandSize> cards);

// One row of three or five cards (a front row of three judged as the front row is), for telling the
// same row of two hands apart. Nothing else may be given.
PokerType RowTypeOf(std::span<const RowCard> row);
// 1 when the first row is the stronger, -1 when the second is, 0 when they are equal; a higher type
// always wins.
int CompareRows(std::span<const RowCard> first, std::span<const RowCard> second);

// The text keys of a row type 0 to 9 and of a special hand 1 to 12 or 999; empty for any other
// number, which the caller shows as an empty text.
std::string_view GetStackName(int type);
inline std::string_view GetStackName(PokerType type) {
  return GetStackName(static_cast<int>(type));
}
std::string_view GetSpecialName(int special);

}  // namespace meja::susun
