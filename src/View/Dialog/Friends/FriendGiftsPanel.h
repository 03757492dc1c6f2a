// The widgets of the friends dialog's gifts.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct FriendGiftsPanel {
  static constexpr auto kPrefab = "FriendGiftsPanel";

  Node root;
  Node list = root.Child("ReceiveGiftList");
  Node loading = root.Child("Loading");
  Node prompt = root.Child("Prompt");
  Node noGifts = root.Child("NoFriendsGift");
};

}  // namespace meja
