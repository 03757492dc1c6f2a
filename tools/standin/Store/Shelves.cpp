#include "standin/Store/Shelves.h"

#include <fmt/format.h>

#include "Common/Functions.h"

namespace meja::standin {
namespace {

using namespace Paymode;

constexpr int kVersion = 1;
constexpr int kIdsPerMode = 100;  // Goods 11703 is the third product in mode 117.
constexpr int kGoldTab = 1;
constexpr int kPropTab = 2;
constexpr int kNobleDays = 30;
constexpr int64_t kNobleDailyGold = 2'000'000;
constexpr int64_t kMillion = 1'000'000;

struct Product {
  int type;
  int price;
  int64_t amount;
  const char* name;
  const char* image;
  int percent = 0;
  int label = 0;
};

constexpr Product kProducts[] = {
    {goodType::gold, 5'000, 3 * kMillion, "gold", "gold_icon1", 0, 1},
    {goodType::gold, 12'000, 8 * kMillion, "gold", "gold_icon2", 10},
    {goodType::gold, 55'000, 40 * kMillion, "gold", "gold_icon3", 20, 2},
    {goodType::gold, 110'000, 90 * kMillion, "gold", "gold_icon4", 35},
    {goodType::gold, 275'000, 240 * kMillion, "gold", "gold_icon5", 40},
    {goodType::gold, 550'000, 500 * kMillion, "gold", "gold_icon6", 50, 3},
    {goodType::horn, 5'000, 5, "Horn", "prop_horn"},
    {goodType::horn, 12'000, 15, "Horn", "prop_horn"},
    {goodType::nobleGift, 55'000, 1, "Noble Gift Pack", "prop_noble"},
    {goodType::susunTool, 5'000, 20, "Susun sorter", "prop_trim"},
    {goodType::remiTool, 5'000, 20, "Remi counter", "prop_remi"},
    {goodType::gapleTool, 5'000, 20, "Gaple counter", "prop_gaple"},
    {goodType::mysterious, 12'000, 8 * kMillion, "Mystery chest", "prop_chest"},
    {kCardFlipType, 12'000, 8 * kMillion, "Lucky Flip", "prop_chest"},
};

// A scene's offer. Its gift id is its place here, from 1.
struct Offer {
  const char* key;
  int type;
  int level;  // Among the products of the type, from 0.
  int64_t amount;
  int firstMode = GooglePay;
  int multiPercent = 0;  // Above 0 it is sold at every price, with this bonus.
};

constexpr Offer kOffers[] = {
    {"bankrupt", goodType::gold, 1, 12 * kMillion},
    {"sitdown", goodType::gold, 1, 10 * kMillion},
    {"bet", goodType::gold, 1, 10 * kMillion, Mimopay_TelkomselAirtime},
    {"tip", goodType::gold, 0, 3 * kMillion},
    {"enter_room", goodType::gold, 2, 56 * kMillion},
    {"discount", goodType::gold, 1, 12 * kMillion, Mimopay_TelkomselAirtime, 50},
    {"banker", goodType::gold, 5, 800 * kMillion},
    {"firstpay", goodType::gold, 1, 16 * kMillion},
    {"player", goodType::gold, 1, 10 * kMillion, Mimopay_TelkomselAirtime},
    {"play_gifts", goodType::gold, 0, 6 * kMillion},
    {"magicbox", goodType::mysterious, 0, 50 * kMillion},
    {"noble_icon3", goodType::nobleGift, 0, 20 * kMillion},
    {"paypoker", kCardFlipType, 0, 8 * kMillion},
};

constexpr int kMultiModes[] = {Mimopay_TelkomselAirtime, Codapay_Gopay, BlueSmsID};

int64_t WithBonus(int64_t amount, int percent) { return amount + amount * percent / 100; }

std::vector<StoreGoods> AllGoods(int mode) {
  std::vector<StoreGoods> all;
  for (const Product& product : kProducts) {
    const int id = mode * kIdsPerMode + static_cast<int>(all.size()) + 1;
    const int64_t granted = WithBonus(product.amount, product.percent);
    const bool isNoble = product.type == goodType::nobleGift;
    all.push_back(
        {.id = id,
         .type = product.type,
         .mode_id = mode,
         .price = static_cast<double>(product.price),
         .currency = "IDR",
         .identifier = IsNativePay(mode) ? fmt::format("meja.goods{}", id) : "",
         .num_origin = product.amount,
         .num_real = granted,
         .name = (product.type == goodType::gold ? numberString(granted) + " " : "") + product.name,
         .image = product.image,
         .percent = static_cast<double>(product.percent),
         .label = product.label,
         .expired_day = isNoble ? kNobleDays : 0,
         .num_daily = isNoble ? kNobleDailyGold : 0});
  }
  return all;
}

Json OfferRecord(const Offer& offer, int giftId) {
  Json record;
  Json codes;
  const auto addCode = [&](int mode) {
    const StoreGoods goods = GoodsOf(mode, offer.type).at(offer.level);
    codes.Push(fmt::format("{}-{}-{}-{}", giftId, goods.id, mode, offer.amount));
    if (offer.multiPercent == 0) return;
    record.Set("multi_goods", {{"rate", offer.multiPercent / 100.0},
                               {"default_price", goods.price},
                               {"giftmulti", offer.key}});
  };
  if (offer.firstMode == GooglePay) addCode(GooglePay);
  for (const int mode : kMultiModes) addCode(mode);
  return record.Set("mode_list", codes);
}

Json GiftList() {
  Json gifts;
  int giftId = 0;
  for (const Offer& offer : kOffers) gifts.Set(offer.key, OfferRecord(offer, ++giftId));
  Json modes;
  for (const int mode : kMultiModes) modes.Push(mode);
  return gifts.Set("multi_mode_ids", modes);
}

// Nothing for what only its own dialog sells, and for props by prepaid card.
std::optional<int> TabOf(const StoreGoods& goods) {
  if (goods.type == goodType::gold) return kGoldTab;
  const bool hasOwnDialog = goods.type == goodType::mysterious || goods.type == kCardFlipType;
  return hasOwnDialog || IsCardWay(goods.mode_id) ? std::nullopt : std::optional(kPropTab);
}

}  // namespace

std::vector<StoreGoods> GoodsOf(int mode, int type) {
  std::vector<StoreGoods> goods = AllGoods(mode);
  std::erase_if(goods, [type](const StoreGoods& one) { return one.type != type; });
  return goods;
}

std::optional<StoreGoods> FindGoods(int id) {
  for (const int mode : kPayModes) {
    for (const StoreGoods& goods : AllGoods(mode)) {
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

int64_t GoldOf(const StoreGoods& goods, const Json& attach) {
  int giftId = 0;
  for (const Offer& offer : kOffers) {
    ++giftId;
    if (offer.type != goods.type) continue;
    if (offer.multiPercent > 0 && attach["giftmulti"].Text() == offer.key) {
      return WithBonus(goods.num_origin, offer.multiPercent);
    }
    const bool isOffered = GoodsOf(goods.mode_id, offer.type).at(offer.level).id == goods.id;
    if (isOffered && attach["giftId"].Int() == giftId) return offer.amount;
  }
  return goods.num_real;
}

Json GoodsList() {
  Json modes;
  Json maps;
  Json list;
  for (const int mode : kPayModes) {
    modes.Push(mode);
    for (const StoreGoods& goods : AllGoods(mode)) {
      list.Push(GoodsRecord(goods));
      if (const auto tab = TabOf(goods)) {
        const std::string key = fmt::format("map_{}_{}", *tab, mode);
        maps.Set(key, Json(maps[key]).Push(goods.id));
      }
    }
  }
  const Json store{{"tabs", Json::List({kGoldTab, kPropTab})},
                   {"modes", modes},
                   {"maps", maps},
                   {"hots", Json::List().Push(Codapay_Gopay)},
                   {"percent", {{"hall", 50}, {"mode_1", 50}, {"mode_210", 50}}}};
  return {
      {"apiversion", kVersion}, {"store", store}, {"goodslist", list}, {"giftlist", GiftList()}};
}

}  // namespace meja::standin
