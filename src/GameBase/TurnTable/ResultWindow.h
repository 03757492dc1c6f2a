// The window of a turn table's result view: closed until its first result, opened and closed with
// the host's animation, and where it has one, a countdown on its continue button whose end closes
// it. The view fills the rows; this says whether they show.
#pragma once

#include <functional>

#include "GameBase/Countdown.h"
#include "GameBase/TableControl.h"

namespace meja {

class ResultWindow {
 public:
  // `closed` runs each time the close animation has ended, while the view is still there.
  ResultWindow(TableControl& owner, Node root, Node countdown, std::function<void()> closed);

  bool IsActive() const { return active_; }
  // Seconds left on the countdown.
  double left() const { return countdown_.left(); }

  // Opens, counting down from `seconds`.
  void Show(double seconds);
  // Opens until hidden; `opened` runs once the opening animation has ended.
  void Show(std::function<void()> opened = {});
  void Hide();
  // Before the view goes: nothing runs later.
  void Close();

 private:
  void Open(std::function<void()> opened = {});

  Node root_;
  Countdown countdown_;
  std::function<void()> closed_;
  bool active_ = false;
  Scope window_;
};

}  // namespace meja
