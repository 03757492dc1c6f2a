#include "Controller/Lobby/Slide.h"

#include "Controller/BaseCtrl.h"

namespace meja {

void Slide::Attach(Node view, Vec2 rest) {
  view_ = view;
  rest_ = rest;
  view_.SetLocalPosition(rest);
  view_.SetActive(false);
}

void Slide::In(std::function<void()> arrived) {
  view_.SetButton(true);
  MoveTo({}, std::move(arrived));
}

// What is on its way out takes no taps: at a logout, a tap would open a dialog over the login
// screen after the dialogs were closed.
void Slide::Out() {
  view_.SetButton(false);
  MoveTo(rest_, [this] { view_.SetActive(false); });
}

void Slide::MoveTo(Vec2 target, std::function<void()> arrived) {
  constexpr double kSlideSeconds = 0.8;
  move_.Kill();
  move_ = view_.Move(kSlideSeconds, target).Ease(Easing::OutCubic).Then(scope_, std::move(arrived));
}

void SetPanelOpen(Scope& scope, Node panel, bool open) {
  panel.KillTweens();
  if (open) {
    panel.ShowWindow(kWindowSeconds);
  } else {
    panel.CloseWindow(kWindowSeconds).Then(scope, [panel] { panel.SetActive(false); });
  }
}

}  // namespace meja
