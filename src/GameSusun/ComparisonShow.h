// The end of a Susun game, from the game-over push to the cleared table: the game-over banner, the
// busted hands, the three rows compared in turn, the shots and the all-shot, the special hands,
// and the chips. One task with named times; each step's times are scaled by its rate, so that a
// player who comes in during the show sees the steps that the server has passed hurry by.
#pragma once

#include <functional>

#include "GameBase/TableControl.h"
#include "GameSusun/ShowRates.h"
#include "GameSusun/SusunResult.h"

namespace meja {
class ChipsControl;
class SeatControl;
}  // namespace meja

namespace meja::susun {

class EffectControl;
class PokerControl;
class PokerHand;
class SeatBanners;

// What the show drives.
struct ShowParts {
  PokerControl& poker;
  SeatControl& seats;
  SeatBanners& banners;
  EffectControl& effects;
  ChipsControl& chips;
  // The arrangement panel closes without submitting.
  std::function<void()> closePanel = {};
  // The game-over banner shows or hides, at a step's rate.
  std::function<void(bool shown, double rate)> overBanner = {};
};

class ComparisonShow final : public TableControl {
 public:
  // Seconds, each after the step before it, at full rate.
  static constexpr double kPanelClosedFor = 0.5;
  static constexpr double kOverBannerFor = 1;
  static constexpr double kBustFor = 2.5;
  static constexpr double kRowOpenFor = 2;
  static constexpr double kRowClosedFor = 1;
  static constexpr double kShotFor = 2;
  static constexpr double kAllShotFor = 3.5;
  static constexpr double kBeforeSpecials = 1;
  static constexpr double kSpecialOpenFor = 0.5;
  static constexpr double kSpecialBannerFor = 4.2;
  static constexpr double kSpecialScoredFor = 0.5;
  static constexpr double kBeforeScoresHide = 1;
  static constexpr double kClearedAfter = 2;

  ComparisonShow(TableCtrl& table, ShowParts parts);

  // The whole show, for the controller's settlement task: stopping that stops the show where it
  // stands, and the table's next sync or start clears what it left.
  Task Show(SusunResult result, ShowRates rates);

 private:
  Task PlayBustEffect(double rate);
  Task PlayCompareStack(std::array<double, kRowCount> rates);
  // Row 1 to 3: how many hands open it, or close it.
  int StartCompareStack(int row, double rate);
  int EndCompareStack(int row, double rate);
  Task PlayShootEffect(double rate);
  Task DoShootEffect(int seatId, std::vector<ScoreEntry> shots, double rate);
  Task PlaySpecialHandPoker(double rate);
  void UpdateScores(int seatId, const std::vector<ScoreEntry>& scores);
  // The hand at the screen place of a server seat, if the seat has one.
  PokerHand* HandAt(int seatId) const;
  // Whether the hand's seat plays this game and the hand is no special hand.
  bool ComparesRows(const PokerHand& hand) const;
  void ClearTable();

  ShowParts parts_;
};

}  // namespace meja::susun
