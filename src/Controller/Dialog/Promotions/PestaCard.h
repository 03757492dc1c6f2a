// One of the lottery's four cards (PestaCardView.qml).
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

class PestaCard {
 public:
  PestaCard() = default;
  // The card must be at its home place.
  explicit PestaCard(Node root);

  void ShowFace(int64_t amount, int rank, double flipPrice) const;
  void ShowBack() const;
  bool IsFaceUp() const { return face_.IsActive(); }
  // Stops whatever it does and lays it flat in the row. It takes `seconds` to get home.
  void Settle(double seconds = 0) const;

  Tween TurnEdgeOn(double seconds) const;
  Tween TurnFlat(double seconds) const;
  Tween Shuffle(double seconds) const;
  Tween MoveToCentre(double seconds) const;
  Tween MoveHome(double seconds) const;
  // Above the other cards and the won overlay.
  void Raise() const;
  void Emphasise(bool isOn) const;
  // A light wipes across it, and then a star shines for a moment.
  Task Glint() const;

  Node root() const { return root_; }

 private:
  Node root_;
  Node plate_;
  Node face_;
  Node amount_;
  Node wipe_;
  Node star_;
  Vec2 home_;
};

}  // namespace meja
