// What the menu, chat, props and dealer need of a table's seats, however those are arranged: on a
// turning ring, fixed around the player, or in a hall.
#pragma once

#include "Common/Amount.h"
#include "GameBase/TableControl.h"

namespace meja {

// A player's gold after a tip or a prop. What is absent stays as it was.
struct SeatMoney {
  template <class Push>
  static SeatMoney From(const Push& push) {
    SeatMoney money;
    if (push.has_user_money()) money.playerMoney = Balance(push.user_money());
    if (push.has_carry_money()) money.carryMoney = Balance(push.carry_money());
    return money;
  }

  std::optional<int64_t> playerMoney = {};
  std::optional<int64_t> carryMoney = {};
};

class SeatSet : public TableControl {
 public:
  // Seat ids run from 0 to below this.
  virtual int SeatCount() const = 0;
  // Null for an id that names no seat.
  virtual TableSeat* GetPlayerSeat(int seatId) const = 0;
  // Any seat that the id names: a player's, or one that the house holds beside them.
  virtual TableSeat* FindSeat(int seatId) const { return GetPlayerSeat(seatId); }
  // Null for a spectator.
  virtual TableSeat* GetSelfSeat() const;
  // Where the seat is now, in world coordinates. A hall also answers for those without a seat.
  virtual std::optional<Vec2> GetPosBySeatId(int seatId) const;

  // Ignored unless the seat still holds that player.
  virtual void UpdatePlayer(int64_t playerId, int seatId, SeatMoney money) = 0;
  // Only where a player carries gold to a seat.
  virtual void SendSitdown(int /*seatId*/, int64_t /*carry*/) {}
  // Whether the player can go without losing a bet, and so without being asked.
  virtual bool IsFreeToLeave() const = 0;
  // Whether the player is still in the running at a tournament table.
  virtual bool IsInMatch() const { return false; }

  bool Holds(int seatId, int64_t playerId) const;
  // The seats that hold a player, by seat id.
  virtual std::vector<TableSeat*> GetAllNoNilSeat() const;
  int GetNumberOfPlayer() const;
  bool IsTableFull() const { return GetNumberOfPlayer() == SeatCount(); }

 protected:
  using TableControl::TableControl;
};

}  // namespace meja
