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

void ResultWindow::Show() {
  countdown_.Stop();
  Open();
}

void ResultWindow::Open() {
  active_ = true;
  window_.Clear();
  root_.SetActive(true);
  root_.ShowWindow(kWindowSeconds);
}

void ResultWindow::Hide() {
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
