// The layers of the Samgong scene, each the root of one control.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::samgong {

struct GameSamgongView {
  static constexpr auto kPrefab = "GameSamgongView";
  Node root;
  Node menuLayer = root.Child("MenuLayer");
  Node dealerLayer = root.Child("DealerLayer");
  Node roomLayer = root.Child("RoomLayer");
  Node propLayer = root.Child("PropLayer");
  Node chipsLayer = root.Child("ChipsLayer");
  Node pokerLayer = root.Child("PokerLayer");
  Node operateLayer = root.Child("OperateLayer");
  Node stateLayer = root.Child("StateLayer");
  Node seatsLayer = root.Child("SeatsLayer");
  Node effectLayer = root.Child("EffectLayer");
};

}  // namespace meja::samgong
