// The widgets of the friends dialog's requests.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct FriendRequestsPanel {
  static constexpr auto kPrefab = "FriendRequestsPanel";

  Node root;
  Node list = root.Child("FriendsReqList");
  Node loading = root.Child("Loading");
  Node noRequests = root.Child("NoFriendsReq");
  Node full = root.Child("RequestFull");
  Node fullPrompt = root.Child("RequestFull/LbPrompt");
};

}  // namespace meja
