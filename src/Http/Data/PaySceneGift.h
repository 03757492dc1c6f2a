// The offer that the goods list makes for a payment scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meja {

class Json;

struct PayOfferCode {
  // From "gift-goods-mode-number"; nothing when the ids do not read.
  static std::optional<PayOfferCode> Parse(std::string_view code);

  int giftId = 0;
  int goodsId = 0;
  int modeId = 0;
  // The number shown with the offer, in both of its readings: the card-flip lottery takes it as its
  // price, every other offer as the gold that it grants.
  int64_t gold = 0;
  double price = 0;
};

// An offer that can be had at several prices.
struct MultiGoods {
  double rate = 0;  // The bonus as a fraction of the base gold.
  double default_price = 0;
  std::string giftmulti = {};  // Passed on with the purchase.
};

struct PaySceneGift {
  static PaySceneGift Read(const Json& entry);

  // One for each pay mode; the first is the default. It may be empty.
  std::vector<PayOfferCode> mode_list;
  std::optional<MultiGoods> multi_goods;
};

}  // namespace meja
