// A row of objects in fixed places, any two of which the player exchanges by dragging one onto the
// other. Positions count from 0 and name the places, not the objects: after an exchange the object
// that was dropped stands where the other stood, and the other where the dropped one came from.
#pragma once

#include <functional>
#include <vector>

#include "Host/Runtime/Scope.h"
#include "Host/Scene/Node.h"

namespace meja {

class DragSwap {
 public:
  enum class Kind { Tap = 0, Swap = 1 };
  // A tap names the place tapped as `b`. A swap is reported after the two objects have been
  // exchanged on screen and in the order of places: the object from `a` was dropped onto `b`.
  using Handler = std::function<void(Kind kind, int a, int b)>;

  static constexpr double kSwapSeconds = 0.15;
  static constexpr int kDragLift = 100;

  // Each object's place is where it stands now. The handler hears nothing until the container is
  // switched on.
  DragSwap(Scope& owner, std::vector<Node> objects);

  void SetDragSwapCallback(Handler handler) { handler_ = std::move(handler); }
  void SetDragSwapEnable(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Exchanges the objects at two places without a word to the handler, as when the owner swaps.
  void SwapObjects(int a, int b);
  // The object now at a place.
  Node At(int place) const { return objects_[place]; }
  int Count() const { return static_cast<int>(objects_.size()); }

 private:
  int PlaceOf(const Node& object) const;
  // The place whose area holds the dropped object's centre, other than its own; -1 for none.
  int PlaceUnder(const Node& object, int own) const;
  void OnDrag(const Node& object, bool isStarting);
  void Settle(int place, double seconds);

  Scope input_;
  std::vector<Node> objects_;  // By place.
  std::vector<Vec2> places_;
  std::vector<int> depths_;  // Of each place.
  Handler handler_;
  bool enabled_ = false;
};

}  // namespace meja
