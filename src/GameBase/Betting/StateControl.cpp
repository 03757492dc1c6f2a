/*
 * Chooses from the player's seat and the table's occupancy which waiting panels show, and wires
 * the buttons that ask for a seat or for another table.
 */
#include "GameBase/Betting/StateControl.h"

#include "Controller/GameCtrl.h"
#include "GameBase/Seats/RingSeats.h"

namespace meja {

StateControl::StateControl(TableCtrl& table, Node layer, RingSeats& seats)
    : TableControl(table),
      seats_(seats),
      waitGame_(layer.Child("WaitGame")),
      waitSeat_(layer.Child("WaitSeat")),
      waitTable_(layer.Child("WaitTable")),
      sidelines_(layer.Child("Sidelines")) {
  AddClick(waitSeat_.Child("BtnSeat"), [&seats] { seats.SendQuickSitdown(); });
  AddClick(waitTable_.Child("BtnTable"), [] { Games().ChangeTable(); });
}

void StateControl::UpdateState() {
  const RingSeat* self = seats_.GetSelfSeat();
  // A match table uses the sidelines panel alone; the early return leaves the other three panels
  // as they are.
  if (MatchGame(Games().Type())) return sidelines_.SetActive(!self);
  waitGame_.SetActive(self && self->status() == SeatState::Ready);
  waitGame_.SetLabel(_txt(seats_.GetNumberOfPlayer() > 1 ? "请等待下一局开始！" : "等待开局中..."));
  waitSeat_.SetActive(!self && !seats_.IsTableFull());
  waitTable_.SetActive(!self && seats_.IsTableFull() && offersAnotherTable_);
}

}  // namespace meja
