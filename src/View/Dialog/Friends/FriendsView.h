// The widgets of the friends dialog and of its chat.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Finds the widgets of the dialog, of the chat and of a friend's row. The chat's table is built
// together with FriendsView, from the ChatView node, while FriendRowView stands apart and needs a
// row's own root. The other panels appear in FriendsView as bare nodes only.
struct FriendChatView {
  Node root;
  Node btnBack = root.Child("BtnBack");
  Node btnDelete = root.Child("BtnDelete");
  Node titleLabel = root.Child("TitleLabel");
  Node titlePhoto = root.Child("TitlePhoto");
  Node list = root.Child("MsgList");
  Node input = root.Child("MsgInput");
  Node btnSend = root.Child("MsgInput/BtnSend");
};

struct FriendsView {
  static constexpr auto kPrefab = "FriendsView";

  Node root;
  Node tabBar = root.Child("BlackBack");
  Node btnAddFriends = root.Child("BtnAddFriends");
  Node myFriends = root.Child("MyFriends");
  Node list = root.Child("FriendsList");
  // Lies below MyFriends, whereas the list lies directly below root, so the two have different
  // parents.
  Node loading = root.Child("MyFriends/Loading");
  Node noFriends = root.Child("NoFriends");
  Node friendsFull = root.Child("FriendsFull");
  // Hangs on root and not on friendsFull, so it has to be handled apart from that node.
  Node lbFull = root.Child("LbPrompt_1");
  Node requests = root.Child("FriendsRequest");
  Node gifts = root.Child("FriendsGift");
  Node share = root.Child("FriendsShare");
  Node addFriends = root.Child("AddFriendsView");
  FriendChatView chat{root.Child("ChatView")};
};

// The parts of a friend row.
struct FriendRowView {
  Node root;
  Node iconOnline = root.Child("IconOnline");
  Node position = root.Child("Position");
  Node btnJoin = root.Child("BtnJoin");
  Node btnChat = root.Child("BtnChat");
  Node unread = root.Child("BtnChat/Label");
  Node btnSend = root.Child("BtnSend");
};

}  // namespace meja
