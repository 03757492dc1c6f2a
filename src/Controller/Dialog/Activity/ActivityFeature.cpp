/*
 * Ties two destinations to the one ActivityCtrl: the first opens it directly, the second goes
 * through its daily check.
 */
#include "Controller/Dialog/Activity/ActivityFeature.h"

#include "Common/Destinations/Rewards.h"
#include "Controller/Dialog/Activity/ActivityCtrl.h"

namespace meja {

void RegisterActivity() {
  Navigate().Register<ActivityScreen>([](const auto&) { Module<ActivityCtrl>().New(); });
  Navigate().Register<DailyActivityStep>([](const auto&) { Module<ActivityCtrl>().Show(); });
}

}  // namespace meja
