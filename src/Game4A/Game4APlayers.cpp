#include "Game4A/Game4APlayers.h"

#include "GameBase/TurnTable/TurnPlayers.h"

namespace meja::game4a {

SeatRecord ReadPlayer(const PlayerInfo& player) {
  SeatRecord record = ReadTurnPlayer(player, ReadSeatState);
  // Within the money group a change that is absent is none, not the last game's.
  if (player.has_money_info()) {
    record.addMoney = Amount(player.money_info().cur_addmoney());
    record.allAddMoney = Amount(player.money_info().all_addmoney());
  }
  if (player.has_poker_data()) {
    record.cards = ReadTurnCards(player.poker_data());
    record.cards->pokerPoint = player.poker_data().poker_point();
  }
  return record;
}

std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<PlayerInfo>& players) {
  return ReadTurnPlayers(players, ReadPlayer);
}

}  // namespace meja::game4a
