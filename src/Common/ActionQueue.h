// The lobby's queue of deferred steps (pop-ups and checks). One runs whenever a stack controller
// closes; a step that shows nothing calls DoAction itself.
#pragma once

#include <functional>

namespace meja {

// An action outlives whoever queued it, so it captures only values and modules.
void AddAction(std::function<void()> action);
void DoAction();
void ClearAction();

}  // namespace meja
