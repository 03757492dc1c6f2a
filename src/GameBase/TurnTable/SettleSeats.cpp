/*
 * Gives the chip settlement its rules and two callbacks that act on the seats: one looks up a
 * loser's final balance, the other starts a winner's account effect.
 */
#include "GameBase/TurnTable/SettleSeats.h"

#include <algorithm>

#include "GameBase/TurnTable/SeatControl.h"

namespace meja {

const ChipRules& TurnTableChipRules() {
  static const ChipRules kRules{
      .units = CompleteChipUnits(), .scatter = {80, 60}, .shareSeconds = 0.5};
  return kRules;
}

SettleHooks SettleSeatHooks(SeatControl& seats, std::vector<SettledMoney> after) {
  return {
      .paid =
          [&seats, after = std::move(after)](const SeatChange& loser) {
            const auto found = std::ranges::find_if(after, [&](const SettledMoney& player) {
              // Both ids must match, so money listed for another player at that seat is not used.
              return player.seatId == loser.seatId && player.playerId == loser.playerId;
            });
            // An absent amount leaves the balance alone; 0 is an amount and gets written.
            if (found == after.end() || !found->money) return;
            seats.UpdatePlayer(loser.playerId, loser.seatId, {.playerMoney = found->money});
          },
      .collected =
          [&seats](const SeatChange& winner) {
            SeatRecord record;
            record.playerId = winner.playerId;
            record.seatId = winner.seatId;
            seats.PlayAccountEffect(record);
          },
  };
}

}  // namespace meja
