// The modal boxes: alerts, confirmations and notices, one at a time. Texts come translated.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Controller/BaseCtrl.h"
#include "Controller/BoxQueue.h"

namespace meja {

// What is left unset gets the usual text.
struct BoxArgs {
  std::optional<std::string> title;
  std::string message;
  std::optional<std::string> strLeft;
  std::optional<std::string> strRight;
  bool alignLeft = false;     // Alerts only.
  bool showCloseBtn = false;  // Alerts only.
  bool onCream = false;       // Alerts only: for a message whose markup brings dark colours.
};

class MessageBox : public BaseCtrl {
 public:
  // Runs once the box has gone, unless its scope was cleared: `{opening(), [this] { ... }}`.
  using Handler = Callback<>;

  // The back key acts as the right button, or an alert's close button.
  void CreateMessage(std::string message, Handler handler = {});
  void CreateMessage2(std::string title, std::string message, Handler handler = {});
  void CreateCustomMessage(BoxArgs args, Handler left = {}, Handler right = {});
  void CreateConfirm(std::string title, std::string message, Handler left = {}, Handler right = {});
  void CreateCustomConfirm(BoxArgs args, Handler left = {}, Handler right = {});
  // Goes at a tap, or after `seconds` when that is above 0.
  void CreateNotice(std::string message, double seconds = 0, Handler handler = {});
  // Drops the waiting requests; the box on screen stays.
  void ClearBoxes() { boxes_.Clear(); }
  // Takes back a question that no longer stands: its box closes at once without running a handler,
  // or its waiting request is dropped.
  void Withdraw(std::string_view message);
  // Whether no box shows and none waits.
  bool IsIdle() const { return boxes_.IsEmpty(); }

 private:
  enum class Kind { Alert = 1, Confirm, Notice };
  struct Box {
    Kind kind = Kind::Alert;
    BoxArgs args;
    Handler left;
    Handler right;
    double duration = 0;
  };

  void Request(Box box);
  void Show(Box box);
  void OnClose() override;
  bool OnEscape() override;
  bool StaysOnTop() const override { return true; }

  BoxQueue boxes_;
  Box box_;
  Node root_;
};

MessageBox& Boxes();

}  // namespace meja
