// A table of the stand-in, and the register that takes players into and out of tables.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Common/GameType.h"
#include "standin/Core/Commands.h"

namespace meja::standin {

class Server;

struct RoomSetup {
  int id = 0;
  GameType game = GameType::GameLobby;
  int level = 0;  // The row of the room list, from 1; 0 leaves the choice to the game.
  // A bot whom the player follows to this new table: the table seats him first.
  const Account* companion = nullptr;
  // The gold that the room's level asks of whoever enters it; filled in by the game that opens it.
  int64_t leastGold = 0;
};

// A game derives from this. The commands of a player in the room come to its own table of handlers
// first, so games that share a command id do not clash.
class Room : public Commands {
 public:
  Room(Server& server, RoomSetup setup) : server_(server), setup_(setup) {}
  virtual ~Room() = default;

  int id() const { return setup_.id; }
  GameType game() const { return setup_.game; }
  int level() const { return setup_.level; }
  const Account* companion() const { return setup_.companion; }
  int64_t leastGold() const { return setup_.leastGold; }
  // Those who entered, connected or not. Bots are the game's own business.
  const std::vector<Account*>& players() const { return players_; }

  // Sends the game's login answer, with this LOGINROOMTYPE. For a player who was in the room
  // already, that is LOGIN_TYPE_CONNECT_BACK.
  virtual void OnEnter(Account& player, int loginType) = 0;
  // Gives back what the player has on the table, however the player comes to leave.
  virtual void OnLeave(Account&) {}
  // The player stays in the room, and is sent back to it by the next lobby login.
  virtual void OnDisconnect(Account&) {}

  void PushAll(int command, const NetMessage& message);
  void PushAll(int command, std::string_view body = {});
  // A timer that ends with the room. One that may end sooner takes a child of scope().
  void After(double seconds, std::function<void()> action);
  Scope& scope() { return scope_; }
  Server& server() const { return server_; }

 private:
  friend class Rooms;

  Server& server_;
  RoomSetup setup_;
  std::vector<Account*> players_;
  Scope scope_;
};

// Answers the room login and the change of table. Whoever names no open room gets a new one.
class Rooms {
 public:
  // Makes the room for a player, or pushes an error and makes none. It may fill in the level.
  using Factory = std::function<std::unique_ptr<Room>(Account& player, RoomSetup setup)>;

  explicit Rooms(Server& server);

  void OnGame(GameType game, Factory factory);
  // Takes the player out of any other room first. An id of 0 asks for a new room.
  Room* Enter(Account& player, RoomSetup setup, int loginType);
  // Sends nothing. A room closes when its last player leaves: its timers stop, and it is freed once
  // the running handler has returned.
  void Leave(Account& player);
  Room* Of(const Account& player) const;

 private:
  friend class Server;

  Room* Find(int id) const;
  Room* Open(Account& player, RoomSetup setup);
  void FreeClosed();

  Server& server_;
  std::map<GameType, Factory> factories_;
  std::vector<std::unique_ptr<Room>> rooms_;
  int nextId_ = 1001;
};

}  // namespace meja::standin
