#include "Controller/Dialog/Lottery/LotteryFeature.h"

#include "Common/Destinations/Rewards.h"
#include "Controller/Dialog/Lottery/IndianaMassegeCtrl.h"

namespace meja {

void RegisterLottery() {
  // One screen or step a line, each registered once it is playable.
  Navigate().Register<IndianaItemScreen>(
      [](const IndianaItemScreen& item) { Module<IndianaMassegeCtrl>().New(item); });
  Navigate().Register<IndianaUpdateStep>([](const IndianaUpdateStep& step) {
    if (step.kind == IndianaUpdateStep::Kind::Times) {
      Module<IndianaMassegeCtrl>().UpdateRefreshTimes(step.item);
    }
  });
}

}  // namespace meja
