// The layers of the Remi scene, each the root of one control.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::remi {

struct GameRemiView {
  static constexpr auto kPrefab = "GameRemiView";
  Node root;
  Node menuLayer = root.Child("MenuLayer");
  Node roomLayer = root.Child("RoomLayer");
  Node propLayer = root.Child("PropLayer");
  Node pokerLayer = root.Child("PokerLayer");
  Node operateLayer = root.Child("OperateLayer");
  Node seatsLayer = root.Child("SeatsLayer");
  Node chipsLayer = root.Child("ChipsLayer");
  Node guideLayer = root.Child("GuideLayer");
};

}  // namespace meja::remi
