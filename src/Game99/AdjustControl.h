// The adjust phase, in which the players arrange their two pairs: the seats' marks, and the
// player's own countdown and confirmation.
#pragma once

#include "Game99/SeatPlace.h"
#include "GameBase/Countdown.h"

namespace meja::game99 {

class PokerHand;

class AdjustControl : public TableControl {
 public:
  AdjustControl(TableCtrl& table, Node panel, const SeatControl& seats, PokerHand& ownHand);

  void BeginAdjustPoint(int seatId, double seconds);
  // When the time is up, the pairs are confirmed as they lie.
  void BeginCountDown(double seconds);
  void CloseCountDown();

 private:
  void Confirm();
  void SomeoneAffirmPoint(int64_t playerId, int seatId);
  void OnClose() override { countdown_.Stop(); }

  const Node panel_;
  const SeatControl& seats_;
  PokerHand& ownHand_;
  Countdown countdown_{panel_.Child("CountDown")};
};

}  // namespace meja::game99
