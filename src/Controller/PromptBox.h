// The toast: a short text that slides down from the top, stays, and slides back.
#pragma once

#include <string>

#include "Controller/BoxQueue.h"
#include "Host/Scene/Node.h"

namespace meja {

class PromptBox {
 public:
  // With no time it stays until it is cleared. The handler runs once it has gone by itself.
  void CreateDropDown(std::string message, double seconds, Callback<> handler = {});
  // Drops the waiting toasts and takes the one on screen away at once.
  void ClearBoxes();

 private:
  Task Show(std::string message, double seconds, Callback<> handler);
  void Close();

  BoxQueue boxes_;
  Node root_;
  Scope showing_;
};

PromptBox& Toasts();

}  // namespace meja
