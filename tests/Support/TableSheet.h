// The screen under a table's layers in a test that builds only some of them: the backdrop and the
// felt where every table has it, so that a shot of the layers looks like the table.
#pragma once

#include <string>
#include <string_view>

#include "Host/Scene/Node.h"
#include "Host/Scene/ViewManager.h"

namespace meja {

inline Node TableSheet(std::string_view cloth = {}) {
  const Node sheet = viewMgr().CreateBox("Backdrop", Layer::Table);
  const Node felt = viewMgr().CreatePrefab("Felt", sheet);
  // The tables lay the felt 110 from the top of the screen, 15 above its middle.
  felt.SetLocalPosition({0, 15});
  if (!cloth.empty()) felt.Set("color", std::string(cloth));
  return sheet;
}

}  // namespace meja
