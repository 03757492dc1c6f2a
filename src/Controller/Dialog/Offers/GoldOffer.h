// The gold that a payment scene offers, at each of its prices, and the figures that advertise it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Controller/Dialog/Store/PayOffer.h"

namespace meja {

struct OfferFigures {
  double gold = 0;
  double namedGold = 0;           // In the name of the purchase.
  std::optional<double> percent;  // Above the base gold; absent when there is nothing to show.
  // The first-purchase offer shows its bonus apart from the base gold.
  double bonusPercent = 0;
  double bonusGold = 0;
};

OfferFigures SingleFigures(const StoreGoods& goods, int64_t shownGold);
OfferFigures MultiFigures(const StoreGoods& goods, double rate);

struct GoldOffer {
  struct Level {
    StoreGoods goods;  // In the default pay mode.
    OfferFigures figures;
    std::vector<PayChoice> choices;
  };

  // Nothing when the scene has no offer, or the goods list lacks its goods.
  static std::optional<GoldOffer> Of(PaymentScene scene);

  std::vector<Level> levels;  // Cheapest first; never empty.
  std::size_t shown = 0;
  bool isMulti = false;
  std::string giftmulti;
};

}  // namespace meja
