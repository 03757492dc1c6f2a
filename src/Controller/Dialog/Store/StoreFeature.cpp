/*
 * Binds the store's three requests to their handlers: one opens the store dialog with its screen
 * data, one loads the goods list, and one hands the delivery callback to PayLoadingCtrl.
 */
#include "Controller/Dialog/Store/StoreFeature.h"

#include "Common/Destinations/Store.h"
#include "Controller/Dialog/Store/PayLoadingCtrl.h"
#include "Controller/Dialog/Store/StoreCtrl.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja {

void RegisterStore() {
  Navigate().Register<StoreScreen>([](const auto& screen) { Module<StoreCtrl>().New(screen); });
  Navigate().Register<LoadGoodsStep>([](const auto& step) { Goods().LoadGoodsList(step.done); });
  Navigate().Register<PaySuccessStep>(
      [](const auto& step) { Module<PayLoadingCtrl>().SetPaySuccessFunc(step.deliver); });
}

}  // namespace meja
