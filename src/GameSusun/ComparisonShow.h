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
class SeatBanners;

// What the show drives.
struct ShowParts {
  PokerControl& poker;
  SeatControl& seats;
  SeatBanners& banners;
  EffectControl& effects;
  ChipsControl& chips;
  // The arrangement panel closes without submitting.
  std::function<void()> closePanel;
  // The game-over banner shows or hides, at a step's rate.
  std::function<void(bool shown, double rate)> overBanner;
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

  // Stops a show that still runs, then plays this one.
  void Play(SusunResult result);
  // The show stops where it stands; a sync or a game start clears the table after it.
  void Stop();
  bool IsRunning() const { return !show_.IsEmpty(); }

 private:
  Task Show(SusunResult result);
  Task PlayBustEffect(SusunResult result, double rate);
  Task PlayCompareStack(SusunResult result, std::array<double, kRowCount> rates);
  // Row 1 to 3: the hands that open it, or close it.
  int StartCompareStack(const SusunResult& result, int row, double rate);
  int EndCompareStack(const SusunResult& result, int row, double rate);
  Task PlayShootEffect(SusunResult result, double rate);
  Task DoShootEffect(int seatId, std::vector<ScoreEntry> shots, double rate);
  Task PlaySpecialHandPoker(SusunResult result, double rate);
  void UpdateScores(int seatId, const std::vector<ScoreEntry>& scores);
  // Whether the seat at a screen place plays this game, and has no special hand.
  bool ComparesRows(const SusunResult& result, int place) const;
  bool IsPlaying(int place) const;
  std::optional<int> PlaceOf(int seatId) const;
  void ClearTable();

  ShowParts parts_;
  Scope show_{scope()};
};

}  // namespace meja::susun
