#include "Controller/Dialog/Lottery/LotteryFeature.h"

#include "Common/Destinations/Rewards.h"

namespace meja {

void RegisterLottery() {
  // One screen or step a line, each registered once it is playable.
}

}  // namespace meja
