/*
 * Drives coroutines for a scope. TaskRun holds the outermost one, and awaiting another hands it
 * the same run and remembers the caller, so control passes down and back up without returning to
 * Resume. A wait leaves a Resumer callback behind, which later enters Resume again.
 */
#include "Host/Runtime/Task.h"

#include "Host/Runtime/Client.h"
#include "Host/Runtime/Scheduler.h"

namespace meja {

Task::~Task() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Task::await_suspend(Handle caller) const noexcept {
  TaskRun* run = caller.promise().run;
  if (run->cancelled_) return std::noop_coroutine();
  handle_.promise().run = run;
  handle_.promise().caller = caller;
  return handle_;
}

std::coroutine_handle<> Task::ReturnToCaller::await_suspend(Handle finished) const noexcept {
  const promise_type& promise = finished.promise();
  if (!promise.caller || promise.run->cancelled_) return std::noop_coroutine();
  return promise.caller;
}

Callback<> Resumer(Task::Handle waiting) {
  TaskRun* run = waiting.promise().run;
  // Bound to the run's own scope: when the run is deleted, the callback goes dead and cannot
  // resume a destroyed coroutine.
  return {run->waits_, [run, waiting] { run->Resume(waiting); }};
}

void Seconds::await_suspend(Task::Handle waiting) const {
  Module<Scheduler>().After(seconds_, Resumer(waiting));
}

TaskRun::TaskRun(Scope& scope, Task task, std::source_location where)
    : Scoped(scope), task_(std::move(task)), where_(where) {
  task_.handle_.promise().run = this;
  Module<Scheduler>().tasks_.push_back(this);
}

TaskRun::~TaskRun() { std::erase(Module<Scheduler>().tasks_, this); }

void TaskRun::Start(Scope& scope, Task task, std::source_location where) {
  auto* run = new TaskRun(scope, std::move(task), where);
  run->Resume(run->task_.handle_);
}

void TaskRun::Resume(std::coroutine_handle<> waiting) {
  running_ = true;
  waiting.resume();
  running_ = false;
  // Cancel deletes this run, so nothing may touch a member afterwards.
  if (cancelled_ || task_.handle_.done()) Cancel();
}

void TaskRun::Cancel() {
  LeaveScope();
  cancelled_ = true;
  // While the coroutine runs, its frame must survive; Resume calls Cancel again once control is
  // back.
  if (!running_) delete this;
}

}  // namespace meja
