// The offers after a game: the rating prompt and the win-streak share.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct ReviewView {
  static constexpr auto kPrefab = "ReviewView";

  Node root;
  Node btnGo = root.Child("BtnGo");
  Node btnFeedback = root.Child("BtnFeedback");
};

struct ShareStreakView {
  static constexpr auto kPrefab = "ShareStreakView";

  Node root;
  Node title = root.Child("Title");
  Node lbGame = root.Child("LbGame");
  Node lbWin = root.Child("LbWin");
  Node lbStreak = root.Child("LbStreak");
  Node btnShare = root.Child("BtnShare");
};

}  // namespace meja
