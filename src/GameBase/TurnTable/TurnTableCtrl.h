// What the controllers of the turn tables share beyond a table's life: where the game stands, the
// room's config of the last sync, the kit's seats and the timed show that a sync, a new game and
// the close stop. A game adds its controls, its handlers and the steps of its shows.
#pragma once

#include "GameBase/TableCtrl.h"
#include "GameBase/TurnTable/SeatControl.h"

namespace meja {

template <class Config>
class TurnTableCtrl : public TableCtrl {
 public:
  // Where the table's game stands. A sync changes nothing of it.
  enum class Phase { None, Start, Result };

  Phase phase() const { return phase_; }
  const Config& config() const { return config_; }
  // Whether the timed show still runs: the one of a game's end, at some tables the start's too.
  bool IsShowingResult() const { return !sequence_.IsEmpty(); }

  // Only while the table is up.
  SeatControl& seats() const { return *seats_; }

 protected:
  using TableCtrl::TableCtrl;

  // The seats take a player's changed info, by the table's reader of a player record.
  template <class UserInfo, class Read>
  void HandleUserInfo(Read read) {
    AddListener<UserInfo>(GameServerCmd::User_Info_Modify, [this, read](const UserInfo& push) {
      seats_->UpdateSeatBaseInfo(read(push.new_info()));
    });
  }

  // At a table whose own pushes seat and stand up its players, the seats follow them.
  template <class SitDown, class StandUp, class Read>
  void HandleSeating(int sitDown, int standUp, Read read) {
    AddListener<SitDown>(sitDown, [this, read](const SitDown& push) {
      seats_->SetPlayerSitDown(read(push.player_info()));
    });
    AddListener<StandUp>(standUp, [this](const StandUp& push) {
      seats_->SetPlayerStandUp(push.uid(), push.has_seat_id() ? push.seat_id() : kNoSeat);
    });
  }

  // A game that closes more calls this too.
  void OnClosed() override {
    phase_ = Phase::None;
    seats_ = nullptr;
  }

  Phase phase_ = Phase::None;
  Config config_;
  // The show: a sync, a new game's start and the close stop it.
  Scope sequence_{visit()};
  SeatControl* seats_ = nullptr;
};

}  // namespace meja
