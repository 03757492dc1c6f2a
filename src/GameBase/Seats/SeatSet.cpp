/*
 * Answers questions about seats by scanning the ids from 0 through GetPlayerSeat, where a seat
 * counts as taken while its player id is above 0.
 */
#include "GameBase/Seats/SeatSet.h"

#include "Http/Data/GamePlayer.h"

namespace meja {

TableSeat* SeatSet::GetSelfSeat() const {
  for (int seatId = 0; seatId < SeatCount(); ++seatId) {
    if (Holds(seatId, Player().playerId)) return GetPlayerSeat(seatId);
  }
  return nullptr;
}

std::optional<Vec2> SeatSet::GetPosBySeatId(int seatId) const {
  // FindSeat can also reach a seat that the house holds, which the scans for players pass over.
  const TableSeat* seat = FindSeat(seatId);
  return seat ? std::optional(seat->GetPosition()) : std::nullopt;
}

bool SeatSet::Holds(int seatId, int64_t playerId) const {
  const TableSeat* seat = GetPlayerSeat(seatId);
  // Without the test above 0, an id of 0 would match a seat whose own player id is 0.
  return seat && playerId > 0 && seat->player().playerId == playerId;
}

std::vector<TableSeat*> SeatSet::GetAllNoNilSeat() const {
  std::vector<TableSeat*> taken;
  for (int seatId = 0; seatId < SeatCount(); ++seatId) {
    TableSeat* seat = GetPlayerSeat(seatId);
    if (seat && seat->player().playerId > 0) taken.push_back(seat);
  }
  return taken;
}

int SeatSet::GetNumberOfPlayer() const { return static_cast<int>(GetAllNoNilSeat().size()); }

}  // namespace meja
