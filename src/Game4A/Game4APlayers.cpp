#include "Game4A/Game4APlayers.h"

#include "GameBase/TurnTable/TurnPlayers.h"

namespace meja::game4a {

SeatRecord ReadPlayer(const PlayerInfo& player) {
  SeatRecord record = ReadTurnPlayer(player, ReadSeatState);
  if (player.has_poker_data()) {
    const PokerData& hand = player.poker_data();
    SeatCards& cards = record.cards.emplace();
    cards.pokerValue.assign(hand.poker_data().begin(), hand.poker_data().end());
    cards.pokerCount = hand.poker_data_size();
    cards.pokerType = hand.poker_type();
    cards.pokerPoint = hand.poker_point();
  }
  return record;
}

std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<PlayerInfo>& players) {
  std::vector<SeatRecord> records;
  for (const PlayerInfo& player : players) records.push_back(ReadPlayer(player));
  return records;
}

}  // namespace meja::game4a
