// What the controllers of the turn tables share beyond a table's life: where the game stands, the
// room's config of the last sync, the kit's seats and the timed show that a sync, a new game and
// the close stop. A game adds its controls, its handlers and the steps of its shows.
#pragma once

#include "GameBase/TableCtrl.h"

namespace meja {

class SeatControl;

template <class Config>
class TurnTableCtrl : public TableCtrl {
 public:
  // Where the table's game stands. A sync changes nothing of it.
  enum class Phase { None, Start, Result };

  Phase phase() const { return phase_; }
  const Config& config() const { return config_; }
  // Whether the timed show still runs: the one of a game's end, at some tables the start's too.
  bool IsShowingResult() const { return !sequence_.IsEmpty(); }

  // Only while the table is up.
  SeatControl& seats() const { return *seats_; }

 protected:
  using TableCtrl::TableCtrl;

  // A game that closes more calls this too.
  void OnClosed() override {
    phase_ = Phase::None;
    seats_ = nullptr;
  }

  Phase phase_ = Phase::None;
  Config config_;
  // The show: a sync, a new game's start and the close stop it.
  Scope sequence_{visit()};
  SeatControl* seats_ = nullptr;
};

}  // namespace meja
