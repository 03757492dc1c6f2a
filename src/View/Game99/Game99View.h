// The layers of the two QiuQiu scenes, Game99View and Game99SngView.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::game99 {

// Gives both scenes one set of handles, so the node names here must exist in each. Most are layers
// directly below root, but rounder, tableInfo and waitAdjust are single controls reached by path
// inside RoomLayer and StateLayer.
struct Game99View {
  Node root;
  Node menuLayer = root.Child("MenuLayer");
  Node dealerLayer = root.Child("DealerLayer");
  Node betTotalLayer = root.Child("BetTotalLayer");
  Node rounder = root.Child("RoomLayer/Rounder");
  Node tableInfo = root.Child("RoomLayer/TableInfo");
  Node waitAdjust = root.Child("StateLayer/WaitAdjust");
  Node pondLayer = root.Child("PondLayer");
  Node chipsLayer = root.Child("ChipsLayer");
  Node pokerLayer = root.Child("PokerLayer");
  Node seatLayer = root.Child("SeatsLayer");
  Node propLayer = root.Child("PropLayer");
};

}  // namespace meja::game99
