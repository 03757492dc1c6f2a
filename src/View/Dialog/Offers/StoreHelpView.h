// The widgets of the store's help.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Finds the help dialog's scroll and list, and the parts of one strip. The strip's title sits
// inside its fold button, while the caption, picture and paging buttons share the parent
// stripbottom.
struct HelpStripView {
  Node root;
  Node btnFold = root.Child("arrowsBtn");
  Node title = root.Child("arrowsBtn/Subject");
  Node caption = root.Child("stripbottom/tipTitle");
  Node picture = root.Child("stripbottom/StepSprite");
  Node btnPrevious = root.Child("stripbottom/LeftBtn");
  Node btnNext = root.Child("stripbottom/RightBtn");
};

struct StoreHelpView {
  static constexpr auto kPrefab = "StoreHelpView";

  Node root;
  Node scroll = root.Child("HelpScroll");
  Node list = root.Child("HelpList");
};

}  // namespace meja
