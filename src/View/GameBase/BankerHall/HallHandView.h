// The widgets of one hand of a banker hall.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct HallHandView {
  Node root;
  // The QiuQiu hall's tiles stand beside it.
  Node pointer = root.Child("PokerPointer");
  Node score = root.Child("PokerScore");
  Node pointWin = score.Child("PointWin");
  Node pointLose = score.Child("PointLose");
  Node special = root.Child("Special");
  Node specialEffect = special.Child("SpecialEffect");
};

}  // namespace meja
