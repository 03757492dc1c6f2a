// The widgets of the lobby's middle. Which of the optional ones exist depends on the product.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct LobbyView {
  static constexpr auto kPrefab = "LobbyView";
  Node root;
  Node scrollView = root.Child("ScrollView");
  Node playNow = root.Find("GamePlayNow");
  Node btnLeft = root.Find("BtnLeft");
  Node btnRight = root.Find("BtnRight");
  Node tournament = root.Find("Tournament");
  Node btnMore = root.Find("BtnMore");
  Node moreGames = root.Find("MoreGames");
  Node screenMask = root.Find("ScreenMask");
  Node rankHolder = root.Find("LobbyRankView");
};

}  // namespace meja
