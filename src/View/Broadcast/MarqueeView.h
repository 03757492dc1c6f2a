// The widgets of the marquee.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Walks down from root through holder and bar to strip, each lookup starting from an earlier
// field, so their order must stay.
struct MarqueeView {
  static constexpr auto kPrefab = "MarqueeView";
  Node root;
  Node holder = root.Child("Holder");
  Node bar = holder.Child("MarqueeBar");
  Node strip = bar.Child("Strip");
  Node lbType = strip.Child("LbType");
  Node lbName = strip.Child("LbSender");
  Node lbContent = strip.Child("LbContent");
  Node btnName = strip.Child("BtnSender");
};

}  // namespace meja
