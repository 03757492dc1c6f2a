// A QiuQiu seat: a ring seat with the marks of the adjust phase, and the showdown.
#pragma once

#include "GameBase/Seats/RingSeats.h"

namespace meja::game99 {

class SeatPlace : public RingSeat {
 public:
  using RingSeat::RingSeat;

  // Marks the seat as arranging its pairs, or as having confirmed them.
  void BeginAdjustPoint();
  void AffirmPoint();
  // Takes the result and shows the tiles. The gold follows with UpdatePlayerView, after the payout.
  void UpdateWinUserInfo(SeatRecord result);

  void UpdatePlayerView() override;

 private:
  void SetAdjustIcon();

  Node adjustIcon_ = view_.root.Child("AdjustIcon");
  Node sureIcon_ = view_.root.Child("SureIcon");
};

using SeatControl = RingOf<SeatPlace>;

}  // namespace meja::game99
