// What a card-compare seat shows beside the turn-table face: the board with its hand's point and
// the banner of a special hand, with the burst that brings it in.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::game4a {

struct Game4ASeatView {
  Node root;
  Node pointBoard = root.Child("PointBoard");
  Node lbPoint = root.Child("PointBoard/LbPoint");
  Node specialCard = root.Child("SpecialCard");
  Node specialName = root.Child("SpecialCard/SpecialName");
  Node specialEffect = root.Child("SpecialEffect");
  Node lbSpecial = root.Child("SpecialEffect/LbSpecial");
  Node starEffect = root.Child("SpecialEffect/StarEffect");
};

}  // namespace meja::game4a
