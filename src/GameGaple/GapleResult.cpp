/*
 * Copies the game-over message into a plain result, one entry for each player in the message's
 * order.
 */
#include "GameGaple/GapleResult.h"

#include "Common/Amount.h"

namespace meja::gaple {

GapleResult GapleResult::From(const GameOverPushMsg& result) {
  GapleResult read;
  // Stays empty when the field was not sent, so that the view can tell a missing value from a
  // zero.
  if (result.has_over_type()) read.overType = result.over_type();
  if (result.has_mutiple()) read.multiple = result.mutiple();
  for (const PlayerInfo& player : result.player_info()) {
    const PokerData& hand = player.poker_data();
    read.players.push_back({
        .playerId = player.uid(),
        .seatId = player.has_seat_id() ? player.seat_id() : -1,
        .publicInfo = player.base_info().user_info(),
        .change = Amount(player.money_info().cur_addmoney()),
        .tiles = {hand.poker_data().begin(), hand.poker_data().end()},
        .points = hand.poker_point(),
    });
  }
  return read;
}

}  // namespace meja::gaple
