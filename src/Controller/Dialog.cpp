#include "Controller/Dialog.h"

#include "Common/EventMessage.h"
#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja {

void DialogBase::ShowView() {
  // A view is left only when the dialog's own close steps opened it again.
  viewMgr().CloseView(root_, !style_.keepView);
  root_ = viewMgr().CreateBox(Prefab(), style_.layer);
  Bind(root_);
  AddClick(root_.Find("BtnClose"), [this] { OnCloseClick(); });
  // It would stay over the login screen, with the last player's data, for whoever signs in next.
  Bus().Listen(opening(), EventMessage::Logout_Lobby, [this] { Close(); });
  root_.ShowWindow(style_.openSeconds).Then(opening(), [this] { OnShown(); });
  OnCreate();
}

void DialogBase::Dismiss(std::function<void()> closed) {
  FadeOut(style_.closeSeconds > 0 ? root_ : Node(), std::move(closed), style_.closeSeconds);
}

bool DialogBase::OnEscape() {
  soundMgr().PlayEffect(SoundName::Touch);
  OnCloseClick();
  return false;
}

void DialogBase::ReleaseView() {
  if (IsOpen()) return;
  viewMgr().CloseView(std::exchange(root_, {}), !style_.keepView);
  Bind({});
}

}  // namespace meja
