// Waiting tasks: coroutines that a scope runs and cancels.
//
// A task takes its arguments by value and is never a capturing lambda. Awaiting another task nests
// it, and cancelling the outer one cancels both. A task that cancels itself runs on to its next
// wait and is freed there.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "Host/Runtime/Scope.h"

namespace meja {

class TaskRun;

class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
  };

  struct promise_type {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    TaskRun* run = nullptr;
    std::coroutine_handle<> caller;
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Task();

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Handle caller) const noexcept;
  void await_resume() const noexcept {}

 private:
  friend class TaskRun;
  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// For writing awaitables: the callback that continues a waiting task. Call it once, and not from
// inside await_suspend.
Callback<> Resumer(Task::Handle waiting);

// `co_await Seconds(1.5)` continues in the first frame by which that time has passed.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(double seconds) : seconds_(seconds) {}
  void await_suspend(Task::Handle waiting) const;

 private:
  double seconds_;
};

inline Seconds NextFrame() { return Seconds(0); }

// An outermost task while it runs. It owns itself until it ends or is cancelled.
class TaskRun final : private Scoped {
 public:
  static void Start(Scope& scope, Task task, std::source_location where = {});
  void Cancel() override;

 private:
  friend class Task;
  friend class Scheduler;
  friend Callback<> Resumer(Task::Handle waiting);

  TaskRun(Scope& scope, Task task, std::source_location where);
  ~TaskRun() override;
  void Resume(std::coroutine_handle<> waiting);

  Task task_;
  std::source_location where_;
  Scope waits_;
  bool running_ = false;
  bool cancelled_ = false;
};

}  // namespace meja
