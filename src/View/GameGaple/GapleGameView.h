// The layers of the Gaple scene, each the root of one control.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::gaple {

struct GapleGameView {
  static constexpr auto kPrefab = "GapleGameView";
  Node root;
  Node menuPanel = root.Child("MenuPanel");
  Node roomLayer = root.Child("RoomLayer");
  Node propLayer = root.Child("PropLayer");
  Node pokerLayer = root.Child("PokerLayer");
  Node operateControl = root.Child("OperateControl");
  Node seatLayer = root.Child("PlayerSeats");
};

}  // namespace meja::gaple
