// Shows requests one at a time: later ones wait, and one with the text on screen is dropped.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Host/Runtime/Scope.h"

namespace meja {

class BoxQueue {
 public:
  void Request(std::string message, std::function<void()> show);
  // The box on screen has gone. The oldest waiting request is made again in the next frame.
  void Free();
  void Clear() { waiting_.clear(); }
  // Drops the waiting requests with this text, and answers whether a box with it is on screen.
  bool Withdraw(std::string_view message);
  bool IsEmpty() const { return !onScreen_ && waiting_.empty(); }

 private:
  struct Waiting {
    std::string message;
    std::function<void()> show;
  };

  std::optional<std::string> onScreen_;
  std::deque<Waiting> waiting_;
  Scope next_;
};

}  // namespace meja
