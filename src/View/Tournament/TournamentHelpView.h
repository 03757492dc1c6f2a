// The widgets of the tournament help.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct TournamentHelpView {
  static constexpr auto kPrefab = "TournamentHelpView";
  Node root;
  Node btnClose = root.Child("BtnBack");
  Node tabs = root.Child("Tabs");
  Node sng = root.Child("DescribeBack/SNG");
  Node match = root.Child("DescribeBack/Match");
};

}  // namespace meja
