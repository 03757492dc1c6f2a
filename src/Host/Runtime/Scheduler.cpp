/*
 * Keeps the game clock and runs what waits on it. Callbacks bound to scopes land in the timer and
 * interval lists; Frame moves the clock on, runs those that are due and then frees the retired
 * objects. Cancelling only empties a callback, so its entry stays listed until Frame or Shutdown
 * drops it.
 */
#include "Host/Runtime/Scheduler.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "Host/Runtime/Client.h"
#include "Host/Runtime/Task.h"

namespace meja {
namespace {

// Sums of frame steps are inexact; a time counts as reached when it is missed by less than this.
constexpr double kSlack = 1e-7;

}  // namespace

void Scheduler::Frame(double step) {
  step_ = step;
  time_ += step;

  // Copied out first, because an action may call After and grow timers_. A copy shares its slot
  // with the original, so a timer cancelled by an earlier callback of this frame still does
  // nothing.
  std::vector<Timer> due;
  std::erase_if(timers_, [&](const Timer& timer) {
    const bool isDue = timer.due <= time_ + kSlack;
    if (isDue) due.push_back(timer);
    return isDue || !timer.action;
  });
  std::ranges::stable_sort(due, {}, &Timer::due);

  std::erase_if(intervals_, [](const Interval& interval) { return !interval.action; });
  // Fixed count and access by index, since an action may append to intervals_ and move its
  // storage.
  for (std::size_t i = 0, count = intervals_.size(); i < count; ++i) {
    const double elapsed = time_ - intervals_[i].last;
    // With an interval of 0.5 and steps of 0.2, the action runs at 0.6 and receives 0.6; the
    // overshoot is not carried over.
    if (elapsed + kSlack < intervals_[i].interval) continue;
    intervals_[i].last = time_;
    intervals_[i].action(elapsed);
  }

  for (Timer& timer : due) std::exchange(timer.action, {})();
  // Swapped out before clearing, so that a destructor that calls FreeLater adds to a fresh list.
  std::exchange(retired_, {}).clear();
}

void Scheduler::After(double seconds, Callback<> action, std::source_location where) {
  timers_.push_back({time_ + (seconds > 0 ? seconds : 0), std::move(action), where});
}

void Scheduler::Every(double interval, Callback<double> action, std::source_location where) {
  intervals_.push_back({interval, time_, std::move(action), where});
}

void Scheduler::FreeLater(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }

// A task waiting on Seconds counts twice, for itself and for its timer.
std::size_t Scheduler::PendingCount() const {
  const auto isLive = [](const auto& entry) { return static_cast<bool>(entry.action); };
  return tasks_.size() + std::ranges::count_if(timers_, isLive) +
         std::ranges::count_if(intervals_, isLive);
}

std::string Scheduler::DescribePending() const {
  std::map<std::string, int> counts;
  const auto count = [&counts](const std::source_location& where) {
    std::string_view file = where.file_name();
    // The way up from the build folder says nothing.
    while (file.starts_with("../")) file.remove_prefix(3);
    ++counts[fmt::format("{}:{}", file.empty() ? "?" : file, where.line())];
  };
  for (const TaskRun* task : tasks_) count(task->where_);
  // A waiting task's own timer carries no place: the task above is named already.
  for (const Timer& timer : timers_) {
    if (timer.action && *timer.where.file_name() != '\0') count(timer.where);
  }
  for (const Interval& interval : intervals_) {
    if (interval.action) count(interval.where);
  }
  std::string text;
  for (const auto& [place, times] : counts) {
    if (!text.empty()) text += ", ";
    text += times > 1 ? fmt::format("{} x{}", place, times) : place;
  }
  return text;
}

// Call this from outside any task: a running one leaves tasks_ only once it waits or ends, so the
// loop would not finish.
void Scheduler::Shutdown() {
  while (!tasks_.empty()) tasks_.back()->Cancel();
  std::exchange(timers_, {}).clear();
  std::exchange(intervals_, {}).clear();
  std::exchange(retired_, {}).clear();
}

double GameTime() { return Module<Scheduler>().time(); }

}  // namespace meja
