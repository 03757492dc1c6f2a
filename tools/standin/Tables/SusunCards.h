// The stand-in's rules for Susun hands. A hand is thirteen card codes in row order: the front row
// of three, the middle row of five and the back row of five. The rows are judged by the client's
// own row check, so what the arrangement panel tells the player is what the table scores.
//
// Each pair of players compares row by row: a row won is worth a point, and a strong row more
// (RowBonus); a player whose rows are out of order busts and loses every row to a player who did
// not. Beating one player in all three rows shoots him, which doubles what the rows won from him;
// shooting every other player, two at least, is the all-shot and doubles it once more. A special
// hand is not compared row by row: it wins its points from every player who has none, and from a
// special hand worth less.
#pragma once

#include <array>
#include <vector>

#include "standin/Tables/RemiCards.h"

namespace meja::standin {

inline constexpr int kSusunHand = 13;
inline constexpr int kSusunRows = 3;
inline constexpr std::array<int, kSusunRows> kRowStart{0, 3, 8};
inline constexpr std::array<int, kSusunRows> kRowSize{3, 5, 5};

// The special hands that the stand-in knows, by the numbers the client names them by.
enum SusunSpecial {
  kNoSpecial = 0,
  kThreeFlushes = 1,
  kSixPairs = 3,
  kFourThrees = 4,
  kOneColour = 5,
  kAllSmall = 6,
  kAllBig = 7,
  kThreeFours = 8,
  kTwelveRoyals = 10,
  kDragon = 11,
  kSuitedDragon = 12,
};

struct SusunRows {
  std::array<int, kSusunRows> types{};    // 1 to 9.
  std::array<int, kSusunRows> results{};  // The type, or 0 for a row out of order.
  bool isBust = false;
};
SusunRows JudgeRows(const std::vector<int>& hand);
// 1 when the row of `a` is stronger than that of `b`, -1 when it is weaker, 0 when they are equal.
int CompareRow(const std::vector<int>& a, const std::vector<int>& b, int row);
// What a row of this type wins beyond its point.
int RowBonus(int row, int type);

// The best special hand of the thirteen, or kNoSpecial.
int SpecialOf(const std::vector<int>& hand);
// What it wins from each player.
int SpecialPoints(int special);

// Up to `count` arrangements of the hand whose rows are in order, each with other row types, the
// strongest first. A hand that has none (there is always one) answers an empty list.
std::vector<std::vector<int>> Arrangements(const std::vector<int>& hand, int count);
// How the hand is dealt: by rank, the lowest first.
std::vector<int> AsDealt(std::vector<int> hand);

// One change of a running total, as the show tells it: `seat`'s total becomes `seatTotal` and the
// scorer's `scorerTotal`.
struct SusunScoreChange {
  int seat = 0;
  int scorerTotal = 0;
  int seatTotal = 0;
};

struct SusunPlayerIn {
  int seat = 0;
  std::vector<int> hand;
  int special = kNoSpecial;
};

struct SusunPlayerOut {
  int seat = 0;
  int special = kNoSpecial;
  SusunRows rows;
  std::array<int, kSusunRows> rowPoints{};  // Of the rows themselves.
  std::array<int, kSusunRows> rowBonus{};
  std::vector<SusunScoreChange> shots, allShot, specials;
  int total = 0;              // All that the player won, or lost below 0.
  std::array<int, 4> from{};  // Of it, from each seat.
};

// The players in seat order; the scoring runs in the order of the show: the rows, then the shots
// and the all-shot, then the special hands, each by seat.
std::vector<SusunPlayerOut> ScoreSusun(const std::vector<SusunPlayerIn>& players);

}  // namespace meja::standin
