// The widgets that every game's seat has.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct SeatFaceView {
  Node root;
  Node figure = root.Child("Figure");
  Node playerPhoto = root.Child("PlayerPhoto");
  Node playerName = root.Child("PlayerName");
  Node iconGift = root.Child("IconGift");
  Node iconShielding = root.Child("IconShielding");
};

}  // namespace meja
