// The house seat of the Samgong table, beside the ring under the dealer. It shows no player: it
// holds the house hand's cards, its stand mark and what a result brought it, and it answers where
// chips and the banker's mark go.
#pragma once

#include "GameBase/Seats/SeatHand.h"
#include "GameBase/Seats/SeatRecord.h"
#include "GameBase/TableControl.h"
#include "GameSamgong/HandSeat.h"

namespace meja::samgong {

class DealerSeat final : public TableSeat, public HandSeat {
 public:
  static constexpr double kReshowSeconds = 1;

  // `widget` is the layer's "DealSeat".
  DealerSeat(TableControl& owner, Node widget);

  int seatId() const { return player_.seatId; }
  SeatState status() const { return status_; }
  int64_t addMoney() const { return addMoney_; }
  const SeatCards& cards() const { return cards_; }

  // TableSeat: the house takes no gifts and no block.
  const SeatPlayer& player() const override { return player_; }
  Vec2 GetPosition() const override { return widget_.Position(); }
  Node goGift() const override { return {}; }
  void SetGiftIconSprite(std::string_view) override {}
  void SetGoShielding() override {}
  Vec2 GetBankerPosition() const { return bankerPos_.Position(); }

  // HandSeat.
  int64_t HandPlayerId() const override { return player_.playerId; }
  SeatState HandStatus() const override { return status_; }
  const SeatCards& HandCards() const override { return cards_; }
  int64_t HandResult() const override { return addMoney_; }
  bool HandIsSelf() const override { return false; }

  // The hand lasts as long as the table.
  void SetHandPoker(SeatHand& hand) { hand_ = &hand; }
  // Takes the house's occupant and hand; with `sync` the cards show at once.
  void SyncGameInfo(const SeatRecord& record, bool sync);
  void SetPokerData(const SeatCards& cards);
  // Takes the result row without drawing it.
  void UpdateWinUserInfo(const SeatRecord& result);
  void PlayWinEffect();
  void OperateSure();
  // The ring turns: the house hand goes, and shows again once the seats have come to rest.
  void MoveSeat();
  void HideBetChip() {}
  void Reset();

 private:
  void ShowHand();

  TableControl& owner_;
  Node widget_;
  Node goldAnimat_ = widget_.Child("GoldAnimat");
  Node bankerPos_ = widget_.Child("BankerPos");
  SeatHand noHand_;
  SeatHand* hand_ = &noHand_;
  SeatPlayer player_{.seatId = 9};
  SeatState status_ = SeatState::Unknown;
  SeatCards cards_;
  int64_t addMoney_ = 0;
  Scope winLabel_{owner_.scope()};
  Scope reshow_{owner_.scope()};
};

}  // namespace meja::samgong
