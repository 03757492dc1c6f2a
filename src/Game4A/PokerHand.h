// The cards of one seat's hand at the card-compare table.
#pragma once

#include "GameBase/TurnTable/TurnHand.h"
#include "Host/Scene/Node.h"

namespace meja::game4a {

class PokerHand : public TurnHand {
 public:
  explicit PokerHand(Node mark) : mark_(mark) {}

 private:
  Node mark_;
};

}  // namespace meja::game4a
