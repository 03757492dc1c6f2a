/*
 * Writes the room's label and slides the banker's mark to wherever the bankerPlace_ callback puts
 * a seat.
 */
#include "GameSamgong/RoomControl.h"

#include "Common/Amount.h"

namespace meja::samgong {
namespace {

constexpr double kBankerSeconds = 0.3;

}  // namespace

RoomControl::RoomControl(TableCtrl& table, Node layer, BankerPlace bankerPlace)
    : TableControl(table),
      bankerPlace_(std::move(bankerPlace)),
      banker_(layer.Child("Banker")),
      tableInfo_(layer.Child("TableInfo")) {}

void RoomControl::SetTableInfo(int roomId, int64_t ante) {
  tableInfo_.SetLabel(Format(_txt("房间ID：%s  底注：%s"), roomId, numberFormat(ante)));
}

// The place is looked up before the tweens are killed, so an unknown seat, or an empty callback,
// does not interrupt a move under way.
void RoomControl::SetBanker(int seatId) {
  const std::optional<Vec2> place = bankerPlace_ ? bankerPlace_(seatId) : std::nullopt;
  if (!place) return;
  banker_.KillTweens();
  banker_.MoveWorld(kBankerSeconds, *place);
}

}  // namespace meja::samgong
