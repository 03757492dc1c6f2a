/*
 * Shows the prompt and upgrade boxes of the update check, with one window at a time per box
 * object. The public methods open a prefab, fill in its texts and give each button a handler
 * through CloseOnClick. A click then drops the clicks of both buttons, plays the closing animation
 * in CloseThen, removes the window and at last runs the handler. The node root_ doubles as the
 * open flag, so a box that is still closing counts as open.
 */
#include "Hotfix/HotfixBoxes.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"
#include "View/Hotfix/HotfixPromptBox.h"
#include "View/Hotfix/UpgradeBox.h"

namespace meja {
namespace {

constexpr double kBoxSeconds = 0.3;

}  // namespace

Node HotfixBox::Open(std::string_view prefab) {
  closing_.Clear();
  viewMgr().CloseView(root_, true);
  root_ = viewMgr().CreateBox(prefab, Layer::MessageBox);
  root_.ShowWindow(kBoxSeconds);
  return root_;
}

void HotfixBox::CloseOnClick(Node button, Handler handler) {
  button.AddClick(clicks_, [this, handler] {
    clicks_.Clear();
    soundMgr().PlayEffect(SoundName::Touch);
    closing_.Run(CloseThen(handler));
  });
}

Task HotfixBox::CloseThen(Handler handler) {
  co_await root_.CloseWindow(kBoxSeconds);
  // root_ is emptied before the handler runs, so IsOpen is false by then and the handler may open
  // the same box again.
  viewMgr().CloseView(std::exchange(root_, {}), true);
  if (handler) handler();
}

void HotfixPromptBox::ShowAlert(const std::string& message, Handler handler) {
  if (IsOpen()) return;
  CreateCustomConfirm({.message = _txt(message), .right = _txt("确定")}, {}, std::move(handler));
}

// Does not ask IsOpen as ShowAlert does, so it takes the place of an alert still on screen.
void HotfixPromptBox::CreateCustomConfirm(const Texts& texts, Handler left, Handler right) {
  const HotfixPromptBoxView view{Open(HotfixPromptBoxView::kPrefab)};
  view.lbMessage.SetLabel(texts.message);
  view.btnLeft.SetActive(left != nullptr);
  view.btnLeft.SetLabel(texts.left);
  view.btnRight.SetLabel(texts.right);
  CloseOnClick(view.btnLeft, std::move(left));
  CloseOnClick(view.btnRight, std::move(right));
}

UpgradeBox::Texts UpgradeBox::GetArgs(const Json& answer) {
  const Json& update = answer["list"];
  const std::string version = answer["version"].Text();
  Texts texts{.message = update["content"].Text(),
              .version = version.empty() ? _txt("版本更新")
                                         : Format(_txt("版本更新%s"), EscapeMarkup(version))};
  // The reward goes inside colour markup, so it is escaped to keep brackets in it from being read
  // as tags. Without a reward the text stays empty, and ShowConfirm hides the label.
  if (const std::string reward = update["reward"].Text(); !reward.empty()) {
    texts.reward = Format(_txt("[A04801]此次升级完成可领取[FF4720]%s[-][-]"), EscapeMarkup(reward));
  }
  return texts;
}

void UpgradeBox::ShowConfirm(const Texts& texts, Handler update, Handler cancel) {
  if (IsOpen()) return;
  const UpgradeBoxView view{Open(UpgradeBoxView::kPrefab)};
  view.lbMessage.SetLabel(texts.message);
  view.lbVersion.SetLabel(texts.version);
  view.lbReward.SetLabel(texts.reward);
  view.lbReward.SetActive(!texts.reward.empty());
  view.btnCancel.SetActive(cancel != nullptr);
  CloseOnClick(view.btnSubmit, std::move(update));
  CloseOnClick(view.btnCancel, std::move(cancel));
}

}  // namespace meja
