// What the friends dialog's tabs and panels share beyond the dialog's seam.
#pragma once

#include <string_view>

#include "Host/Scene/ViewManager.h"

namespace meja {

// Makes the part's view in the dialog's slot, once an opening: the slot goes with the dialog's
// view. True when the view is new.
template <class View>
bool PlaceIn(View& view, Node slot) {
  if (view.root) return false;
  view = View{viewMgr().CreatePrefab(View::kPrefab, slot)};
  return true;
}

// Puts a red dot out, and tells the menus, when it is on.
void PutDotOut(std::string_view key);

}  // namespace meja
