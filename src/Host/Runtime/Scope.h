// Ownership of everything that runs later: listeners, timers, tasks and callbacks.
#pragma once

#include <functional>
#include <memory>
#include <source_location>

namespace meja {

class Scope;
class Task;

// Something that a scope cancels when it is cleared.
class Scoped {
 public:
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;

 protected:
  explicit Scoped(Scope& scope);
  virtual ~Scoped();
  void LeaveScope();

 private:
  friend class Scope;
  virtual void Cancel() = 0;

  Scope* scope_;
  Scoped* previous_ = nullptr;
  Scoped* next_ = nullptr;
};

// Clearing or destroying a scope cancels all that it owns. It can be used again afterwards, so a
// member scope also serves as the handle of one task or timer that must be stopped by itself.
class Scope {
 public:
  Scope() = default;
  // A scope that is also cleared whenever `parent` is.
  explicit Scope(Scope& parent);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  void Clear();
  // Whether nothing is pending in this scope or below it.
  bool IsEmpty() const;

  // Runs the task now, up to its first wait.
  void Run(Task task, std::source_location where = std::source_location::current());
  // Clears the scope and runs the task: a new show replaces the one before.
  void Restart(Task task, std::source_location where = std::source_location::current());
  // Runs the action in the first frame by which the time has passed; with 0, in the next frame.
  void After(double seconds, std::function<void()> action,
             std::source_location where = std::source_location::current());
  // Runs the action whenever at least `interval` has passed (0: every frame), with the whole time
  // since its last run.
  void Every(double interval, std::function<void(double elapsed)> action,
             std::source_location where = std::source_location::current());

 private:
  friend class Scoped;

  Scoped* first_ = nullptr;
  Scope* parent_ = nullptr;
  Scope* firstChild_ = nullptr;
  Scope* nextSibling_ = nullptr;
};

// A function that may be stored anywhere, because it does nothing once its scope was cleared.
template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  Callback(Scope& scope, Function function) {
    if (function) slot_ = std::make_shared<Slot>(scope, std::move(function));
  }

  explicit operator bool() const { return slot_ && slot_->function; }

  void operator()(Args... args) const {
    // The copy keeps the function alive while it clears its own scope or drops this callback.
    if (const auto function = slot_ ? slot_->function : nullptr) (*function)(args...);
  }

 private:
  struct Slot final : Scoped {
    Slot(Scope& scope, Function held)
        : Scoped(scope), function(std::make_shared<Function>(std::move(held))) {}
    void Cancel() override { const auto dropped = std::move(function); }

    std::shared_ptr<Function> function;
  };

  std::shared_ptr<Slot> slot_;
};

}  // namespace meja
