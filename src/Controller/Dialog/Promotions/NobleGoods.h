// The noble gift pack in one pay mode, and the lines that list what it brings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Http/Data/RewardItems.h"
#include "Http/Data/StoreGoods.h"

namespace meja {

struct NobleGoods {
  static NobleGoods Read(const Json& record);

  StoreGoods goods;
  std::optional<int> gift_id;
  int64_t realnum = 0;            // The gold that comes with the purchase.
  std::vector<RewardItem> lines;  // In the order shown; the icons are of the atlas "store".
};

}  // namespace meja
