// The busy overlay, which covers the screen when the server is slow and ends the wait in time.
#pragma once

#include "Controller/BaseCtrl.h"

namespace meja {

class LoadingCtrl : public BaseCtrl {
 public:
  static constexpr double kUsualDelay = 5;

  // Replaces the open overlay, then runs `func`, which sends the request. The overlay shows after
  // half a second and closes `delay` later, running `handler`. With `closeMask` the screen below
  // stays usable.
  void DoCall(const std::function<void()>& func, double delay = kUsualDelay,
              Callback<> handler = {}, bool closeMask = false);
  // Closes whichever overlay is open; its handler runs only with `isComplete`.
  void DoStop(bool isComplete = false);

 private:
  Task Wait(double delay);
  void OnClose() override;
  bool OnEscape() override { return isCloseMask_; }
  void DoAction() override {}

  Callback<> complete_;
  bool isCloseMask_ = false;
  Node root_;
};

LoadingCtrl& Loading();

}  // namespace meja
