#include "GameRemi/RemiChips.h"

#include <algorithm>

namespace meja::remi {

const ChipRules& RemiChipRules() {
  static const ChipRules kRules{
      .units = CompleteChipUnits(), .scatter = {80, 60}, .shareSeconds = 0.5};
  return kRules;
}

SettleHooks SeatHooks(SeatControl& seats, const RemiResult& result) {
  return {
      .paid =
          [&seats, players = result.players](const SeatChange& loser) {
            const auto found = std::ranges::find_if(players, [&](const RemiResultPlayer& player) {
              return player.seatId == loser.seatId && player.playerId == loser.playerId;
            });
            if (found == players.end() || !found->money) return;
            seats.UpdatePlayer(loser.playerId, loser.seatId, {.playerMoney = found->money});
          },
      .collected =
          [&seats](const SeatChange& winner) {
            SeatRecord record;
            record.playerId = winner.playerId;
            record.seatId = winner.seatId;
            seats.PlayAccountEffect({&record, 1});
          },
  };
}

}  // namespace meja::remi
