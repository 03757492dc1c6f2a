// The layers of the card-compare scene, each the root of one control.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::game4a {

struct Game4AView {
  static constexpr auto kPrefab = "Game4AView";
  Node root;
  Node menuPanel = root.Child("MenuPanel");
  Node roomLayer = root.Child("RoomLayer");
  Node propLayer = root.Child("PropLayer");
  Node pokerLayer = root.Child("PokerLayer");
  Node operateControl = root.Child("OperateControl");
  Node seatLayer = root.Child("PlayerSeats");
};

}  // namespace meja::game4a
