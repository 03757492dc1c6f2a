/*
 * Turns touches on a list of entries into one pending action, kept in action_. A press or a
 * pressed drag replaces it through Select, and the release takes it out, shuts the list and runs
 * it. Open and Shut end the slide in progress before they start their own.
 */
#include "GameBase/MenuList.h"

#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

constexpr double kSlideSeconds = 0.2;

}  // namespace

MenuList::MenuList(Scope& scope, Node list)
    : scope_(scope), list_(list), selected_(list.Child("Selected")) {
  const Node background = list.Child("MenuBack");
  // With no entry and no action here, a finger that slides onto the background drops the pending
  // choice, and lifting it there runs nothing.
  Wire(background, {}, {});
  background.AddClick(scope_, [this] { Shut(); });
}

void MenuList::Add(Node entry, std::function<void()> action) {
  entry.SetActive(true);
  Wire(entry, entry, std::move(action));
}

void MenuList::Wire(Node widget, Node entry, std::function<void()> action) {
  widget.AddPress(scope_, [=, this](bool isDown) {
    isPressed_ = isDown;
    isDown ? Select(entry, action) : OnRelease();
  });
  widget.AddDragOver(scope_, [=, this] {
    if (isPressed_) Select(entry, action);
  });
}

void MenuList::Select(Node entry, std::function<void()> action) {
  action_ = std::move(action);
  entry ? selected_.SetPosition(entry.Position()) : selected_.SetActive(false);
}

void MenuList::OnRelease() {
  // Taken out before Shut, which clears action_; the copy is what runs below.
  const auto action = std::exchange(action_, {});
  if (!action) return;
  Shut();
  action();
}

void MenuList::Open() {
  isOpen_ = true;
  Select({}, {});
  list_.KillTweens();
  list_.SetButton(true);
  list_.Animate(kSlideSeconds, "openness", 1);
}

void MenuList::Shut() {
  if (!std::exchange(isOpen_, false)) return;
  // Disabling the list lifts a finger that is still down, which must not run its entry.
  action_ = {};
  soundMgr().PlayEffect(SoundName::Touch);
  list_.KillTweens();
  list_.SetButton(false);
  list_.Animate(kSlideSeconds, "openness", 0);
}

}  // namespace meja
