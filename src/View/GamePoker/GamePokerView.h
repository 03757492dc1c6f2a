// The layers of the hold'em scene, in any of its four skins.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::poker {

struct GamePokerView {
  Node root;
  Node menuLayer = root.Child("MenuLayer");
  Node dealerLayer = root.Child("DealerLayer");
  Node lbRoom = root.Child("RoomLayer/LbRoom");
  Node lbLevel = root.Child("RoomLayer/LbLevel");
  Node betPondLayer = root.Child("BetPondLayer");
  Node chipsLayer = root.Child("ChipsLayer");
  Node pokerLayer = root.Child("PokerLayer");
  Node seatsLayer = root.Child("SeatsLayer");
  Node propLayer = root.Child("PropLayer");
  Node effectWin = root.Child("EffectLayer/EffectWin");
  Node specialWin = seatsLayer.Child("EffectSpecialWin");
};

}  // namespace meja::poker
