// The layers of the two QiuQiu scenes, Game99View and Game99SngView.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::game99 {

struct Game99View {
  Node root;
  Node menuLayer = root.Child("MenuLayer");
  Node dealerLayer = root.Child("DealerLayer");
  Node betTotalLayer = root.Child("BetTotalLayer");
  Node roomLayer = root.Child("RoomLayer");
  Node pondLayer = root.Child("PondLayer");
  Node operateLayer = root.Child("OperateLayer");
  Node chipsLayer = root.Child("ChipsLayer");
  Node pokerLayer = root.Child("PokerLayer");
  Node seatLayer = root.Child("SeatsLayer");
  Node stateLayer = root.Child("StateLayer");
  Node propLayer = root.Child("PropLayer");
};

}  // namespace meja::game99
