// One seat of an area-betting hall: a player's face and gold, the place from which his chips fly,
// and his gain or loss after a result. The own-info panel is one too, always showing the player.
// A hall seat never moves and has no cards, carry or turn.
#pragma once

#include "GameBase/Hall/HallSeatRules.h"
#include "GameBase/Seats/SeatFace.h"
#include "View/GameBase/Hall/HallSeatView.h"

namespace meja {

class HallSeats;

class HallSeat : public SeatFace {
 public:
  enum class Role { Player, Banker, OwnInfo };

  HallSeat(HallSeats& seats, Node widget, int seatId, Role role);

  Node root() const { return view_.root; }

  bool isMySeat() const { return role_ == Role::OwnInfo; }
  bool isBanker() const { return role_ == Role::Banker; }
  int64_t playerId() const { return player_.playerId; }
  bool IsEmpty() const { return player_.playerId == 0; }
  bool HoldsHouseDealer() const { return player_.playerId == kHouseDealer; }
  bool HoldsPlayer() const { return player_.playerId > kHouseDealer; }
  int64_t addMoney() const { return addMoney_; }
  int64_t playerMoney() const { return player_.playerMoney; }
  int64_t exp() const { return player_.exp; }

  // Takes the player and draws him. The house dealer only takes the banker's seat.
  void PlayerSitDown(const SeatRecord& record, bool isNewBanker);
  // Empties the seat with its photo fading out. Nothing for the house dealer.
  void PlayerStandUp();
  // Empties the seat at once.
  void ClearPlayer();

  // Gold and the change that waits for the gain label. A delayed update draws nothing yet.
  void UpdatePlayer(const SeatRecord& record, bool isDelay);
  void UpdatePlayerExp(int64_t exp);
  // A hit-pool payout: the bubble rises, and the gold shows the record's money meanwhile.
  void UpdateHitPotPlayer(const SeatRecord& record);
  // A result has landed here: the gold, and the gain or the banker's loss.
  void PlayAnimAndUpdateView();
  void UpdatePlayerView();
  // The new round shows no gain of the last one.
  void ClearGain();
  void PlayGoldAnimat(int64_t amount);
  // Only an empty seat is shown or hidden.
  void SetNilSeatActive(bool isActive);

  void SetGiftIconSprite(std::string_view name) override;
  void OnClose();

 private:
  void OnSeatClick();
  void OnGiftClick();
  void SetPlayerView();
  void ShowHallName();
  // The player's own seat at the table, which the panel mirrors.
  bool IsOwnRealSeat() const { return !isMySeat() && IsSelf(); }
  HallSeat& panel() const;
  Task FadeOutPhoto();

  HallSeats& seats_;
  HallSeatView view_;
  int id_;
  Role role_;
  int64_t addMoney_ = 0;
  Scope fading_{owner_.scope()};
  Scope gain_{owner_.scope()};
  Scope hitPot_{owner_.scope()};
};

}  // namespace meja
