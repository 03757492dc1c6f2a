/*
 * Keeps one first-in, first-out queue of steps, from which a DoAction call takes at most one.
 */
#include "Common/ActionQueue.h"

#include <deque>

#include "Host/Runtime/Client.h"

namespace meja {
namespace {

struct ActionQueue {
  std::deque<std::function<void()>> actions;
};

}  // namespace

void AddAction(std::function<void()> action) {
  Module<ActionQueue>().actions.push_back(std::move(action));
}

void DoAction() {
  auto& actions = Module<ActionQueue>().actions;
  if (actions.empty()) return;
  const auto head = std::move(actions.front());
  // The step leaves the queue before it runs, since it may itself queue, run or clear steps.
  actions.pop_front();
  head();
}

void ClearAction() { Module<ActionQueue>().actions.clear(); }

}  // namespace meja
