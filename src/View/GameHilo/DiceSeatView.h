// The widgets that a sic-bo seat adds to the face, and its seat layer.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja {

struct DiceSeatView {
  Node root;
  Node spaceSeat = root.Child("SpaceSeat");
  Node playerGold = root.Child("PlayerGold");
  Node goldIcon = root.Child("GoldIcon");
  Node goldAnimat = root.Child("GoldAnimat");
  Node particleEffect = root.Child("ParticleEffect");
  Node boardEffect = root.Child("BoardEffect");
};

// "PlayerSeat_0", the player's own at the bottom, to "PlayerSeat_6" on around the table.
struct DiceSeatsLayerView {
  static constexpr int kSeats = 7;

  Node root;
  Node Seat(int place) const { return root.Child("PlayerSeat_" + std::to_string(place)); }
};

}  // namespace meja
