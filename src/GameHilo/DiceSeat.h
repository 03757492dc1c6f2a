// One seat of the sic-bo table: a player's face and gold, the place from which his chips fly, and
// the gain that rises over it when his winnings land. The seats never move; the table turns them
// once, at its sync, so that the player's own is "PlayerSeat_0" at the bottom.
#pragma once

#include "GameBase/Seats/SeatFace.h"
#include "GameBase/Seats/SeatRecord.h"
#include "View/GameHilo/DiceSeatView.h"

namespace meja::dice {

class DiceSeats;

class DiceSeat : public SeatFace {
 public:
  // `place` is the screen place, 0 the player's own.
  DiceSeat(DiceSeats& seats, Node widget, int place);

  bool isOwnPlace() const { return place_ == 0; }
  int64_t addMoney() const { return addMoney_; }
  Node root() const { return view_.root; }

  // Takes the player, and draws him.
  void PlayerSitDown(const SeatRecord& record);
  // Forgets the player. Any seat but the player's own then hides; his own keeps its look.
  void PlayerStandUp();
  // The gold, and a gain that waits for the winnings to land. A delayed update draws nothing yet.
  void UpdatePlayer(const SeatRecord& record, bool isDelay);
  void UpdatePlayerExp(int64_t exp);
  // Shows the stored gold, and plays the gain that waited for it.
  void UpdatePlayerView();
  void PlayGoldAnimat(int64_t amount);
  // The new round shows no gain of the last one.
  void ClearGain() { addMoney_ = 0; }
  void OnClose();

 private:
  void SetPlayerView();
  // The player record follows the player's own seat.
  void PassMoneyToPlayer() const;

  DiceSeats& seats_;
  DiceSeatView view_;
  int place_;
  int64_t addMoney_ = 0;
  Scope gain_{owner_.scope()};
};

}  // namespace meja::dice
