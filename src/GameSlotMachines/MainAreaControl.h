// The five reels of the slot room: their start, their stop on the server's cells with the hot roll,
// the pulses of wilds and winning cells, the five of a kind, the cells that stick during free spins
// and their collection, and the last win's label.
#pragma once

#include <vector>

#include "GameBase/TableControl.h"
#include "GameSlotMachines/SpinResult.h"

namespace meja::slot {

class MainAreaControl : public TableControl {
 public:
  MainAreaControl(TableCtrl& table, Node layer);

  // The reels of a new result; the sticky cells go only with `clearSticky`.
  void Reset(bool clearSticky);
  // Starts the columns one after another, in the free-spin mode of this moment.
  Task PlayScrollAnim(bool freeSpin);
  // Stops the columns on the cells, with a hot roll where the lines call for one.
  Task StopAnimAndUpdateData(std::vector<SlotCell> cells, std::vector<HitLine> lines);
  // Whether a line of the last stop is a five of a kind.
  bool HasFiveHit() const;
  Task PlayWildAnim();
  // The winning cells line by line: once, or over and over until the next result.
  Task PlayHitItemAnim(bool once);
  // Sticks the last stop's gold coins and jackpot symbols.
  void UpdateFreeSpinView();
  // Gathers the stuck cells' gold into the last win.
  Task PlayFreeSpinResultAnim();
  void SetLastWinMoney(int64_t from, int64_t to, double seconds);

 private:
  Node layer_;
};

}  // namespace meja::slot
