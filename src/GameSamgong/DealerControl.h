// The Samgong dealer: the kit's figure with its tips, whose props land on the anchor "PropPos",
// and the maker of the house seat "DealSeat" that the cards and the seats share.
#pragma once

#include "GameBase/DealerControl.h"
#include "GameSamgong/DealerSeat.h"

namespace meja::samgong {

class DealerControl final : public meja::DealerControl {
 public:
  DealerControl(TableCtrl& table, Node layer, DealerRules rules);

  DealerSeat& GetDealerSeat() { return house_; }

 private:
  DealerSeat house_;
};

}  // namespace meja::samgong
