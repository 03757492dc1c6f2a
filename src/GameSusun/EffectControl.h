// The Susun table's effects that are no seat's own: the gun of a shot with its bullet hole, the
// all-shot and the explosion of a busted hand.
#pragma once

#include <array>

#include "GameBase/TableControl.h"

namespace meja {
class SeatControl;
}

namespace meja::susun {

class EffectControl final : public TableControl {
 public:
  static constexpr int kPlaceCount = 4;
  // The explosion's picture follows its burst by so long.
  static constexpr double kExplodeLabelAfter = 1.3;

  // The layer holds "GunsEffect/Gun_0".. with the guns, "GunsHoleEffect/GunsHoleEffect_0"..,
  // "CardExplodeEffect/CardExplodeEffect_0"..,  "ExplodeEffect/ExplodeEffect_0".. each with its
  // picture "txt", and "BaseballEffect".
  EffectControl(TableCtrl& table, Node layer, SeatControl& seats);

  // Server seats: the shooter's gun turns towards the victim and fires.
  void PlayShootEffect(int shooterSeat, int victimSeat);
  void PlayAllShootEffect();
  void PlayBustEffect(int seatId);
  // Every explosion rewound and every picture hidden.
  void Reset();

  // The gun's turn for a shot: degrees about the view axis, and whether it is drawn mirrored.
  struct Aim {
    double rotation = 0;
    bool mirrored = false;
  };
  static Aim AimAt(Vec2 shooter, Vec2 victim);

 private:
  std::optional<int> PlaceOf(int seatId) const;

  SeatControl& seats_;
  std::array<Node, kPlaceCount> guns_;
  std::array<Vec2, kPlaceCount> gunPositions_;
  std::array<Node, kPlaceCount> holes_;
  std::array<Node, kPlaceCount> bursts_;
  std::array<Node, kPlaceCount> labels_;
  const Node baseball_;
  Scope explosions_{scope()};
};

}  // namespace meja::susun
