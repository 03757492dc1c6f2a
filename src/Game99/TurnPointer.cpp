#include "Game99/TurnPointer.h"

#include <cmath>
#include <numbers>

#include "Common/EventMessage.h"
#include "GameBase/Seats/RingSeats.h"

namespace meja::game99 {
namespace {

constexpr double kTurnSeconds = 0.3;
constexpr double kBottomScale = 0.8;
constexpr double kFullTurn = 360;

}  // namespace

TurnPointer::TurnPointer(TableCtrl& table, Node rounder, const RingSeats& seats)
    : TableControl(table), rounder_(rounder), seats_(seats) {
  Bus().Listen(scope(), EventMessage::Seat_MoveEnd, [this] { RoundTo(roundId_); });
}

void TurnPointer::RoundTo(int seatId) {
  roundId_ = seatId;
  const RingSeat* seat = seats_.GetPlayerSeat(seatId);
  rounder_.SetActive(seat != nullptr);
  if (!seat) return;
  // Where the seat comes to rest, since it may still be sliding there.
  const RingPosition& position = seat->position();
  const Vec2 point = (seat->IsSelf() ? position.ownLayout : position.layout).seatPos;
  const double angle = std::atan2(point.y, point.x) * kFullTurn / (2 * std::numbers::pi);
  const double now = rounder_.Rotation();
  rounder_.KillTweens();
  rounder_.Rotation(kTurnSeconds, now + std::remainder(angle - now, kFullTurn));
  rounder_.Scale(kTurnSeconds, seat->moveId() == 0 ? kBottomScale : 1);
}

}  // namespace meja::game99
