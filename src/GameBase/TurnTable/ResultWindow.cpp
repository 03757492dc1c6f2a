/*
 * Opens and closes a result window with an animation and an optional countdown. Both Show
 * overloads go through Open, and the countdown's end goes through Hide. Callbacks that wait for an
 * animation run in window_.
 */
#include "GameBase/TurnTable/ResultWindow.h"

namespace meja {
namespace {

constexpr double kWindowSeconds = 0.3;

}  // namespace

ResultWindow::ResultWindow(TableControl& owner, Node root, Node countdown,
                           std::function<void()> closed)
    : root_(root),
      countdown_(countdown, {.roundsDown = true, .before = "(", .after = "s)"}),
      closed_(std::move(closed)),
      window_(owner.scope()) {
  root_.Set("openness", 0);
  root_.SetActive(false);
}

void ResultWindow::Show(double seconds) {
  countdown_.Start(seconds, [this] { Hide(); });
  Open();
}

void ResultWindow::Show(std::function<void()> opened) {
  countdown_.Stop();
  Open(std::move(opened));
}

void ResultWindow::Open(std::function<void()> opened) {
  active_ = true;
  // Drops the end of a close still running, which would hide the reopened root and run closed_.
  window_.Clear();
  root_.SetActive(true);
  const Tween opening = root_.ShowWindow(kWindowSeconds);
  if (opened) opening.Then(window_, std::move(opened));
}

void ResultWindow::Hide() {
  // IsActive turns false here, before the close animation has ended.
  active_ = false;
  countdown_.Stop();
  window_.Clear();
  root_.CloseWindow(kWindowSeconds).Then(window_, [this] {
    root_.SetActive(false);
    if (closed_) closed_();
  });
}

void ResultWindow::Close() {
  countdown_.Stop();
  window_.Clear();
  active_ = false;
}

}  // namespace meja
