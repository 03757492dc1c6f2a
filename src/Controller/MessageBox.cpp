/*
 * Turns a request for an alert, a confirmation or a notice into one Box record and hands it to the
 * queue, which calls Show when its turn comes. Show keeps the record in box_ and wires the clicks;
 * a choice fades the box out with the handler it picked. Closing, whether by a choice or by
 * Withdraw, ends in OnClose, which empties box_ and frees the queue.
 */
#include "Controller/MessageBox.h"

#include "Common/SoundName.h"
#include "Host/Scene/ResourceManager.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"

namespace meja {

void MessageBox::CreateMessage(std::string message, Handler handler) {
  CreateCustomMessage({.message = std::move(message), .showCloseBtn = true}, std::move(handler));
}

void MessageBox::CreateMessage2(std::string title, std::string message, Handler handler) {
  CreateCustomMessage({.title = title, .message = message, .showCloseBtn = true}, handler);
}

void MessageBox::CreateCustomMessage(BoxArgs args, Handler left, Handler right) {
  Request({Kind::Alert, std::move(args), std::move(left), std::move(right)});
}

void MessageBox::CreateConfirm(std::string title, std::string message, Handler left,
                               Handler right) {
  CreateCustomConfirm({.title = title, .message = message}, std::move(left), std::move(right));
}

void MessageBox::CreateCustomConfirm(BoxArgs args, Handler left, Handler right) {
  Request({Kind::Confirm, std::move(args), std::move(left), std::move(right)});
}

void MessageBox::CreateNotice(std::string message, double seconds, Handler handler) {
  Request({.kind = Kind::Notice,
           .args = {.title = _txt("温馨提示"), .message = std::move(message)},
           .left = std::move(handler),
           .duration = seconds});
}

void MessageBox::Request(Box box) {
  // The message text is the key by which Withdraw finds a request; title and kind play no part.
  // The closure copies the box instead of moving it, because the message beside it is read from
  // the same object and the order of evaluating arguments is unspecified.
  boxes_.Request(box.args.message, [this, box] { Show(box); });
}

void MessageBox::Show(Box box) {
  if (!Open()) return;
  box_ = std::move(box);
  const auto& [kind, args, left, right, duration] = box_;
  const char* prefab = kind == Kind::Alert     ? "AlertBox"
                       : kind == Kind::Confirm ? "ConfirmBox"
                                               : "NoticeBox";
  root_ = viewMgr().CreateBox(prefab, Layer::MessageBox);
  root_.ShowWindow(kWindowSeconds);
  root_.Child("LbTitle").SetLabel(args.title.value_or(_txt("系统提示")));
  root_.Child("LbMessage").SetLabel(args.message);

  const auto chooseLeft = [this] { FadeOut(root_, box_.left); };
  const auto chooseRight = [this] { FadeOut(root_, box_.right); };
  if (kind == Kind::Notice) {
    AddClick(root_, chooseLeft);
    // With a duration of 0 no timer is set, and the notice stays until it is tapped.
    if (duration > 0) DoLater(duration, chooseLeft);
    return;
  }
  root_.Child("BtnSubmit").SetLabel(args.strLeft.value_or(_txt("确定")));
  AddClick(root_.Child("BtnSubmit"), chooseLeft);
  if (kind == Kind::Confirm) {
    root_.Child("BtnCancel").SetLabel(args.strRight.value_or(_txt("取消")));
    AddClick(root_.Child("BtnCancel"), chooseRight);
    return;
  }
  root_.Child("Cream").SetActive(args.onCream);
  // Two labels hold the same text, and alignLeft picks the one that shows.
  root_.Child("LbMessage").SetActive(!args.alignLeft);
  root_.Child("LbMessage2").SetActive(args.alignLeft);
  root_.Child("LbMessage2").SetLabel(args.message);
  root_.Child("BtnClose").SetActive(args.showCloseBtn);
  AddClick(root_.Child("BtnClose"), chooseRight);
}

void MessageBox::Withdraw(std::string_view message) {
  if (boxes_.Withdraw(message)) Close();
}

bool MessageBox::OnEscape() {
  soundMgr().PlayEffect(SoundName::Touch);
  // A notice keeps its handler on the left, so the back key closes it without running that
  // handler.
  FadeOut(root_, box_.right);
  return false;
}

void MessageBox::OnClose() {
  // Free comes last, so that a box shown from it finds the old record and view already let go.
  box_ = {};
  viewMgr().CloseView(root_, true);
  boxes_.Free();
}

MessageBox& Boxes() { return Module<MessageBox>(); }

}  // namespace meja
