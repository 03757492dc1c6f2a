// What celebrates a win: the player's own banner, and the effects at a paid winner's seat.
#pragma once

#include "GameBase/TableControl.h"

namespace meja {
class RingSeat;
}

namespace meja::poker {

class EffectControl : public TableControl {
 public:
  EffectControl(TableCtrl& table, Node banner, Node specialWin);

  void PlayWinEffect() { playing_.Restart(ShowBanner()); }
  // Only for a seat that has gained. A flush or better gets more than the seat's own glow.
  void PlaySeatEffect(RingSeat& seat) const;
  void Reset();

 private:
  Task ShowBanner();

  const Node banner_;
  const Node specialWin_;
  Scope playing_{scope()};
};

}  // namespace meja::poker
