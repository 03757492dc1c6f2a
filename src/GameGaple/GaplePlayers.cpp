/*
 * Turns the table's player messages into seat records: the turn-table kit reads the common part,
 * and the hand is added only when sent.
 */
#include "GameGaple/GaplePlayers.h"

#include "GameBase/TurnTable/TurnPlayers.h"

namespace meja::gaple {

SeatRecord ReadPlayer(const PlayerInfo& player) {
  SeatRecord record = ReadTurnPlayer(player, ReadSeatState);
  if (player.has_poker_data()) record.cards = ReadTurnCards(player.poker_data());
  return record;
}

std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<PlayerInfo>& players) {
  return ReadTurnPlayers(players, ReadPlayer);
}

}  // namespace meja::gaple
