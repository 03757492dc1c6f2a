// The per-frame update, and the game's time, which moves only by the frame steps it is given.
#pragma once

#include <cstddef>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "Host/Runtime/Scope.h"

namespace meja {

class TaskRun;

class Scheduler {
 public:
  // Runs one frame: interval updates in the order of registration, then the timers that are due.
  // What either of them registers starts with the next frame.
  void Frame(double step);

  double time() const { return time_; }
  double step() const { return step_; }

  // Game code reaches these through Scope.
  // `where` is the code that asked, named when something is left waiting.
  void After(double seconds, Callback<> action, std::source_location where = {});
  void Every(double interval, Callback<double> action, std::source_location where = {});

  // Frees an object at the end of the frame, for one whose own code may be running.
  void FreeLater(std::shared_ptr<void> object);

  // Tasks, timers and interval updates that are still to run.
  std::size_t PendingCount() const;
  // Where in the code each of them was started, as "file:line", a count behind repeats.
  std::string DescribePending() const;
  // Cancels every task, while all modules still exist.
  void Shutdown();

 private:
  friend class TaskRun;

  struct Timer {
    double due;
    Callback<> action;
    std::source_location where;
  };
  struct Interval {
    double interval;
    double last;
    Callback<double> action;
    std::source_location where;
  };

  double time_ = 0;
  double step_ = 0;
  std::vector<Timer> timers_;
  std::vector<Interval> intervals_;
  std::vector<TaskRun*> tasks_;
  std::vector<std::shared_ptr<void>> retired_;
};

// Seconds of game time since the start.
double GameTime();

}  // namespace meja
