// A hold'em seat: a ring seat whose bet is coloured by its size, and which names its hand at the
// showdown.
#pragma once

#include "GameBase/Seats/RingSeats.h"
#include "Http/Data/GameConfig.h"

namespace meja::poker {

class UserInfo;

// Where the message gives no hand type, the record has this one.
SeatRecord ReadSeat(const UserInfo& player, int pokerType = SeatCards().pokerType);

class SeatPlace : public RingSeat {
 public:
  using RingSeat::RingSeat;

  // Takes and draws all that the record says.
  void SetPlayerInfo(const UserInfo& player) {
    UpdatePlayerInfo(ReadSeat(player, cards().pokerType));
  }
  // Takes the result without drawing it; the gold shows with the payout.
  void UpdateWinUserInfo(const UserInfo& player, int64_t addMoney);
  void UpdatePlayerView() override;

  // Stops the timer and the all-in effect, and shows the name again.
  void Reset();
  // A folded seat goes on saying so.
  void ResetNameLabel();
  void ShowPokerType();
  void ShowWinPokerType();

 private:
  const int64_t bigBlind_ = Config().bigBlind;
};

class SeatControl : public RingOf<SeatPlace> {
 public:
  // As many seats as the room has.
  SeatControl(TableCtrl& table, Node layer);

  // The seats that hold a player, by seat id.
  std::vector<SeatPlace*> Players() const;
  // Null unless the seat that the record names holds its player.
  SeatPlace* Of(const UserInfo& player) const;
};

}  // namespace meja::poker
