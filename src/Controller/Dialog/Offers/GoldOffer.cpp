/*
 * Builds a scene's gold offer from its gift configuration and the goods catalogue. A gift with
 * multi_goods gives one level for each price group, with figures worked out from a rate; otherwise
 * the first code of mode_list gives a single level, with figures from the gold it names. Either
 * path can end with no levels, which Of turns into nothing.
 */
#include "Controller/Dialog/Offers/GoldOffer.h"

#include <cmath>

#include "Http/Data/GameConfig.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja {
namespace {

// Rounds down to a whole percent: 1255 over a base of 1000 is 25.5 and gives 25. A base of zero
// gives 0 instead of a division by zero.
double PercentAbove(double base, double gold) {
  return base > 0 ? std::floor(100 * (gold - base) / base) : 0;
}

// To two decimals, so that a rate of 0.07 reads 7 and not 7.000000000000001.
double PercentOf(double rate) { return std::round(rate * 10'000) / 100; }

GoldOffer SingleOffer(PaymentScene scene, const PayOfferCode& first) {
  GoldOffer offer;
  if (const auto goods = Goods().GetGoodsById(first.goodsId)) {
    std::vector<PayChoice> choices = ChoicesOf(scene);
    // A payment choice whose goods the catalogue does not know is dropped.
    std::erase_if(choices,
                  [](const PayChoice& one) { return !Goods().GetGoodsById(one.goods_id); });
    offer.levels.push_back({*goods, SingleFigures(*goods, first.gold), std::move(choices)});
  }
  return offer;
}

GoldOffer MultiOffer(const MultiGoods& multi) {
  GoldOffer offer;
  offer.isMulti = true;
  offer.giftmulti = multi.giftmulti;
  for (const PriceGroup& group : Goods().GetMultiGoodsInfoList(goodType::gold)) {
    const StoreGoods& goods = group.front();
    // The size before the push is the index of the level about to be added. If no price matches,
    // shown stays 0, the first level.
    if (goods.price == multi.default_price) offer.shown = offer.levels.size();
    offer.levels.push_back({goods, MultiFigures(goods, multi.rate), ChoicesOf(group)});
  }
  return offer;
}

}  // namespace

OfferFigures SingleFigures(const StoreGoods& goods, int64_t shownGold) {
  const auto base = static_cast<double>(goods.num_origin);
  const auto gold = static_cast<double>(shownGold);
  const double percent = PercentAbove(base, gold);
  // The bonus is worked out again from the rounded percent, so the two agree: base 1000 and shown
  // gold 1255 give 25 percent and a bonus of 250, while gold stays 1255.
  return {.gold = gold,
          .namedGold = gold,
          .percent = percent > 0 ? std::optional(percent) : std::nullopt,
          .bonusPercent = percent,
          .bonusGold = std::floor(base * percent / 100)};
}

OfferFigures MultiFigures(const StoreGoods& goods, double rate) {
  const auto base = static_cast<double>(goods.num_origin);
  const double bonus = std::round(base * rate);
  OfferFigures figures{.gold = base + bonus,
                       .namedGold = base + bonus,
                       .percent = PercentOf(rate),
                       .bonusPercent = PercentOf(rate),
                       .bonusGold = bonus};
  if (rate > 0) return figures;
  // Without a rate the goods' own bonus is shown.
  figures.gold = static_cast<double>(goods.num_real);
  // Only gold and percent are replaced; namedGold and the bonus figures still follow the rate, so
  // at rate 0 the purchase is named by the base gold.
  figures.percent = PercentAbove(base, figures.gold);
  if (goods.num_real == goods.num_origin) figures.percent.reset();
  return figures;
}

std::optional<GoldOffer> GoldOffer::Of(PaymentScene scene) {
  const auto gift = Config().GetGiftByPayScene(scene);
  if (!gift || (!gift->multi_goods && gift->mode_list.empty())) return std::nullopt;
  GoldOffer offer = gift->multi_goods ? MultiOffer(*gift->multi_goods)
                                      : SingleOffer(scene, gift->mode_list.front());
  // Callers index levels[shown] and take a remainder by the number of levels, so an offer without
  // levels must not get out.
  if (offer.levels.empty()) return std::nullopt;
  return offer;
}

}  // namespace meja
