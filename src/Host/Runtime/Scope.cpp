/*
 * Links each cancellable object into its scope's list and each child scope into its parent's. New
 * entries go to the front, so Clear cancels the newest first, then goes down into the children.
 * Timers and intervals pass to the Scheduler wrapped in a Callback that is tied to this scope.
 */
#include "Host/Runtime/Scope.h"

#include "Host/Runtime/Client.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Runtime/Task.h"

namespace meja {

Scoped::Scoped(Scope& scope) : scope_(&scope), next_(scope.first_) {
  if (next_) next_->previous_ = this;
  scope.first_ = this;
}

Scoped::~Scoped() { LeaveScope(); }

void Scoped::LeaveScope() {
  if (!scope_) return;
  (previous_ ? previous_->next_ : scope_->first_) = next_;
  if (next_) next_->previous_ = previous_;
  scope_ = nullptr;
}

Scope::Scope(Scope& parent) : parent_(&parent), nextSibling_(parent.firstChild_) {
  parent.firstChild_ = this;
}

Scope::~Scope() {
  Clear();
  // Children may outlive their parent; without this their destructors would search a dead list.
  for (Scope* child = firstChild_; child; child = child->nextSibling_) child->parent_ = nullptr;
  if (!parent_) return;
  Scope** link = &parent_->firstChild_;
  while (*link != this) link = &(*link)->nextSibling_;
  *link = nextSibling_;
}

void Scope::Clear() {
  while (Scoped* held = first_) {
    // Unlinked before Cancel, which may delete the object or run destructors that come back to
    // this scope. The loop therefore reads first_ anew each time.
    held->LeaveScope();
    held->Cancel();
  }
  for (Scope* child = firstChild_; child; child = child->nextSibling_) child->Clear();
}

bool Scope::IsEmpty() const {
  for (const Scope* child = firstChild_; child; child = child->nextSibling_) {
    if (!child->IsEmpty()) return false;
  }
  return first_ == nullptr;
}

void Scope::Run(Task task, std::source_location where) {
  TaskRun::Start(*this, std::move(task), where);
}

void Scope::Restart(Task task, std::source_location where) {
  // Must come first, or it would cancel the new task too.
  Clear();
  Run(std::move(task), where);
}

void Scope::After(double seconds, std::function<void()> action, std::source_location where) {
  Module<Scheduler>().After(seconds, {*this, std::move(action)}, where);
}

void Scope::Every(double interval, std::function<void(double)> action, std::source_location where) {
  Module<Scheduler>().Every(interval, {*this, std::move(action)}, where);
}

}  // namespace meja
