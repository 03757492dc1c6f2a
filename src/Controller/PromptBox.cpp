/*
 * Shows toasts through a queue: CreateDropDown files a request, the queue's callback runs Show in
 * showing_, and Close removes the box and frees the queue.
 */
#include "Controller/PromptBox.h"

#include "Host/Runtime/Client.h"
#include "Host/Scene/ViewManager.h"

namespace meja {
namespace {

constexpr double kSlideSeconds = 0.4;
constexpr Vec2 kRest{0, 0};
constexpr Vec2 kLowered{0, -100};

}  // namespace

void PromptBox::CreateDropDown(std::string message, double seconds, Callback<> handler) {
  boxes_.Request(message, [=, this] { showing_.Run(Show(message, seconds, handler)); });
}

void PromptBox::ClearBoxes() {
  // The waiting requests go first, so that the Free inside Close finds none of them left to show.
  boxes_.Clear();
  Close();
}

Task PromptBox::Show(std::string message, double seconds, Callback<> handler) {
  root_ = viewMgr().CreateBox("DropDownBox", Layer::Toast);
  root_.Child("LbMessage").SetLabel(message);
  // The slide is not awaited, so its 0.4 seconds count towards the stay: a toast of 2 seconds
  // rests lowered for about 1.6.
  root_.Move(kSlideSeconds, kLowered);
  // Without a positive time the task ends here: the box stays, and the handler is not called.
  if (seconds <= 0) co_return;
  co_await Seconds(seconds);
  co_await root_.Move(kSlideSeconds, kRest);
  Close();
  handler();
}

void PromptBox::Close() {
  showing_.Clear();
  viewMgr().CloseView(root_, true);
  boxes_.Free();
}

PromptBox& Toasts() { return Module<PromptBox>(); }

}  // namespace meja
