// The widgets of a table's dealer layer.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct TableDealerView {
  Node root;
  Node dealer = root.Child("Dealer");
  Node iconLove = root.Child("IconLove");
  Node hand = root.Child("Hand");
  Node thanks = root.Child("Thanks");
};

}  // namespace meja
