// The table menu's drop-down list. A finger may press one entry and slide to another; the entry
// under it when it lifts is the one that runs.
#pragma once

#include <functional>

#include "Host/Scene/Node.h"

namespace meja {

class MenuList {
 public:
  MenuList(Scope& scope, Node list);

  // Shows the entry and gives it its action.
  void Add(Node entry, std::function<void()> action);

  bool IsOpen() const { return isOpen_; }
  void Open();
  void Shut();

 private:
  void Wire(Node widget, Node entry, std::function<void()> action);
  void Select(Node entry, std::function<void()> action);
  void OnRelease();

  Scope& scope_;
  Node list_;
  Node selected_;
  bool isOpen_ = false;
  bool isPressed_ = false;
  std::function<void()> action_;  // Of the entry under the finger.
};

}  // namespace meja
