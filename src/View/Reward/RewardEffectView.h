// The reward pop-up: a title over a strip of items.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct RewardEffectView {
  static constexpr std::string_view kPrefab = "RewardEffectView";

  Node root;
  Node title = root.Child("Title");
  Node titleLight = root.Child("TitleLight");
  Node particles = root.Child("Particles");
  Node strip = root.Child("Strip");
  Node items = root.Child("Items");
};

}  // namespace meja
