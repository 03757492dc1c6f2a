#include "Controller/Dialog/FreeGold/FreeGoldFeature.h"

#include "Controller/Dialog/FreeGold/FreeGoldCtrl.h"
#include "Controller/Dialog/FreeGold/PlayGiftCtrl.h"
#include "Controller/Dialog/FreeGold/VideoAdCtrl.h"

namespace meja {

void RegisterFreeGold() {
  Navigate().Register<FreeGoldScreen>(
      [](const auto& screen) { Module<FreeGoldCtrl>().New(screen); });
  Navigate().Register<VideoAdScreen>([](const auto&) { Module<VideoAdCtrl>().New(); });
  Navigate().Register<PlayGiftPaidStep>([](const auto&) { Module<PlayGiftCtrl>().PaySuccess(); });
}

}  // namespace meja
