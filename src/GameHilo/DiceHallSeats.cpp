#include "GameHilo/DiceHallSeats.h"

#include "Http/Data/GamePlayer.h"

namespace meja::dice {

// The player's own seat and his panel move together; his own gold never carries a gain.
void DiceHallSeats::UpdateOwnInfo(int64_t gold) {
  HallSeats::SetUpdatePlayer(
      {.playerId = Player().playerId, .seatId = GetMySeatId(), .playerMoney = gold},
      /*isDelay=*/false);
}

void DiceHallSeats::PlayAnimAndUpdateView(int seatId, int64_t playerId, int64_t gain) {
  if (seatId == kNoSeat && playerId != Player().playerId) return PlayNoSeatAnim(gain);
  HallSeats::PlayAnimAndUpdateView(seatId, playerId);
}

}  // namespace meja::dice
