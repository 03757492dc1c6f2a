// The two boxes of the update check. They stand apart from the controller stack and the action
// queue, which belong to the game that has not started yet.
#pragma once

#include <functional>
#include <string>

#include "Host/Scene/Node.h"

namespace meja {

class HotfixBox {
 public:
  // Runs after the box has closed, so it captures only values and modules.
  using Handler = std::function<void()>;

 protected:
  bool IsOpen() const { return static_cast<bool>(root_); }
  // Replaces the box on screen, if any.
  Node Open(std::string_view prefab);
  void CloseOnClick(Node button, Handler handler);

 private:
  Task CloseThen(Handler handler);

  Node root_;
  Scope clicks_;
  Scope closing_;
};

class HotfixPromptBox : public HotfixBox {
 public:
  struct Texts {
    std::string message;
    std::string left;
    std::string right;
  };

  // Dropped while the box is open.
  void ShowAlert(const std::string& message, Handler handler = {});
  // Without a left handler there is only the right button.
  void CreateCustomConfirm(const Texts& texts, Handler left, Handler right);
};

class UpgradeBox : public HotfixBox {
 public:
  struct Texts {
    std::string message;
    std::string version;
    std::string reward;
  };

  static Texts GetArgs(const Json& answer);

  // Both are dropped while the box is open.
  void ShowConfirm(const Texts& texts, Handler update, Handler cancel);
  void ShowAlert(const Texts& texts, Handler update) { ShowConfirm(texts, std::move(update), {}); }
};

}  // namespace meja
