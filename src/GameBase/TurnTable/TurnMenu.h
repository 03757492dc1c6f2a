// The menu of a turn table: the feedback entry, the sound switch, the room activity's button and
// the fruit slot's bar; the player goes at once, and one guard of 1.5 s serves his leaving,
// standing up and changing table alike. A game gives the rest.
#pragma once

#include "GameBase/MenuControl.h"

namespace meja {

constexpr MenuRules TurnMenuRules(MenuRules rules) {
  rules.hasFeedback = true;
  rules.hasSoundSwitch = true;
  rules.hasRoomActivity = true;
  rules.hasMiniSlot = true;
  rules.asksBeforeLeaving = false;
  rules.debounceSeconds = 1.5;
  return rules;
}

}  // namespace meja
