// What the store's two kinds of row show of their goods.
#pragma once

#include "Host/Scene/Node.h"
#include "Http/Data/StoreGoods.h"

namespace meja {

void FillGoldRow(Node row, const StoreGoods& goods);
void FillPropRow(Node row, const StoreGoods& goods);

}  // namespace meja
