// The fruit slot's destinations, which the tables' menus open.
#pragma once

namespace meja {

void RegisterMiniSlot();

}  // namespace meja
