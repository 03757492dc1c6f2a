/*
 * Seats players at tables and sends to everyone at a table. The room login and the change of table
 * both end in Rooms::Enter, which finds or opens a room, takes the player out of his old one and
 * lets the game greet him. A room counts as open only while it has players. An empty one stays in
 * memory, unseen by Find, until FreeClosed runs.
 */
#include "standin/Core/Room.h"

#include <algorithm>

#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "standin/Core/Server.h"

namespace meja::standin {

void Room::PushAll(int command, const NetMessage& message) {
  // Checked and serialized once here; the raw bytes then go to each player.
  CheckCommandUse({Direction::In, command, &message});
  PushAll(command, message.SerializePartialAsString());
}

void Room::PushAll(int command, std::string_view body) {
  for (const Account* player : players_) server_.Push(*player, command, body);
}

void Room::After(double seconds, std::function<void()> action) {
  server_.After(scope_, seconds, std::move(action));
}

Rooms::Rooms(Server& server) : server_(server) {
  server.OnCommand<LoginRoomReqMsg>(
      GameServerCmd::Login_Room_Req, [this](Account& player, const LoginRoomReqMsg& request) {
        Enter(player, {request.room_id(), ToGameType(request.game_id()), request.game_level()},
              request.login_type());
      });
  server.OnCommand<ChangeRoomReqMsg>(
      GameServerCmd::Change_Table_Req, [this](Account& player, const ChangeRoomReqMsg& request) {
        // The level of the present table wins over the one in the request. It is read before
        // Enter, which takes the player out of that table.
        const Room* const room = Of(player);
        const int level = room ? room->level() : request.game_level();
        Enter(player, {0, ToGameType(request.game_id()), level}, LOGIN_TYPE_CHANGE_ROOM);
      });
}

void Rooms::OnGame(GameType game, Factory factory) { factories_[game] = std::move(factory); }

Room* Rooms::Enter(Account& player, RoomSetup setup, int loginType) {
  Room* room = Find(setup.id);
  if (room && room == Of(player)) {
    room->OnEnter(player, LOGIN_TYPE_CONNECT_BACK);
    return room;
  }
  // A table that is already open asks the same gold as one that opens for him.
  if (room && player.gold.balance() < room->leastGold()) {
    server_.PushError(player, ERROR_LOGIN_LESS_MONEY, {room->leastGold()});
    return nullptr;
  }
  // Comes after the gold check, so a player who is refused keeps his old seat. It cannot close the
  // room found above: that is another room, with players of its own.
  Leave(player);
  if (!room) room = Open(player, setup);
  if (!room) return nullptr;
  // Seated before OnEnter, so what the game pushes to the whole room reaches the newcomer too.
  room->players_.push_back(&player);
  room->OnEnter(player, loginType);
  return room;
}

void Rooms::Leave(Account& player) {
  Room* const room = Of(player);
  if (!room) return;
  std::erase(room->players_, &player);
  // The player is off the list by now, so a PushAll from OnLeave goes only to those who remain.
  room->OnLeave(player);
  // Stops the timers but leaves the room in rooms_, since Leave may be running inside one of that
  // room's own handlers.
  if (room->players_.empty()) room->scope_.Clear();
}

Room* Rooms::Of(const Account& player) const {
  for (const auto& room : rooms_) {
    if (std::ranges::count(room->players_, &player) > 0) return room.get();
  }
  return nullptr;
}

Room* Rooms::Find(int id) const {
  for (const auto& room : rooms_) {
    if (room->id() == id && !room->players_.empty()) return room.get();
  }
  return nullptr;
}

// A requested id that no open room holds is kept for the new room. With an id of 0, or one in use,
// the loop below draws numbers from nextId_ until one is free: 1001 first, then 1002.
Room* Rooms::Open(Account& player, RoomSetup setup) {
  const auto factory = factories_.find(setup.game);
  if (factory == factories_.end()) {
    server_.PushError(player, ERROR_ROOM_HAS_CLOSE);
    return nullptr;
  }
  while (setup.id <= 0 || Find(setup.id)) setup.id = nextId_++;
  std::unique_ptr<Room> room = factory->second(player, setup);
  return room ? rooms_.emplace_back(std::move(room)).get() : nullptr;
}

void Rooms::FreeClosed() {
  std::erase_if(rooms_, [](const auto& room) { return room->players_.empty(); });
}

}  // namespace meja::standin
