/*
 * Keeps a row of seats as pointers to accounts, null where nobody sits, and gives the rooms built
 * on it shared steps for finding, freeing and charging those who sit there. Freeing a seat and
 * leaving the room are separate: ClearSeatAndTell empties the place and tells the room, while
 * leaving goes through the server's rooms. The two free functions at the end register handlers on
 * the server itself, for leaving a table and for opening one.
 */
#include "standin/Tables/SeatedRoom.h"

#include <algorithm>

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "standin/RoomLevels.h"
#include "standin/Tables/RoomRecords.h"

namespace meja::standin {

SeatedRoom::SeatedRoom(Server& server, RoomSetup setup, int seats, int firstBotSeat)
    : Room(server, setup), seats_(seats), firstBotSeat_(firstBotSeat) {}

void SeatedRoom::OnDisconnect(Account& player) {
  After(kOfflineSeconds, [this, &player] {
    // What counts is the state when the time is up: a player who is back online, or in another
    // room by then, is left alone.
    if (!server().IsOnline(player) && server().rooms().Of(player) == this) {
      server().rooms().Leave(player);
    }
  });
}

int SeatedRoom::SeatOf(const Account& player) const {
  const auto found = std::ranges::find(seats_, &player);
  return found == seats_.end() ? kNotSeated : static_cast<int>(found - seats_.begin());
}

std::vector<int> SeatedRoom::BotSeats() const {
  std::vector<int> bots;
  for (int seat = 0; seat < std::ssize(seats_); ++seat) {
    if (seats_[seat] && seats_[seat]->isBot) bots.push_back(seat);
  }
  return bots;
}

Account* SeatedRoom::ClearSeatAndTell(int seat, int reason) {
  // The seat is emptied before the push goes out, and a seat that was already empty causes no
  // push.
  Account* const who = std::exchange(seats_.at(seat), nullptr);
  if (!who) return nullptr;
  SomeStandUpPushMsg push;
  push.set_uid(who->id);
  push.set_seat_id(seat);
  if (reason != 0) push.set_reason(reason);
  push.set_user_money(who->gold.balance());
  PushAll(GameServerCmd::Player_StandUp_Push, push);
  return who;
}

bool SeatedRoom::ChargeInto(Ledger& room, Account& player, int64_t price, const char* reason,
                            int refusal) {
  // The room is credited after the debit has succeeded, so a refused payment changes neither side.
  if (!player.gold.Debit(price, reason)) {
    server().PushError(player, refusal);
    return false;
  }
  room.Credit(price, reason);
  return true;
}

void SeatedRoom::CountRound(const std::map<const Account*, int64_t>& net) {
  for (const auto& [who, gain] : net) {
    Account& player = *const_cast<Account*>(who);
    GameStats stats = ReadGameStats(player.rounds);
    // A gain of 0 counts as a lost round.
    AddGameData(stats, game(), gain > 0 ? 1 : 0, gain > 0 ? 0 : 1);
    player.rounds = WriteGameStats(stats);
    player.exp += 2;
  }
}

void SeatedRoom::LeaveWithAnswer(Account& player, int answerCommand) {
  // Leaving comes first, so that the answer carries the balance as it stands afterwards.
  server().rooms().Leave(player);
  LeaveRoomRepMsg reply;
  reply.set_money(player.gold.balance());
  FillExp(reply, player);
  server().Push(player, answerCommand, reply);
}

void OnLeaveRequest(Server& server, int request, int answer) {
  server.OnCommand(request, [&server, answer](Account& player) {
    server.rooms().Leave(player);
    LeaveRoomRepMsg reply;
    reply.set_money(player.gold.balance());
    FillExp(reply, player);
    server.Push(player, answer, reply);
  });
}

void OnSeatedGame(Server& server, GameType game,
                  std::function<std::unique_ptr<Room>(RoomSetup setup, int64_t stake)> make) {
  server.rooms().OnGame(game, [&server, game, make](Account& player, RoomSetup setup) {
    if (setup.level <= 0) setup.level = RecommendedLevel(game, player.gold.balance());
    const RoomLevel level = GetRoomLevel(game, setup.level);
    // The level found may differ from the one asked, so it is written back for the room to use.
    setup.level = level.level;
    setup.leastGold = level.minCarry;
    std::unique_ptr<Room> room;
    // A player with too little gold gets the error with the least carry, and the null room says
    // that none was opened.
    if (player.gold.balance() < level.minCarry) {
      server.PushError(player, ERROR_LOGIN_LESS_MONEY, {level.minCarry});
    } else {
      room = make(setup, level.stake);
    }
    return room;
  });
}

}  // namespace meja::standin
