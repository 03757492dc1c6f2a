// What a betting table tells and offers a player who is in no hand (prefab WaitPanels).
#pragma once

#include "GameBase/TableControl.h"

namespace meja {

class RingSeats;

class StateControl : public TableControl {
 public:
  StateControl(TableCtrl& table, Node layer, RingSeats& seats);

  void UpdateState();
  // Whether a spectator of a full table is offered another one, as is usual.
  void OfferAnotherTable(bool offers) { offersAnotherTable_ = offers; }

 private:
  const RingSeats& seats_;
  const Node waitGame_;
  const Node waitSeat_;
  const Node waitTable_;
  const Node sidelines_;
  bool offersAnotherTable_ = true;
};

}  // namespace meja
