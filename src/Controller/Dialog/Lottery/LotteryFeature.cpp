#include "Controller/Dialog/Lottery/LotteryFeature.h"

#include "Common/Destinations/Rewards.h"
#include "Controller/Dialog/Lottery/IndianaRecordCtrl.h"

namespace meja {

void RegisterLottery() {
  // One screen or step a line, each registered once it is playable.
  Navigate().Register<IndianaRecordScreen>([](const auto&) { Module<IndianaRecordCtrl>().New(); });
}

}  // namespace meja
