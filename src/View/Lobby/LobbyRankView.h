// The widgets of the wealth strip. A layout may have no gifts.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct LobbyRankView {
  static constexpr auto kPrefab = "LobbyRankView";
  Node root;
  Node rankView = root.Child("RankView");
  Node rankList = root.Child("RankList");
  Node btnRank = root.Child("BtnRank");
  Node dragView = root.Child("DragView");
  Node giftList = root.Find("GiftList");
  Node giftChest = root.Find("Gift_1");
  Node giftFirstPay = root.Find("Gift_2");
  Node giftState = root.Find("GiftState");
  Node firstDot = root.Find("dot_white");
  Node secondDot = root.Find("dot_black");
};

}  // namespace meja
