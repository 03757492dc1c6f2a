// The layers of a banker hall's scene, Game99HView or GameSakongHView, each handed to its control.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct BankerHallView {
  Node root;
  Node menuPanel = root.Child("MenuLayer");
  Node dealer = root.Child("DealerLayer");
  Node chipsLayer = root.Child("ChipsLayer");
  Node betLayer = root.Child("BetLayer/BetCtrl");
  Node betTableLayer = root.Child("BetTableLayer");
  Node betTotalLayer = root.Child("BetTotalLayer");
  Node roomLayer = root.Child("RoomLayer");
  Node pokerLayer = root.Child("PokerLayer");
  Node seatLayer = root.Child("PlayerSeats");
  Node recordLayer = root.Child("RecordLayer");
  Node propLayer = root.Child("PropLayer");
};

}  // namespace meja
