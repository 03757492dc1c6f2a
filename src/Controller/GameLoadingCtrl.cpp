/*
 * Puts up the room-entry overlay together with a timer: after ten seconds it turns into a failure
 * notice, which a tap or three more seconds will close.
 */
#include "Controller/GameLoadingCtrl.h"

#include "Common/Functions.h"
#include "Host/Scene/ViewManager.h"

namespace meja {
namespace {

constexpr double kPatienceSeconds = 10;
constexpr double kFailureSeconds = 3;

}  // namespace

void GameLoadingCtrl::New() {
  if (!Open()) return;
  view_ = viewMgr().Create<GameLoadingView>(Layer::Overlay);
  opening().Run(GiveUpInTime());
}

Task GameLoadingCtrl::GiveUpInTime() {
  co_await Seconds(kPatienceSeconds);
  view_.outer.Set("spinning", false);
  view_.lbText.SetLabel(_txt("游戏加载失败！"));
  // The mask takes taps only from here on, so the player cannot dismiss the overlay while the room
  // may still come.
  view_.mask.AddClick(opening(), [this] { Close(); });
  co_await Seconds(kFailureSeconds);
  Close();
}

void GameLoadingCtrl::OnClose() { viewMgr().CloseView(view_.root, true); }

GameLoadingCtrl& GameLoading() { return Module<GameLoadingCtrl>(); }

}  // namespace meja
