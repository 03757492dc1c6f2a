// What the deal and the comparison show do with the thirteen cards in front of one seat. The
// hand lays its cards out as three fans, front, middle and back, and tells its seat what it shows.
#pragma once

#include <functional>
#include <memory>

#include "GameBase/TurnTable/TurnHand.h"
#include "Host/Scene/Node.h"

namespace meja {
class TableControl;
}

namespace meja::susun {

class ShowHand : public TurnHand {
 public:
  // Card n, 1 to 13, flies in from the heap: its face when the hand knows its code, else its back.
  virtual void DealCard(int n) = 0;
  // The show of an opponent arranging: two cards at random trade places.
  virtual void SwapRandom() = 0;
  // The special hand that the server has named for it, 0 none.
  virtual int specialType() const = 0;
  // The arranging begins, and the hand takes the special type. A special hand needs none and is
  // finished at once; the player's own hand hides while the arrangement panel shows its cards.
  virtual void OrderByStart(int specialType) = 0;
  // The seat has submitted its rows: the own hand shows again, and the hand pulses.
  virtual void OrderByFinish() = 0;
  // Row 1 to 3 lies flat and face up above the fans, and moves back, in 0.3 s times the rate.
  virtual void OpenStackPokers(int row, double rate) = 0;
  virtual void CloseStackPokers(int row, double rate) = 0;
  // All thirteen face up in their fans, with a pulse of 0.5 s times the rate.
  virtual void OpenSpecialType(double rate) = 0;
  // Every card back in its place and hidden, and what the hand knew forgotten.
  virtual void Recycle() = 0;
  // Every card back to its pool, for good.
  virtual void Release() = 0;
};

// Makes the hand of one screen place on its anchor; a dealt card starts at the heap, a world
// position.
using HandMaker = std::function<std::unique_ptr<ShowHand>(TableControl& owner, Node anchor,
                                                          int place, Vec2 heap)>;

}  // namespace meja::susun
