#include "Controller/BaseCtrl.h"

#include "Common/ActionQueue.h"
#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

struct ControllerStack {
  std::vector<BaseCtrl*> open;
};

std::vector<BaseCtrl*> StackFromTop() {
  const auto& open = Module<ControllerStack>().open;
  return {open.rbegin(), open.rend()};
}

}  // namespace

bool BaseCtrl::Open() {
  if (IsOpen()) return false;
  // Reopened by the queue step of its own close: the old opening must end first.
  if (owesCloseSteps_) RunCloseSteps();
  if (IsOpen()) return false;
  state_ = State::Active;
  Module<ControllerStack>().open.push_back(this);
  return true;
}

void BaseCtrl::Close() {
  owesCloseSteps_ = true;
  if (IsOpen()) {
    state_ = State::Default;
    std::erase(Module<ControllerStack>().open, this);
    DoAction();
  }
  if (owesCloseSteps_) RunCloseSteps();
}

void BaseCtrl::RunCloseSteps() {
  owesCloseSteps_ = false;
  opening_.Clear();
  OnClose();
  ReleaseView();
}

void BaseCtrl::FadeOut(Node view, std::function<void()> closed, double seconds) {
  if (!IsActive()) return;
  state_ = State::FadeOut;
  const auto finish = [this, closed = std::move(closed)] {
    Close();
    if (closed) closed();
  };
  if (!view) return finish();
  view.CloseWindow(seconds);
  // Timed apart from the tween, so that killing the view's tweens cannot leave it half closed.
  opening_.After(seconds, finish);
}

void BaseCtrl::AddClick(Node button, std::function<void()> handler) {
  button.AddClick(opening_, [this, handler = std::move(handler)] {
    if (IsFadeOut()) return;
    soundMgr().PlayEffect(SoundName::Touch);
    handler();
  });
}

void BaseCtrl::DoLater(double seconds, std::function<void()> action) {
  opening_.After(seconds, std::move(action));
}

void BaseCtrl::DoUpdate(double interval, std::function<void(double)> update) {
  opening_.Every(interval, std::move(update));
}

void BaseCtrl::DoAction() { meja::DoAction(); }

void BaseCtrl::DoEscape() {
  for (BaseCtrl* controller : StackFromTop()) {
    if (controller->IsFadeOut()) return;
    if (controller->IsActive() && !controller->OnEscape()) return;
  }
}

void BaseCtrl::DoPause(bool paused) {
  for (BaseCtrl* controller : StackFromTop()) {
    if (controller->IsActive()) controller->OnPause(paused);
  }
}

}  // namespace meja
