// Steps every running tween once a frame.
#pragma once

#include <vector>

#include "Host/Scene/Node.h"

namespace meja {

struct TweenState {
  using Step = std::function<void(double progress)>;

  Node node;
  double seconds = 0;
  double delay = 0;
  Easing easing = Easing::OutQuad;
  std::function<Step()> begin;   // Runs when the delay is over, and reads the starting value.
  std::function<bool()> isBusy;  // For an animation that keeps its own time.
  Callback<> completion;

  Step step;
  double elapsed = 0;
  bool isOver = false;
};

class Tweener {
 public:
  Tweener();
  Tween Start(TweenState tween);

 private:
  void Update(double step);

  std::vector<std::shared_ptr<TweenState>> running_;
  Scope scope_;
};

}  // namespace meja
