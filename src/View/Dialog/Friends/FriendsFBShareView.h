// The widgets of the friends dialog's share.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct FriendsFBShareView {
  static constexpr auto kPrefab = "FriendsFBShareView";

  Node root;
  Node shareBtn = root.Child("shareBtn");
  Node shareIcon = root.Child("shareBtn/share_icon");
  Node btnHelp = root.Child("btnShareHelp");
  Node help = root.Child("bgShareHelp");
};

}  // namespace meja
