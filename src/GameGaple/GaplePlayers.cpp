#include "GameGaple/GaplePlayers.h"

#include "GameBase/TurnTable/TurnPlayers.h"

namespace meja::gaple {

SeatRecord ReadPlayer(const PlayerInfo& player) {
  SeatRecord record = ReadTurnPlayer(player, ReadSeatState);
  if (player.has_poker_data()) {
    const PokerData& hand = player.poker_data();
    SeatCards& cards = record.cards.emplace();
    cards.pokerValue.assign(hand.poker_data().begin(), hand.poker_data().end());
    cards.pokerCount = hand.poker_data_size();
    cards.pokerType = hand.poker_type();
  }
  return record;
}

}  // namespace meja::gaple
