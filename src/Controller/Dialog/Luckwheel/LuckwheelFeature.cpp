/*
 * Registers the lucky wheel's destination, so that navigating to LuckwheelScreen opens the wheel's
 * dialog.
 */
#include "Controller/Dialog/Luckwheel/LuckwheelFeature.h"

#include "Common/Destinations/Rewards.h"
#include "Controller/Dialog/Luckwheel/LuckwheelCtrl.h"

namespace meja {

void RegisterLuckwheel() {
  Navigate().Register<LuckwheelScreen>([](const auto&) { Module<LuckwheelCtrl>().New(); });
}

}  // namespace meja
