// The goods list that every purchase relies on, `Goods()`. Each login loads it anew, and so does a
// change of the server's pay ways. Lookups give copies, since a list may be replaced at any time.
#pragma once

#include <optional>
#include <vector>

#include "Host/Runtime/Json.h"
#include "Host/Runtime/Scope.h"
#include "Http/Data/StoreGoods.h"

namespace meja {

enum class PayChannel;

class GoodsCatalog {
 public:
  GoodsCatalog();

  // Answers 0 or the server's code. After a failure the list held so far stays.
  void LoadGoodsList(Callback<int> done = {});
  void SetGoodsList(const Json& answer);
  bool IsLoaded() const { return store_.HasValue(); }
  // While the store is on screen, a change of the pay ways waits.
  void HoldPayWay(bool hold);

  std::optional<StoreGoods> GetGoodsById(int id) const;
  std::vector<StoreGoods> GetGoodsByModeId(int mode, int type) const;
  // The goods whose amount before the bonus is nearest to this one.
  std::optional<StoreGoods> GetGoogleplayGoodBy(int64_t amount, int mode, int type) const;
  // The price levels of a multi-price offer, cheapest first. No group is empty.
  std::vector<PriceGroup> GetMultiGoodsInfoList(int type) const;

  // How the store is laid out.
  std::vector<int> GetTabs() const;
  std::vector<int> GetModes() const;
  // Whether there is more than one pay mode.
  bool HasSimplePay() const { return GetModes().size() > 1; }
  // The modes without the app stores, unless there is only one.
  std::vector<int> GetModesList() const;
  std::vector<StoreGoods> GetShelf(int tabId, int mode) const;
  bool IsHot(int mode) const;
  std::optional<int> GetModePercent(int mode) const;
  int GetHallPercent() const { return store_["percent"]["hall"].Int(); }

  // Asks an app store for its local prices; QUERYGL_COMPLETED follows.
  void QueryPrices(PayChannel channel);
  // The prices have come, or are no longer waited for.
  void OnQueryCompleted();
  bool HasPrices() const { return hasPrices_; }

 private:
  void UpdatePayWay();

  Json version_;
  Json store_;
  std::vector<StoreGoods> goods_;
  bool hasPrices_ = false;
  bool holdsPayWay_ = false;
  Json waitingPayWay_;
  Scope life_;
};

GoodsCatalog& Goods();

}  // namespace meja
