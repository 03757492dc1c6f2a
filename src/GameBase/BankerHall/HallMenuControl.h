// The banker hall's menu bar: the table menu without a pay button, with the history, the banker
// button and the hit-pool counter, and the rules that the banker state puts on leaving, standing up
// and changing tables.
#pragma once

#include "GameBase/MenuControl.h"

namespace meja {

// As the server sends it.
enum class BankerState { None = 0, MayApply = 1, Banking = 2, Queued = 3 };

// What the bar's buttons open. They belong to the hall's other controls.
struct HallMenuActions {
  std::function<void()> openHistory;
  std::function<void(int bankerState)> openBankerQueue;
  std::function<void(int tab)> openRules;  // Tab 1 is the first.
};

class HallMenuControl : public MenuControl {
 public:
  // `hasBets` tells whether the player has a bet on the table in this hand.
  HallMenuControl(TableCtrl& table, Node layer, MenuRules rules, int hitPoolTab, bool counterClicks,
                  std::function<bool()> hasBets);

  // Set once the controls that they open exist, each by its own control: an action left empty
  // keeps the one set before.
  void SetActions(HallMenuActions actions);
  // A value outside 0 to 3 is kept, and changes nothing on the screen.
  void SetBankerState(int state);
  int bankerState() const { return bankerState_; }
  // Where the hit pool's counter goes.
  Node hitPool() const { return hitPool_; }

 private:
  void ConfirmDeparture(Departure departure, std::function<void()> go) override;
  void OpenRules() override;

  std::function<bool()> hasBets_;
  HallMenuActions actions_;
  Node banker_;
  Node bankerLabel_;
  Node hitPool_;
  int bankerState_ = 0;
};

}  // namespace meja
