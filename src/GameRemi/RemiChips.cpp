/*
 * Turns a finished hand into the seats' hooks: who sits where and what each player owns
 * afterwards, passed to the shared settling.
 */
#include "GameRemi/RemiChips.h"

#include <utility>

#include "GameBase/TurnTable/SettleSeats.h"

namespace meja::remi {

SettleHooks SeatHooks(SeatControl& seats, const RemiResult& result) {
  std::vector<SettledMoney> after;
  for (const RemiResultPlayer& player : result.players) {
    after.push_back({.playerId = player.playerId, .seatId = player.seatId, .money = player.money});
  }
  return SettleSeatHooks(seats, std::move(after));
}

}  // namespace meja::remi
