// What the controllers of the ring tables add to the common life: carrying gold in, the play-box
// countdown that follows the player's seat, and the pushes of a sit-and-go tournament.
#pragma once

#include "GameBase/Seats/SeatRecord.h"
#include "GameBase/TableCtrl.h"

namespace meja {

class RingSeats;

struct RingCommands {
  int autoCarry;
  int matchStart;
  int matchRank;
  int matchStateChange;
  int matchOver;
};

class RingTableCtrl : public TableCtrl {
 protected:
  RingTableCtrl(TableRules rules, RingCommands commands) : TableCtrl(rules), commands_(commands) {}

  // A game's override calls it, and adds its own handlers.
  void AddEvent() override;

  virtual RingSeats& seats() const = 0;
  virtual void OnMatchStart() {}
  // The server has begun, or ceased, to play for the player.
  virtual void OnHostedChange(bool /*isHosted*/) {}

  void SitDown(const SeatRecord& player);
  void StandUp(int64_t playerId, int seatId);

  // The last steps of a table sync.
  template <class Login>
  void FinishSync(const Login& login) {
    AnnounceSync(login.login_type());
    if (login.has_noseat_count()) ShowAudience(login.noseat_count());
    if (login.has_rank()) ShowRank(login.rank());
    if (login.has_sys_managed()) OnHostedChange(login.sys_managed() == 1);
  }

 private:
  void AddMatchEvents();
  void ShowAudience(int count);
  void ShowRank(int rank);

  RingCommands commands_;
};

}  // namespace meja
