// A dice game's menu bar: the table's leave button, or the hall's list with leave, stand up,
// feedback and the sound switch, and the hall's record button. Leaving asks first while the player
// has a bet in the round; standing up never asks.
#pragma once

#include "GameBase/MenuControl.h"

namespace meja::dice {

class DiceMenuControl : public MenuControl {
 public:
  // `hasBets` tells whether the player has a bet on the table in this round.
  DiceMenuControl(TableCtrl& table, Node layer, MenuRules rules, bool hasListMenu,
                  std::function<bool()> hasBets);

  // Set once the history exists.
  void SetOpenHistory(std::function<void()> openHistory) { openHistory_ = std::move(openHistory); }

 private:
  void ConfirmDeparture(Departure departure, std::function<void()> go) override;

  std::function<bool()> hasBets_;
  std::function<void()> openHistory_;
};

}  // namespace meja::dice
