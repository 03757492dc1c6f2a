/*
 * Opens a box when the connection goes down, and closes it on recovery or with the table.
 */
#include "GameBase/ConnectionNotice.h"

#include <utility>

#include "Host/Scene/ViewManager.h"

namespace meja {

ConnectionNotice::ConnectionNotice(TableCtrl& table) : TableControl(table) {
  Bus().Listen(scope(), kConnectionDown, [this](bool isDown) { Show(isDown); });
  // Covers a connection that is already down when the table opens.
  Show(Net().IsDown());
}

void ConnectionNotice::Show(bool isDown) {
  // Empties view_ while closing, so the same box is not closed twice.
  if (!isDown) return viewMgr().CloseView(std::exchange(view_, {}), true);
  view_ = viewMgr().CreateBox("ConnectionNotice", Layer::Toast);
  view_.Child("LbMessage").SetLabel(_txt("与服务器的连接已断开，正在重新连接…"));
}

void ConnectionNotice::OnClose() { viewMgr().CloseView(std::exchange(view_, {}), true); }

}  // namespace meja
