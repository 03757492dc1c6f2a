// One seat of a betting table's ring: the face, with the carried gold, the bet, the last action,
// the turn timer and the win effect. It travels when the ring turns.
#pragma once

#include "GameBase/Seats/RingRules.h"
#include "GameBase/Seats/SeatFace.h"
#include "GameBase/Seats/SeatHand.h"
#include "GameBase/Seats/SeatSet.h"
#include "View/GameBase/RingSeatView.h"

namespace meja {

class RingSeats;

// Where a seat stands in the seat layer, and where its parts lie from there.
struct SeatLayout {
  // As the prefab placed this RingSeatView.
  static SeatLayout Of(Node widget);

  Vec2 seatPos;
  Vec2 betingPos;
  Vec2 bankPos;
  Vec2 giftPos;
};

// A place on the ring with what belongs to it, whichever seat stands there.
struct RingPosition {
  int index;  // Among the positions in use; 0 is the bottom.
  int place;  // Among the scene's places, idle ones included.
  SeatLayout layout;
  SeatLayout ownLayout;  // For the player's own seat.
  SeatHand* hand;
};

class RingSeat : public SeatFace {
 public:
  RingSeat(RingSeats& ring, Node widget, const RingPosition& position);

  SeatState status() const { return status_; }
  bool IsPlaying() const;
  int64_t betingMoney() const { return betingMoney_; }
  int64_t addMoney() const { return addMoney_; }
  SeatCards& cards() { return cards_; }
  const SeatCards& cards() const { return cards_; }

  // While the ring turns, the position and all that follows from it are those of the destination.
  const RingPosition& position() const { return *position_; }
  int moveId() const { return position_->index; }
  bool isMoving() const { return isMoving_; }
  SeatHand& hand() const { return *position_->hand; }
  // In world coordinates.
  Vec2 GetBankerPosition() const;
  Vec2 GetBetingPosition() const;

  // Takes the record without drawing it. The player record follows the own seat.
  void Take(const SeatRecord& record);
  // Each of these takes and draws.
  void PlayerSitDown(const SeatRecord& record);
  void UpdatePlayerInfo(const SeatRecord& record);
  void UpdateOperate(const SeatRecord& action);
  void UpdatePlayer(SeatMoney money);
  void UpdateBetInfo(int64_t bet);
  void SetManageredStatus(bool isHosted);
  void PlayerStandUp();
  // Takes the player record's money, less the carry where the seat's money leaves that out.
  void UpdateSelf();

  // Redraws the carried gold, the bet and the state.
  virtual void UpdatePlayerView();
  void ShowCarry();
  void DoRoundOperate(double seconds);
  void StopTimer() { view_.progress.StopFillSprite(); }
  // A share of a pot has reached the seat.
  void PlayWinEffect(int64_t amount);
  void PlaySitdownFlash();

  // For the ring.
  void SetVisible(bool visible);
  void MoveSeat(const RingPosition& position, std::vector<Vec2> path, double seconds);
  // Comes to rest at its position, and draws itself and its hand there.
  void Settle();

 protected:
  RingSeatView view_;

 private:
  void OnEmptySeatClick() override;
  const SeatLayout& layout() const;
  // What the player record's money holds beyond the seat's money.
  int64_t CarryApart() const;
  void PassMoneyToPlayer() const;
  void SetBetView();
  void SetStatusView();
  void OnTimerStage(Node::TimerStage stage);
  void TakePlace();

  RingSeats& ring_;
  const RingPosition* position_;
  SeatState status_ = SeatState::Unknown;
  int64_t betingMoney_ = 0;
  int64_t addMoney_ = 0;
  int rank_ = 0;
  SeatCards cards_;
  bool isMoving_ = false;
  Tween move_;
  Scope winEffect_{owner_.scope()};
  Scope flash_{owner_.scope()};
};

}  // namespace meja
