// The widgets of the friend picker.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct FriendSelectView {
  static constexpr auto kPrefab = "FriendSelectView";

  Node root;
  Node input = root.Child("Input");
  Node list = root.Child("FriendsList");
  Node noFriend = root.Child("NoFriend");
  Node btnFBShare = root.Child("BtnFBShare");
  Node btnConfirm = root.Child("BtnConfirm");
};

}  // namespace meja
