#include "Game4A/Game4APlayers.h"

#include "GameBase/TurnTable/TurnPlayers.h"

namespace meja::game4a {

SeatRecord ReadPlayer(const PlayerInfo& player) {
  SeatRecord record = ReadTurnPlayer(player, ReadSeatState);
  if (player.has_poker_data()) {
    record.cards = ReadTurnCards(player.poker_data());
    record.cards->pokerPoint = player.poker_data().poker_point();
  }
  return record;
}

std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<PlayerInfo>& players) {
  std::vector<SeatRecord> records;
  for (const PlayerInfo& player : players) records.push_back(ReadPlayer(player));
  return records;
}

}  // namespace meja::game4a
