/*
 * Holds the latest goods answer as parsed goods plus its raw store layout, and serves lookups from
 * both. The first load and a pay-way change both ask with the held version and end in
 * SetGoodsList, which replaces goods, layout and version together. App store prices take a
 * separate path: QueryPrices sends the identifiers, OnQueryCompleted raises the flag and
 * publishes, and the next list lowers the flag again.
 */
#include "Http/Data/GoodsCatalog.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "Common/Destinations/Lobby.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/Paymode.h"
#include "Host/Sdk/Billing.h"
#include "Http/Data/GameConfig.h"
#include "Http/Http.h"

namespace meja {
namespace {

// Entries that do not read as integers are dropped; order and duplicates stay.
std::vector<int> ReadIds(const Json& list) {
  std::vector<int> ids;
  for (const Json& id : list.Items()) {
    if (ReadInteger(id)) ids.push_back(id.Int());
  }
  return ids;
}

}  // namespace

GoodsCatalog& Goods() { return Module<GoodsCatalog>(); }

GoodsCatalog::GoodsCatalog() {
  Bus().Listen(life_, EventMessage::Update_Switch, [this] { UpdatePayWay(); });
}

void GoodsCatalog::LoadGoodsList(Callback<int> done) {
  Http().GetGoodsList(life_, version_, [this, done](const Json& answer) {
    if (IsOk(answer)) SetGoodsList(answer);
    done(CodeOf(answer));
  });
}

void GoodsCatalog::SetGoodsList(const Json& answer) {
  version_ = answer["apiversion"];
  store_ = answer["store"].IsObject() ? answer["store"] : Json::Object();
  goods_.clear();
  for (const Json& record : answer["goodslist"].Items()) {
    if (record.IsObject()) goods_.push_back(StoreGoods::Read(record));
  }
  // The prices were asked for the old identifiers, and a waiting answer arrived before this one,
  // so neither may outlive the change.
  hasPrices_ = false;
  waitingPayWay_ = {};
  Config().SetPaySceneData(answer["giftlist"]);
  if (store_["percent"].Has("hall")) Navigate().Open(ShowStoreBonusStep{GetHallPercent()});
}

void GoodsCatalog::UpdatePayWay() {
  const int payWay = Config().switches.Get("otherpay");
  // The new value is stored as it is compared, so a repeated Update_Switch with the same pay way
  // sends no request.
  if (std::exchange(Config().otherpay, payWay) == payWay) return;
  Http().GetGoodsList(life_, version_, [this](const Json& answer) {
    if (!IsOk(answer)) return;
    // The hold is checked when the answer arrives, not when it is asked for. A later answer
    // replaces the waiting one.
    if (holdsPayWay_) {
      waitingPayWay_ = answer;
    } else {
      SetGoodsList(answer);
    }
  });
}

void GoodsCatalog::HoldPayWay(bool hold) {
  holdsPayWay_ = hold;
  // Passing `waitingPayWay_` itself would lose data, since SetGoodsList clears it before reading
  // `giftlist`; the exchange hands over a separate value.
  if (!hold && waitingPayWay_.HasValue()) SetGoodsList(std::exchange(waitingPayWay_, {}));
}

std::optional<StoreGoods> GoodsCatalog::GetGoodsById(int id) const {
  const auto found = std::ranges::find(goods_, id, &StoreGoods::id);
  return found == goods_.end() ? std::nullopt : std::optional(*found);
}

std::vector<StoreGoods> GoodsCatalog::GetGoodsByModeId(int mode, int type) const {
  std::vector<StoreGoods> found;
  for (const StoreGoods& goods : goods_) {
    if (goods.mode_id == mode && goods.type == type) found.push_back(goods);
  }
  return found;
}

std::optional<StoreGoods> GoodsCatalog::GetGoogleplayGoodBy(int64_t amount, int mode,
                                                            int type) const {
  const std::vector<StoreGoods> candidates = GetGoodsByModeId(mode, type);
  if (candidates.empty()) return std::nullopt;
  // `min` needs the list to be non-empty, as checked above. On a tie the earlier goods win: for
  // 150, amounts of 100 and 200 are both 50 away.
  return std::ranges::min(candidates, {}, [amount](const StoreGoods& goods) {
    return std::abs(static_cast<double>(goods.num_origin) - static_cast<double>(amount));
  });
}

std::vector<PriceGroup> GoodsCatalog::GetMultiGoodsInfoList(int type) const {
  // The map sorts by price, and only exactly equal prices share a group. Within a group the order
  // of the modes decides which goods come first. With 5 and 10 in one mode and 5 in the next,
  // there are two goods at 5 and one at 10.
  std::map<double, PriceGroup> byPrice;
  for (const int mode : type == goodType::gold ? Config().GetMultiModeIds() : GetModesList()) {
    for (const StoreGoods& goods : GetGoodsByModeId(mode, type)) {
      byPrice[goods.price].push_back(goods);
    }
  }
  std::vector<PriceGroup> groups;
  for (auto& [price, group] : byPrice) groups.push_back(std::move(group));
  return groups;
}

std::vector<int> GoodsCatalog::GetTabs() const { return ReadIds(store_["tabs"]); }

std::vector<int> GoodsCatalog::GetModes() const { return ReadIds(store_["modes"]); }

std::vector<int> GoodsCatalog::GetModesList() const {
  std::vector<int> modes = GetModes();
  if (modes.size() > 1) std::erase_if(modes, IsNativePay);
  return modes;
}

std::vector<StoreGoods> GoodsCatalog::GetShelf(int tabId, int mode) const {
  std::vector<StoreGoods> shelf;
  // Tab 2 with mode 5 reads `map_2_5`. An id that has no goods in the current list is skipped.
  for (const int id : ReadIds(store_["maps"][Format("map_%s_%s", tabId, mode)])) {
    if (const auto goods = GetGoodsById(id)) shelf.push_back(*goods);
  }
  return shelf;
}

bool GoodsCatalog::IsHot(int mode) const {
  return std::ranges::count(ReadIds(store_["hots"]), mode) > 0;
}

std::optional<int> GoodsCatalog::GetModePercent(int mode) const {
  const Json& percent = store_["percent"][Format("mode_%s", mode)];
  return percent.HasValue() ? std::optional(percent.Int()) : std::nullopt;
}

void GoodsCatalog::QueryPrices(PayChannel channel) {
  std::vector<std::string> skus;
  for (const StoreGoods& goods : goods_) {
    if (!goods.identifier.empty()) skus.push_back(goods.identifier);
  }
  Module<Billing>().QueryProducts(channel, skus, {life_, [this] { OnQueryCompleted(); }});
}

void GoodsCatalog::OnQueryCompleted() {
  // Set before publishing, so that listeners already find HasPrices true.
  hasPrices_ = true;
  Bus().Publish(EventMessage::QUERYGL_COMPLETED);
}

}  // namespace meja
