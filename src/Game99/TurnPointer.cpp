/*
 * Points the beam at a seat and remembers its id, so that the same call can be repeated when the
 * ring has finished turning.
 */
#include "Game99/TurnPointer.h"

#include "Common/EventMessage.h"
#include "GameBase/PointerTurn.h"
#include "GameBase/Seats/RingSeats.h"

namespace meja::game99 {
namespace {

constexpr double kTurnSeconds = 0.3;
constexpr double kBottomScale = 0.8;

}  // namespace

TurnPointer::TurnPointer(TableCtrl& table, Node rounder, const RingSeats& seats)
    : TableControl(table), rounder_(rounder), seats_(seats) {
  Bus().Listen(scope(), EventMessage::Seat_MoveEnd, [this] { RoundTo(roundId_); });
}

void TurnPointer::RoundTo(int seatId) {
  // Stored even if no such seat is found, so the next end of a move looks it up again.
  roundId_ = seatId;
  const RingSeat* seat = seats_.GetPlayerSeat(seatId);
  rounder_.SetActive(seat != nullptr);
  if (!seat) return;
  // Where the seat comes to rest, since it may still be sliding there.
  const RingPosition& position = seat->position();
  const Vec2 point = (seat->IsSelf() ? position.ownLayout : position.layout).seatPos;
  // The beam is shortened for position 0, at the bottom of the table.
  TurnPointerTo(rounder_, point, kTurnSeconds, seat->moveId() == 0 ? kBottomScale : 1);
}

}  // namespace meja::game99
