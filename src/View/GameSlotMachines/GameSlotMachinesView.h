// The layers of the slot room's scene, each the root of one control.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::slot {

struct GameSlotMachinesView {
  static constexpr auto kPrefab = "GameSlotMachinesView";
  Node root;
  Node menuLayer = root.Child("MenuLayer");
  Node seatsLayer = root.Child("SeatsLayer");
  Node linesLayer = root.Child("LinesLayer");
  Node operateLayer = root.Child("OperateLayer");
  Node jackpotLayer = root.Child("JackpotLayer");
  Node mainAreaLayer = root.Child("MainAreaLayer");
  Node propLayer = root.Child("PropLayer");
  Node effectLayer = root.Child("EffectLayer");
};

}  // namespace meja::slot
