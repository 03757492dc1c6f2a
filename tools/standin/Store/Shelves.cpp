/*
 * Builds the goods and offers of a market from two shared tables, products and offers, and a Shelf
 * that holds the market's prices and pay modes. Nothing is cached: AllGoods makes the goods of one
 * mode afresh on each call, and GoodsOf, Find and GoodsList all draw on it. A goods id and a gift
 * id both come from a place in a table, so the client's list and a later order agree only while
 * the tables keep their order. GoldOf closes the circle by turning ordered goods and their attach
 * back into the amount that was promised.
 */
#include "standin/Store/Shelves.h"

#include <fmt/format.h>

#include <algorithm>

#include "Common/BranchConfig.h"
#include "Common/Functions.h"
#include "standin/Core/Server.h"

namespace meja::standin {
namespace {

using namespace Paymode;

constexpr int kVersion = 1;
// Leaves room for 99 products in a mode; a hundredth would run into the ids of the next mode.
constexpr int kIdsPerMode = 100;  // Goods 11703 is the third product in mode 117.
constexpr int kGoldTab = 1;
constexpr int kPropTab = 2;
constexpr int kNobleDays = 30;
constexpr int64_t kNobleDailyGold = 2'000'000;
constexpr int64_t kMillion = 1'000'000;

struct Product {
  int type;
  int step;  // Of the market's prices, from 0.
  int64_t amount;
  const char* name;
  const char* image;
  int percent = 0;
  int label = 0;
};

// The place in this table is the last part of the goods id, so a row put in the middle renumbers
// those after it. Within a type the rows go up in price, which GoodsOf relies on for its order and
// the offers for their levels.
constexpr Product kProducts[] = {
    {goodType::gold, 0, 3 * kMillion, "gold", "gold_icon1", 0, 1},
    {goodType::gold, 1, 8 * kMillion, "gold", "gold_icon2", 10},
    {goodType::gold, 2, 40 * kMillion, "gold", "gold_icon3", 20, 2},
    {goodType::gold, 3, 90 * kMillion, "gold", "gold_icon4", 35},
    {goodType::gold, 4, 240 * kMillion, "gold", "gold_icon5", 40},
    {goodType::gold, 5, 500 * kMillion, "gold", "gold_icon6", 50, 3},
    {goodType::horn, 0, 5, "Horn", "prop_horn"},
    {goodType::horn, 1, 15, "Horn", "prop_horn"},
    {goodType::nobleGift, 2, 1, "Noble Gift Pack", "prop_noble"},
    {goodType::susunTool, 0, 20, "Susun sorter", "prop_trim"},
    {goodType::remiTool, 0, 20, "Remi counter", "prop_remi"},
    {goodType::gapleTool, 0, 20, "Gaple counter", "prop_gaple"},
    {goodType::mysterious, 1, 8 * kMillion, "Mystery chest", "prop_chest"},
    {kCardFlipType, 1, 8 * kMillion, "Lucky Flip", "prop_chest"},
};

// A scene's offer. Its gift id is its place here, from 1.
struct Offer {
  const char* key;
  int type;
  // It must be below the number of rows that kProducts has for the type: the lookups use at(),
  // which throws beyond it.
  int level;  // Among the products of the type, from 0.
  int64_t amount;
  bool isLocalFirst = false;  // Offered first in the market's own way, else in the app store.
  int multiPercent = 0;       // Above 0 it is sold at every price, with this bonus.
};

// The order is the gift id that the client sends back: "bankrupt" is 1 and "discount" is 6. Both
// GiftList and Shelf::GoldOf count through this table, so they stay in step.
constexpr Offer kOffers[] = {
    {"bankrupt", goodType::gold, 1, 12 * kMillion},
    {"sitdown", goodType::gold, 1, 10 * kMillion},
    {"bet", goodType::gold, 1, 10 * kMillion, true},
    {"tip", goodType::gold, 0, 3 * kMillion},
    {"enter_room", goodType::gold, 2, 56 * kMillion},
    {"discount", goodType::gold, 1, 12 * kMillion, true, 50},
    {"banker", goodType::gold, 5, 800 * kMillion},
    {"firstpay", goodType::gold, 1, 16 * kMillion},
    {"player", goodType::gold, 1, 10 * kMillion, true},
    {"play_gifts", goodType::gold, 0, 6 * kMillion},
    {"magicbox", goodType::mysterious, 0, 50 * kMillion},
    {"noble_icon3", goodType::nobleGift, 0, 20 * kMillion},
    {"paypoker", kCardFlipType, 0, 8 * kMillion},
};

// Indonesia: an app store, carrier billing, a payment page, SMS, a prepaid card, the other store.
constexpr int kIndonesianModes[] = {
    GooglePay, Mimopay_TelkomselAirtime, Codapay_Gopay, BlueSmsID, MogPlay, ApplePay};
// Each of these must also be among the market's modes, as Shelf::Find searches only those;
// otherwise an offer would name goods that cannot be ordered.
constexpr int kIndonesianMultiModes[] = {Mimopay_TelkomselAirtime, Codapay_Gopay, BlueSmsID};
// One price for each step of kProducts, 0 to 5. The index is not checked, so a new step needs a
// price in every market.
constexpr double kRupiah[] = {5'000, 12'000, 55'000, 110'000, 275'000, 550'000};
constexpr int kIndonesianBonus[] = {Codapay_Gopay};

// Thailand has no carrier billing or prepaid card here: SMS and a bank's payment page.
constexpr int kThaiModes[] = {GooglePay, BlueSmsTH, BlueBank, ApplePay};
constexpr int kThaiMultiModes[] = {BlueSmsTH, BlueBank};
constexpr double kBaht[] = {15, 35, 150, 300, 750, 1'500};
constexpr int kThaiBonus[] = {BlueBank};

constexpr int kMalaysianModes[] = {GooglePay, Mimopay_MaxisAirtime, Codapay_Celcom, GameOn,
                                   ApplePay};
constexpr int kMalaysianMultiModes[] = {Mimopay_MaxisAirtime, Codapay_Celcom};
constexpr double kRinggit[] = {1.9, 4.9, 21.9, 42.9, 109.9, 219.9};
constexpr int kMalaysianBonus[] = {Codapay_Celcom};
// The VIP levels count a Malaysian recharge in dollars.
constexpr double kDollarsPerRinggit = 0.21;

// The values go by position, in the order of Shelf's fields. The spans point at the constant
// arrays above, which live as long as the program.
constexpr Shelf kIndonesia{
    "IDR", kIndonesianModes, kIndonesianMultiModes, kRupiah, Codapay_Gopay, kIndonesianBonus, "IDR",
    1};
constexpr Shelf kThailand{"THB",    kThaiModes, kThaiMultiModes, kBaht,
                          BlueBank, kThaiBonus, "THB",           1};
// A payment of 21.9 ringgit adds 21.9 * 0.21 = 4.599 to the recharge sum.
constexpr Shelf kMalaysia{"MYR",    kMalaysianModes,   kMalaysianMultiModes,
                          kRinggit, Codapay_Celcom,    kMalaysianBonus,
                          "USD",    kDollarsPerRinggit};

// Whole numbers only, with any fraction dropped: 8'000'000 with 10 percent gives 8'800'000.
int64_t WithBonus(int64_t amount, int percent) { return amount + amount * percent / 100; }

bool Contains(std::span<const int> modes, int mode) { return std::ranges::count(modes, mode) > 0; }

std::vector<StoreGoods> AllGoods(const Shelf& shelf, int mode) {
  std::vector<StoreGoods> all;
  for (const Product& product : kProducts) {
    // The size is read before the push, so the first product gets 1: in mode 117 the ids run from
    // 11701 to 11714.
    const int id = mode * kIdsPerMode + static_cast<int>(all.size()) + 1;
    const bool isGold = product.type == goodType::gold;
    // The two percentages are added, not compounded. The second gold row has 10, and 60 in a bonus
    // mode, so its 8 million becomes 12.8 million. Props never get the mode's bonus.
    const int percent =
        product.percent + (isGold && Contains(shelf.bonusModes, mode) ? kModeBonus : 0);
    const int64_t granted = WithBonus(product.amount, percent);
    const bool isNoble = product.type == goodType::nobleGift;
    all.push_back({.id = id,
                   .type = product.type,
                   .mode_id = mode,
                   .price = shelf.prices[static_cast<std::size_t>(product.step)],
                   .currency = std::string(shelf.currency),
                   .identifier = IsNativePay(mode) ? fmt::format("meja.goods{}", id) : "",
                   .num_origin = product.amount,
                   .num_real = granted,
                   .name = (isGold ? numberString(granted) + " " : "") + product.name,
                   .image = product.image,
                   .percent = static_cast<double>(percent),
                   .label = product.label,
                   .expired_day = isNoble ? kNobleDays : 0,
                   .num_daily = isNoble ? kNobleDailyGold : 0});
  }
  return all;
}

// Each code reads gift id, goods id, mode and amount, joined by dashes. For "bankrupt" in mode 117
// it is "1-11702-117-12000000", because level 1 of gold is the second product.
Json OfferRecord(const Shelf& shelf, const Offer& offer, int giftId) {
  Json record;
  Json codes;
  const auto addCode = [&](int mode) {
    const StoreGoods goods = shelf.GoodsOf(mode, offer.type).at(offer.level);
    codes.Push(fmt::format("{}-{}-{}-{}", giftId, goods.id, mode, offer.amount));
    if (offer.multiPercent == 0) return;
    // Set again for each mode, with the same result: the price depends on the product's step and
    // not on the mode.
    record.Set("multi_goods", {{"rate", offer.multiPercent / 100.0},
                               {"default_price", goods.price},
                               {"giftmulti", offer.key}});
  };
  // A local-first offer gets no app store code at all, so its list begins with the first of
  // multiModes.
  if (!offer.isLocalFirst) addCode(GooglePay);
  for (const int mode : shelf.multiModes) addCode(mode);
  return record.Set("mode_list", codes);
}

Json GiftList(const Shelf& shelf) {
  Json gifts;
  int giftId = 0;
  for (const Offer& offer : kOffers) gifts.Set(offer.key, OfferRecord(shelf, offer, ++giftId));
  Json modes;
  for (const int mode : shelf.multiModes) modes.Push(mode);
  return gifts.Set("multi_mode_ids", modes);
}

// Nothing for what only its own dialog sells, and for props by prepaid card.
std::optional<int> TabOf(const StoreGoods& goods) {
  // Gold has its tab in every mode, prepaid cards included.
  if (goods.type == goodType::gold) return kGoldTab;
  const bool hasOwnDialog = goods.type == goodType::mysterious || goods.type == kCardFlipType;
  return hasOwnDialog || IsCardWay(goods.mode_id) ? std::nullopt : std::optional(kPropTab);
}

}  // namespace

const Shelf& Shelf::Of(std::string_view productId) {
  const std::string_view currency = BranchConfig::MarketOf(productId).currency;
  for (const Shelf* shelf : {&kIndonesia, &kThailand, &kMalaysia}) {
    if (shelf->currency == currency) return *shelf;
  }
  // An unknown currency gets the Indonesian shelf, so the caller always has one.
  return kIndonesia;
}

const Shelf& ShelfOf(const Server& server) { return Shelf::Of(server.options().product); }

// Filters after the whole mode is built, because an id counts the products of all types. Numbering
// only the wanted type would give other ids than the goods list shows.
std::vector<StoreGoods> Shelf::GoodsOf(int mode, int type) const {
  std::vector<StoreGoods> goods = AllGoods(*this, mode);
  std::erase_if(goods, [type](const StoreGoods& one) { return one.type != type; });
  return goods;
}

// Looks only through this market's modes, so an id from another market's mode gives nothing.
std::optional<StoreGoods> Shelf::Find(int id) const {
  for (const int mode : modes) {
    for (const StoreGoods& goods : AllGoods(*this, mode)) {
      if (goods.id == id) return goods;
    }
  }
  return std::nullopt;
}

Json GoodsRecord(const StoreGoods& goods) {
  return {{"id", goods.id},
          {"type", goods.type},
          {"mode_id", goods.mode_id},
          {"price", goods.price},
          {"currency", goods.currency},
          {"identifier", goods.identifier},
          {"num_origin", goods.num_origin},
          {"num_real", goods.num_real},
          {"name", goods.name},
          {"image", goods.image},
          {"percent", goods.percent},
          {"label", goods.label},
          {"expired_day", goods.expired_day},
          {"num_daily", goods.num_daily}};
}

// An offer replaces the goods' own amount, bonuses included; it is not added to it. Goods that
// match no offer bring num_real.
int64_t Shelf::GoldOf(const StoreGoods& goods, const Json& attach) const {
  int giftId = 0;
  for (const Offer& offer : kOffers) {
    ++giftId;
    if (offer.type != goods.type) continue;
    // A multi-price offer holds for any goods of its type and counts from num_origin: under
    // "discount" the 40 million row brings 60 million, without its own 20 percent or the mode's
    // 50.
    if (offer.multiPercent > 0 && attach["giftmulti"].Text() == offer.key) {
      return WithBonus(goods.num_origin, offer.multiPercent);
    }
    // The gift id alone is not enough: the goods must be the very ones that the offer names. Gift
    // id 1 with the second gold product brings 12 million, but with the dearest one it changes
    // nothing.
    const bool isOffered = GoodsOf(goods.mode_id, offer.type).at(offer.level).id == goods.id;
    if (isOffered && attach["giftId"].Int() == giftId) return offer.amount;
  }
  return goods.num_real;
}

Json Shelf::GoodsList() const {
  Json modeIds;
  Json maps;
  Json list;
  Json percent{{"hall", kModeBonus}};
  for (const int mode : modes) {
    modeIds.Push(mode);
    // The client finds a mode's bonus under "mode_" and its number; modes without a bonus have no
    // entry.
    if (Contains(bonusModes, mode)) percent.Set(fmt::format("mode_{}", mode), kModeBonus);
    for (const StoreGoods& goods : AllGoods(*this, mode)) {
      list.Push(GoodsRecord(goods));
      if (const auto tab = TabOf(goods)) {
        const std::string key = fmt::format("map_{}_{}", *tab, mode);
        // Takes a copy of the list so far, adds the id and puts it back, so the ids of a tab stay
        // in table order. Goods without a tab are still in the full list above.
        maps.Set(key, Json(maps[key]).Push(goods.id));
      }
    }
  }
  const Json store{{"tabs", Json::List({kGoldTab, kPropTab})},
                   {"modes", modeIds},
                   {"maps", maps},
                   {"hots", Json::List().Push(hotMode)},
                   {"percent", percent}};
  return {{"apiversion", kVersion},
          {"store", store},
          {"goodslist", list},
          {"giftlist", GiftList(*this)}};
}

}  // namespace meja::standin
