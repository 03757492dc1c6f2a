#include "GameSlotMachines/MenuControl.h"

#include "Net/GameServerCmd.h"

namespace meja::slot {

MenuControl::MenuControl(TableCtrl& table, Node layer) : TableControl(table), layer_(layer) {}

void MenuControl::OnLeaveClick() { table().SendLeave(GameServerCmd::Logout_Room_Req); }

void MenuControl::UpdateMiniBtn(const JackpotWin& /*win*/) {}

void MenuControl::UpdateMegaBtn(const JackpotWin& /*win*/) {}

}  // namespace meja::slot
