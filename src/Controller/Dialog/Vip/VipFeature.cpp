/*
 * Binds the VIP centre's screen to its dialog, and the level check to VipLevelCtrl, which opens a
 * notice if the record calls for one.
 */
#include "Controller/Dialog/Vip/VipFeature.h"

#include "Common/Destinations/Vip.h"
#include "Controller/Dialog/Vip/VipCenterCtrl.h"
#include "Controller/Dialog/Vip/VipLevelCtrl.h"

namespace meja {

void RegisterVip() {
  Navigate().Register<VipCenterScreen>(
      [](const VipCenterScreen&) { Module<VipCenterCtrl>().New(); });
  Navigate().Register<VipLevelCheckStep>(
      [](const VipLevelCheckStep& step) { Module<VipLevelCtrl>().Show(step.vip); });
}

}  // namespace meja
