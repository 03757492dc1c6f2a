// The widgets of a PlayerBadge, wherever a row holds one.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct PlayerBadgeView {
  Node root;
  Node photo = root.Child("PlayerHead");
  Node name = root.Child("Name");
  Node sex = root.Child("Sex");
};

}  // namespace meja
