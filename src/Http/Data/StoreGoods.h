// One thing that the store sells, in one pay mode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace meja {

class Json;

namespace goodType {

inline constexpr int gold = 1;
inline constexpr int horn = 2;
inline constexpr int nobleGift = 3;
inline constexpr int mysterious = 4;
inline constexpr int susunTool = 8;
inline constexpr int remiTool = 9;
inline constexpr int gapleTool = 10;

}  // namespace goodType

struct StoreGoods {
  static StoreGoods Read(const Json& record);

  int id = 0;
  int type = 0;
  int mode_id = 0;
  double price = 0;
  std::string currency = {};
  std::string identifier = {};  // The app store's product; may be empty.
  int64_t num_origin = 0;       // Before the bonus.
  int64_t num_real = 0;         // What is granted.
  std::string name = {};
  std::string image = {};  // A sprite of the atlas "store".
  double percent = 0;      // The bonus.
  int label = 0;           // The sale mark: 1 cheap, 2 hot, 3 best value.
  int expired_day = 0;     // The noble gift's days, and its gold on each.
  int64_t num_daily = 0;
};

// Goods of one type and price in several pay modes. The first is the default.
using PriceGroup = std::vector<StoreGoods>;

}  // namespace meja
