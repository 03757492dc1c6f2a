// What the stand-in sells: in each market the same products in every pay mode of that market, and
// an offer for every scene.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Common/Paymode.h"
#include "Host/Runtime/Json.h"
#include "Http/Data/StoreGoods.h"

namespace meja::standin {

class Server;

// The goods type of one flip of the card lottery. The client never asks for it.
inline constexpr int kCardFlipType = 5;

// One market's store. The prices of its six steps are in its currency.
struct Shelf {
  // The shelf of the market where the product is sold.
  static const Shelf& Of(std::string_view productId);

  // Cheapest first.
  std::vector<StoreGoods> GoodsOf(int mode, int type) const;
  std::optional<StoreGoods> Find(int id) const;
  // The gold that these goods bring, with the bonus of the offer that the order's attach names.
  int64_t GoldOf(const StoreGoods& goods, const Json& attach) const;
  // The answer to "Store.goodsList".
  Json GoodsList() const;
  // What a payment adds to the recharge sum of the VIP levels, in `vipCurrency`.
  double VipWorth(double price) const { return price * vipPerPrice; }

  std::string_view currency;
  // An app store first and the other one last; between them the market's own ways: carrier
  // billing, a payment page, SMS, a prepaid card.
  std::span<const int> modes;
  // The ways that the multi-price offers are sold in; the first is also the offers' local way.
  std::span<const int> multiModes;
  std::span<const double> prices;
  int hotMode;
  // Gold bought this way brings `kModeBonus` percent more, as the store's pay-mode column says.
  std::span<const int> bonusModes;
  std::string_view vipCurrency;
  double vipPerPrice;
};

inline constexpr int kModeBonus = 50;

// The shelf of the product that the server serves.
const Shelf& ShelfOf(const Server& server);

// As the goods list carries it.
Json GoodsRecord(const StoreGoods& goods);

}  // namespace meja::standin
