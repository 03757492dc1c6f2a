// The widgets of the gift mall.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Finds the mall's widgets as direct children of the given root. Loading and GridLoading are
// separate nodes, as are the empty marks of the store and of the player's gifts.
struct GiftSystemView {
  static constexpr auto kPrefab = "GiftSystemView";
  Node root;
  Node tabStore = root.Child("TabStore");
  Node tabMine = root.Child("TabMine");
  Node loading = root.Child("Loading");
  Node emptyStore = root.Child("EmptyStore");
  Node emptyGifts = root.Child("EmptyGifts");
  Node shelf = root.Child("Shelf");
  Node categoryColumn = root.Child("CategoryColumn");
  Node categories = root.Child("Categories");
  Node grid = root.Child("GiftGrid");
  Node gridLoading = root.Child("GridLoading");
};

}  // namespace meja
