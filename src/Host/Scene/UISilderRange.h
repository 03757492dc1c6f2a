// The range slider of a stake: whole amounts from a least to a most, picked by dragging the knob
// or set by code, and written on its label whenever they change.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Host/Scene/Node.h"

namespace meja {

class UISilderRange {
 public:
  using Writer = std::function<std::string(int64_t amount)>;

  // `slider` is a Kit Slider, which signals `moved`; the scope holds the listening.
  void Bind(Scope& scope, Node slider, Node label, Writer write);

  // The knob spans `least` to `most`, and never past `money`, what the player holds. A drag moves
  // in steps of `step`; with 0 the slider picks a round step that still gives a hundred of them.
  // The ends are always reachable. The amount is brought into the new range.
  void SetRange(int64_t least, int64_t most, int64_t money, int64_t step);
  // Brought down to a whole amount and into the range.
  void SetValue(double amount);
  int64_t GetValue() const { return value_; }

 private:
  void OnMoved();
  void Draw();

  Node slider_;
  Node label_;
  Writer write_;
  int64_t least_ = 0;
  int64_t most_ = 0;
  int64_t step_ = 1;
  int64_t value_ = 0;
};

}  // namespace meja
