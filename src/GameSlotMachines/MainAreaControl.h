// The five reels of the slot room: their start, their stop on the server's cells with the hot roll,
// the pulses of wilds and winning cells, the five of a kind, the cells that stick during free spins
// and their collection, and the last win's label.
#pragma once

#include <array>
#include <vector>

#include "GameBase/TableControl.h"
#include "GameSlotMachines/ReelRules.h"
#include "GameSlotMachines/SpinResult.h"
#include "Host/Scene/ReelPanel.h"

namespace meja::slot {

class MainAreaControl : public TableControl {
 public:
  // Seconds of the reels' show, each after the step before it.
  static constexpr double kColumnStartSeconds = 0.2;
  static constexpr double kWildSeconds = 1.2;
  static constexpr double kHitLineSeconds = 1.5;
  static constexpr double kGrowSeconds = 0.3;
  static constexpr double kFlySeconds = 0.5;
  static constexpr double kCountSeconds = 0.3;
  static constexpr double kCollectRestSeconds = 0.5;
  static constexpr double kGrownScale = 1.2;
  // A random coin before the first result carries 1 to 999 times this.
  static constexpr int64_t kRandomCoinUnit = 1'000'000;
  static constexpr int kMostRandomCoins = 999;
  // Gold coins and jackpot symbols stand above the other cells.
  static constexpr int kGoldDepth = 3;
  static constexpr int kSymbolDepth = 1;

  MainAreaControl(TableCtrl& table, Node layer);

  // The reels of a new result; the sticky cells go only with `clearSticky`.
  void Reset(bool clearSticky);
  // Starts the columns one after another, in the free-spin mode of this moment.
  Task PlayScrollAnim(bool freeSpin);
  // Stops the columns on the cells, with a hot roll where the cells call for one.
  Task StopAnimAndUpdateData(std::vector<SlotCell> cells, std::vector<HitLine> lines);
  // Whether a line of the last stop is a five of a kind.
  bool HasFiveHit() const { return fiveHit_; }
  Task PlayWildAnim();
  // The winning cells line by line: once, or over and over until the next result.
  Task PlayHitItemAnim(bool once);
  // Sticks the last stop's gold coins and jackpot symbols.
  void UpdateFreeSpinView();
  // Gathers the stuck cells' gold into the last win.
  Task PlayFreeSpinResultAnim();
  void SetLastWinMoney(int64_t from, int64_t to, double seconds);

  // What the reels hold now, by cell index - 1: random until the first result.
  const ReelGrid& Cells() const { return current_; }
  ReelPanel& reels() { return reels_; }

 private:
  struct GoldCell {
    int symbol = 0;
    int64_t value = 0;
    int cell = 0;  // Its index, from 1.
  };

  void DrawItem(int column, Node item, int wrapIndex, int phase);
  void Draw(Node item, SlotCell cell, bool isSharp) const;
  SlotCell RandomCell() const;
  // The symbol of a visible cell, by its index from 1.
  Node Symbol(int cell) const;
  void Pulse(int cell) const;
  void StartHotRoll(int column);
  bool IsStopping() const;

  Node layer_;
  ReelPanel reels_;
  std::array<Node, kCells> sticky_;
  Node mask_;
  Node hotRoll_;
  Node flyGold_;
  Node lastWin_;
  Scope counting_{scope()};

  ReelGrid current_{};
  std::vector<int> wilds_;
  std::vector<GoldCell> golds_;
  std::vector<std::vector<int>> hitCells_;  // Of each hit line, in the server's order.
  bool fiveHit_ = false;
  bool freeSpin_ = false;  // As the reels started.
};

}  // namespace meja::slot
