// The layers of the Susun scene, each the root of one control.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::susun {

struct GameSusunView {
  static constexpr auto kPrefab = "GameSusunView";
  Node root;
  Node menuLayer = root.Child("MenuLayer");
  Node roomLayer = root.Child("RoomLayer");
  Node propLayer = root.Child("PropLayer");
  Node pokerLayer = root.Child("PokerLayer");
  Node operateLayer = root.Child("OperateLayer");
  Node seatLayer = root.Child("SeatLayer");
  Node effectLayer = root.Child("EffectLayer");
  Node chipsLayer = root.Child("ChipsLayer");
};

}  // namespace meja::susun
