// What the store's two kinds of row show of their goods.
#pragma once

#include <string>

#include "Host/Scene/Node.h"
#include "Http/Data/StoreGoods.h"

namespace meja {

// "8.8M gold": what a purchase of gold is called.
std::string GoldName(int64_t amount);

void FillGoldRow(Node row, const StoreGoods& goods);
void FillPropRow(Node row, const StoreGoods& goods);

}  // namespace meja
