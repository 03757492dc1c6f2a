/*
 * Exchanges objects by reordering objects_, while places_ and depths_ stay with the places. A drag
 * lifts its object above the row; the drop looks for another place beneath it, swaps the two
 * entries and lets Settle give each object the position and depth of its new place. The event
 * handlers hold the object and look its place up anew, since its index changes with an exchange.
 */
#include "GameBase/DragSwap.h"

#include <cmath>
#include <limits>

namespace meja {

DragSwap::DragSwap(Scope& owner, std::vector<Node> objects)
    : input_(owner), objects_(std::move(objects)) {
  for (const Node& object : objects_) {
    places_.push_back(object.LocalPosition());
    depths_.push_back(0);
  }
  for (int place = 0; place < Count(); ++place) depths_[place] = place + 1;
}

void DragSwap::SetDragSwapEnable(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  input_.Clear();
  for (const Node& object : objects_) {
    if (!enabled) {
      object.RemoveDragEvent();
      object.RemoveClick();
      continue;
    }
    object.AddClick(input_, [this, object] {
      if (handler_) handler_(Kind::Tap, PlaceOf(object), PlaceOf(object));
    });
    object.AddDragEvent(input_, [this, object](bool isStarting) { OnDrag(object, isStarting); });
  }
  // A drag cut short by the switch leaves no object astray.
  for (int place = 0; place < Count(); ++place) Settle(place, 0);
}

void DragSwap::SwapObjects(int a, int b) {
  if (a == b || a < 0 || b < 0 || a >= Count() || b >= Count()) return;
  std::swap(objects_[a], objects_[b]);
  Settle(a, kSwapSeconds);
  Settle(b, kSwapSeconds);
}

int DragSwap::PlaceOf(const Node& object) const {
  for (int place = 0; place < Count(); ++place) {
    if (objects_[place] == object) return place;
  }
  return -1;
}

int DragSwap::PlaceUnder(const Node& object, int own) const {
  const Vec2 at = object.LocalPosition();
  const Vec2 size = object.Size();
  int nearest = -1;
  double best = std::numeric_limits<double>::max();
  for (int place = 0; place < Count(); ++place) {
    if (place == own) continue;
    const Vec2 off = at - places_[place];
    // The dropped object's own size is the measure: at 60 by 80 its centre may lie up to 30
    // sideways and 40 up or down from a place. Among several the nearest counts, and a tie goes to
    // the lower place.
    if (std::abs(off.x) > size.x / 2 || std::abs(off.y) > size.y / 2) continue;
    const double distance = off.x * off.x + off.y * off.y;
    if (distance < best) {
      best = distance;
      nearest = place;
    }
  }
  return nearest;
}

void DragSwap::OnDrag(const Node& object, bool isStarting) {
  const int from = PlaceOf(object);
  if (from < 0) return;
  if (isStarting) {
    object.KillTweens();
    object.SetDepth(depths_[from] + kDragLift);
    return;
  }
  const int onto = PlaceUnder(object, from);
  // Dropped over no other place, the object slides home and the handler hears nothing.
  if (onto < 0) return Settle(from, kSwapSeconds);
  std::swap(objects_[from], objects_[onto]);
  Settle(from, kSwapSeconds);
  // The dropped object is already close and snaps into place, while the displaced one slides. The
  // handler comes last, so At() gives it the new order.
  Settle(onto, 0);
  if (handler_) handler_(Kind::Swap, from, onto);
}

void DragSwap::Settle(int place, double seconds) {
  const Node& object = objects_[place];
  object.KillTweens();
  object.SetDepth(depths_[place]);
  if (seconds > 0) {
    object.Move(seconds, places_[place]);
  } else {
    object.SetLocalPosition(places_[place]);
  }
}

}  // namespace meja
