/*
 * Flattens the message that ends a hand into plain rows, one for each player in the message's
 * order, and derives from them the seat changes for the chips.
 */
#include "GameRemi/RemiResult.h"

#include <algorithm>

#include "Common/Amount.h"

namespace meja::remi {

RemiResult RemiResult::From(const GameOverPushMsg& result) {
  RemiResult read{.overType = result.over_type(), .showTime = std::max(result.show_time(), 0)};
  for (const PlayerInfo& player : result.end_info()) {
    // A seat id that was not sent becomes -1, which keeps it apart from a sent 0.
    RemiResultPlayer& row = read.players.emplace_back(RemiResultPlayer{
        .playerId = player.uid(),
        .seatId = player.has_seat_id() ? player.seat_id() : -1,
        .change = Amount(player.money_info().cur_addmoney()),
        .beforeScore = player.score_info().before_score(),
        .endScore = player.score_info().end_score(),
    });
    // Left empty when no balance was sent, so that a reader can tell an unknown balance from one
    // of 0.
    if (player.money_info().has_user_money()) row.money = Balance(player.money_info().user_money());
    for (const CardInfo& card : player.poker_data().card_info()) {
      row.cards.push_back({.code = card.card_data(), .mark = card.card_color()});
    }
  }
  return read;
}

std::vector<SeatChange> RemiResult::Changes() const {
  std::vector<SeatChange> changes;
  for (const RemiResultPlayer& player : players) {
    changes.push_back(
        {.seatId = player.seatId, .playerId = player.playerId, .change = player.change});
  }
  return changes;
}

}  // namespace meja::remi
