// The lobby's queue of deferred steps (pop-ups and checks). One runs whenever a stack controller
// closes; a step that shows nothing calls DoAction itself.
#pragma once

#include <functional>

#include "Common/Navigator.h"

namespace meja {

// An action outlives whoever queued it, so it captures only values and modules.
void AddAction(std::function<void()> action);
void DoAction();
void ClearAction();

// Opens a destination as a step of the queue: where nobody serves it, the next step runs.
template <class Request>
void OpenOrPassOn(const Request& request) {
  if (!Navigate().Open(request)) DoAction();
}

template <class Request>
void AddOpenAction(Request request) {
  AddAction([request] { OpenOrPassOn(request); });
}

}  // namespace meja
