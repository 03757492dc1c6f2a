// The widgets that a hall seat and the own-info panel add to the face.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct HallSeatView {
  Node root;
  Node moneyLabel = root.Child("LbChips");
  Node goldAnimat = root.Child("GoldAnimat");
  Node hitBigwin = root.Child("hitBigwin");
  Node hitLable = root.Child("hitBigwin/hitLable");
};

// The seat layer of a hall: "PlayerSeat_0" on, the own-info panel last, the button of those without
// seats and, where a player may bank, the banker's label.
struct HallSeatsLayerView {
  Node root;
  Node bankerInfo = root.Find("BankerInfo");
  Node noSeatUsers = root.Child("NoSeatUsers");
  Node Seat(int seatId) const { return root.Child("PlayerSeat_" + std::to_string(seatId)); }
};

}  // namespace meja
