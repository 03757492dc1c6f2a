// What the lobby and the shared dialogs may ask of whichever table the player is at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Runtime/Scope.h"
#include "Host/Scene/Node.h"
#include "Http/Data/PlayerPublicInfo.h"

namespace meja {

// Who sits in a seat.
struct SeatPlayer {
  int64_t playerId = 0;       // 0 while the seat is empty.
  int seatId = -1;            // The server's id; -1 counts as not seated.
  std::string userName = {};  // Not yet escaped for markup.
  PlayerPublicInfo userInfo = {};
  int64_t exp = 0;
  int64_t playerMoney = 0;  // The whole money, or where a game counts the carry apart, the rest.
  int64_t carryMoney = 0;   // The part that is at the table.
};

// A seat dies with its table, and its player may leave at any time. So whoever needs it later keeps
// a copy of `player()` and asks game entry for the seat again.
class TableSeat {
 public:
  virtual ~TableSeat() = default;

  virtual const SeatPlayer& player() const = 0;
  // In world coordinates.
  virtual Vec2 GetPosition() const = 0;
  // The icon of the worn gift, where a flying gift lands.
  virtual Node goGift() const = 0;
  // "gift_default" for a name without a sprite.
  virtual void SetGiftIconSprite(std::string_view name) = 0;
  // Redraws the block mark from the block list.
  virtual void SetGoShielding() = 0;
};

// A game's controller, which lasts for the whole run. Until its table is built it has no seats and
// sends nothing.
class CurrentGame {
 public:
  virtual ~CurrentGame() = default;

  // Tears the table down. Only game entry calls it.
  virtual void Close() = 0;
  // Whether the table is built and handles messages as they come.
  virtual bool IsReady() const = 0;
  // 0 where the game keeps none.
  virtual int RoomId() const = 0;
  virtual int RoomLv() const = 0;
  // Whether a change of table names the room and level that the player leaves. Without, it asks
  // for any other table of the game, room 0 at level 0.
  virtual bool ChangeNamesRoom() const { return true; }
  // Starts the leave, as the table menu's button does.
  virtual void OnLeaveClick() = 0;
  // The application is to end. Asks what leaving asks, and once the player agrees sends the leave
  // request and runs `leaving`.
  virtual void AskBeforeQuitting(Callback<> leaving) = 0;

  // Null for a spectator.
  virtual TableSeat* GetSelfSeat() = 0;
  // Null for an id that names no seat.
  virtual TableSeat* GetPlayerSeat(int seatId) = 0;
  // The seats that hold a player.
  virtual std::vector<TableSeat*> GetAllNoNilSeat() = 0;

  // Only for the games in which a player carries gold to a seat.
  virtual void SendSitdown(int /*seatId*/, int64_t /*carry*/) {}
  // A chat line has the expression 0; only a quick sentence has a sentence id.
  virtual void SendInformation(int expressionId, const std::string& text,
                               std::optional<int> sentenceId) = 0;
  virtual void SendToPlayer(int propId, int count, int seatId, int propType) = 0;
  virtual void SendToDealer(int propId, int count, int propType) = 0;
};

}  // namespace meja
