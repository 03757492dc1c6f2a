#include "Controller/Dialog/Store/StoreFeature.h"

#include "Common/Destinations/Store.h"
#include "Controller/Dialog/Store/PayLoadingCtrl.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja {

void RegisterStore() {
  Navigate().Register<LoadGoodsStep>([](const auto& step) { Goods().LoadGoodsList(step.done); });
  Navigate().Register<PaySuccessStep>(
      [](const auto& step) { Module<PayLoadingCtrl>().SetPaySuccessFunc(step.deliver); });
}

}  // namespace meja
