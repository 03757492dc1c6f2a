/*
 * Keeps the open controllers on one shared stack, top first, and takes each from opening through
 * an optional fade to its close. A close leaves the stack, runs a queue step and then ends the
 * opening: its scope is cleared, and OnClose and ReleaseView run. That queue step may open the
 * same controller again, so `owesCloseSteps_` records whether the old opening still has to be
 * ended. The back key and pauses walk a copy of the stack from the top.
 */
#include "Controller/BaseCtrl.h"

#include "Common/ActionQueue.h"
#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

struct ControllerStack {
  std::vector<std::weak_ptr<BaseCtrl>> fromTop;
};

// A copy, since the hooks that a walk calls open and close controllers.
std::vector<std::weak_ptr<BaseCtrl>> StackFromTop() { return Module<ControllerStack>().fromTop; }

}  // namespace

bool BaseCtrl::Open() {
  if (IsOpen()) return false;
  // Reopened by the queue step of its own close: the old opening must end first.
  if (owesCloseSteps_) RunCloseSteps();
  // Asked again because the hooks that RunCloseSteps calls may themselves have opened this
  // controller, and a second Push would replace its entry.
  if (IsOpen()) return false;
  state_ = State::Active;
  Push();
  return true;
}

void BaseCtrl::Push() {
  auto& stack = Module<ControllerStack>().fromTop;
  // Must come before the search below, which uses the result of `lock()` unchecked: an expired
  // entry would give null there.
  std::erase_if(stack, [](const auto& entry) { return entry.expired(); });
  auto place = stack.begin();
  while (place != stack.end() && place->lock()->StaysOnTop()) ++place;
  // The empty deleter makes this a mere token: resetting it expires the weak entry and leaves the
  // controller alive.
  stackEntry_ = std::shared_ptr<BaseCtrl>(this, [](BaseCtrl*) {});
  stack.insert(place, stackEntry_);
}

void BaseCtrl::Close() {
  owesCloseSteps_ = true;
  if (IsOpen()) {
    // The state and the entry go before the queue step, so that an action which reopens this
    // controller finds it closed.
    state_ = State::Default;
    stackEntry_.reset();
    DoAction();
  }
  // If the queue step reopened the controller, Open has run these steps already; running them now
  // would wipe the new opening's timers and listeners.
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
  for (const auto& entry : StackFromTop()) {
    BaseCtrl* controller = entry.lock().get();
    if (controller && (controller->IsFadeOut() || !controller->OnEscape())) return;
  }
}

void BaseCtrl::DoPause(bool paused) {
  for (const auto& entry : StackFromTop()) {
    BaseCtrl* controller = entry.lock().get();
    if (controller && controller->IsActive()) controller->OnPause(paused);
  }
}

}  // namespace meja
