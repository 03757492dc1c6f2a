// What a seat shows of its player in every game: photo, VIP frame, name, worn gift, block mark and
// the VIP's entrance. A tap opens the player's box, and one on the gift the gift mall.
#pragma once

#include "GameBase/TableControl.h"
#include "View/GameBase/SeatFaceView.h"

namespace meja {

class SeatFace : public TableSeat {
 public:
  // `widget` is a SeatFaceView. The seat starts empty.
  SeatFace(TableControl& owner, Node widget, int seatId);

  const SeatPlayer& player() const final { return player_; }
  Vec2 GetPosition() const final { return face_.root.Position(); }
  Node goGift() const final { return face_.iconGift; }
  void SetGiftIconSprite(std::string_view name) override;
  void SetGoShielding() final;

  int seatId() const { return player_.seatId; }
  bool HasPlayer() const { return player_.playerId > 0; }
  bool IsSelf() const;

  void ShowName();
  // Shows an action or a hand's name in place of the player's.
  void ShowInsteadOfName(std::string_view markup);
  // Only a higher VIP has an entrance.
  void PlayVIPEntryAnimation();

 protected:
  virtual void OnEmptySeatClick() {}

  void SetPublicInfo(std::string_view json);
  // Draws the player, or the place to sit when there is none.
  void DrawFace();
  void ClearFace();
  void StopVipEntry();

  TableControl& owner_;
  SeatFaceView face_;
  SeatPlayer player_;

 private:
  Task ShowVipEntry();

  Node vipPrompt_;
  Scope vipEntry_{owner_.scope()};
};

}  // namespace meja
