// Game entry, `Games()`: the door between the lobby and the tables. It asks for rooms, and holds
// the current game from that game's login success to its close.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Common/Whereabouts.h"
#include "Controller/CurrentGame.h"
#include "Net/Proto/GlobalProtobuf.pb.h"

namespace meja {

class GameCtrl {
 public:
  GameCtrl();

  // From the game's line in Features.cpp, once for each type that its controller serves.
  void Register(GameType type, CurrentGame& game);
  // The entries of a game that this client cannot play are drawn disabled.
  bool HasGame(GameType type) const { return registry_.contains(type); }

  // 0 leaves the room or the level to the server. A tournament type without a room registers for
  // the next match instead.
  void LoginGame(GameType type, int roomId = 0, int gameLevel = 0,
                 LOGINROOMTYPE loginType = LOGIN_TYPE_JOIN_NEW_ROOM);
  void FllowFriendLoginGame(int64_t friendId);
  void RegistSNGGame(GameType type, int gameLevel = 0,
                     LOGINROOMTYPE loginType = LOGIN_TYPE_JOIN_NEW_ROOM);
  // Asks for another table of the same game and level.
  void ChangeTable();

  // A game calls it at each of its login successes.
  void SetType(GameType type);
  GameType Type() const { return Where().type; }
  // This player's last game, also of an earlier run; GameLobby before the first.
  GameType LastPlayed() const;
  // Leaves a table that is ready, as its menu's button does.
  void QuitGame();
  // Ends the current game and returns to the lobby. Does nothing in the lobby.
  void Close();

  // Null, or empty, in the lobby.
  CurrentGame* GetCurrentGame() const { return current_; }
  TableSeat* GetMySeat() const;
  TableSeat* GetPlayerSeat(int seatId) const;
  std::vector<TableSeat*> GetAllNoNilSeat() const;

  // Publishes Game_Result if a finished hand's entries, with `uid` and `is_win`, name the player.
  template <class WinEntries>
  void BrocastGameResult(const WinEntries& entries) const {
    for (const auto& entry : entries) {
      if (PublishResultOf(entry.uid(), entry.is_win() == 1)) return;
    }
  }

 private:
  bool PublishResultOf(int64_t playerId, bool isWin) const;

  std::map<GameType, CurrentGame*> registry_;
  CurrentGame* current_ = nullptr;
  Scope life_;
};

GameCtrl& Games();

}  // namespace meja
