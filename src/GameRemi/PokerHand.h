// The cards of one seat of the Remi table. The server decides the order of every hand and marks
// its melds; the hand shows that order: the player's own as a row, the others as fans of backs. At
// the end of a hand it turns the cards over, opens them into a row and raises the melds.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "GameBase/TurnTable/TurnHand.h"
#include "GameRemi/HandLayout.h"
#include "GameRemi/RemiCard.h"

namespace meja::remi {

// A whole hand as the server sends it, in its order.
struct HandData {
  int specialType = 0;  // Kept; the table shows no label for it.
  std::vector<HandCard> cards;
};

class PokerHand final : public TurnHand {
 public:
  // `anchor` is the hand's place in the poker layer, with its child "PokerPointer" at the centre.
  PokerHand(CardTable& table, Node anchor, int place);

  // TurnHand
  void BindSeatPlace(SeatPlace& seat) override;
  void SetPokerData(const SeatCards& cards) override;
  void SyncHandCard() override;

  Node parent() const { return parent_; }
  int index() const { return index_; }
  bool IsSelf() const;
  const std::vector<HandCard>& cardsInfo() const { return cardsInfo_; }
  const std::vector<std::unique_ptr<PokerCard>>& pokers() const { return pokers_; }
  int pokerType() const { return pokerType_; }
  Vec2 pokerPos() const { return pokerPos_; }
  void SetHandData(HandData data);

  // A draw of this seat from the draw pile. `hand` is the seat's hand after it, when sent.
  void DealCardFromHeap(int code, const std::optional<HandData>& hand);
  // A take of the top of the discard pile, which may be none when the pile showed nothing.
  void DealCardFromDiscard(std::unique_ptr<PokerCard> top, int code,
                           const std::optional<HandData>& hand);
  // Takes the card out of the hand and sends it flying to the discard pile. None when the hand
  // holds no card that could have been it.
  std::unique_ptr<PokerCard> DiscardPoker(int code, const std::optional<HandData>& hand);
  // The server's new order of the player's own hand; answers the slot, from 0, of the one card that
  // is new. A hand that cannot be matched to it is laid anew.
  std::optional<int> UpdateCard(HandData data);
  void UpdatePokerPos(double seconds = 0.5);
  SlotPose GetTransByIndex(int count, int slot) const;
  PokerCard& GetPoker(int slot);

  void OnCardSelected(PokerCard& card);
  std::optional<int> GetThrowValue() const;

  // The end of a hand: the cards of `cardsInfo` turn over, `landed` runs as the last one lands,
  // and they open into a row; then `opened`.
  void OpenHandCard(std::function<void()> opened, std::function<void()> landed = {});
  void UnfoldHandCard(std::function<void()> opened);
  void RiseMarkPoker();

  void Release();
  void OnClose();

 private:
  std::unique_ptr<PokerCard> NewCard();
  // Builds the hand anew from `cardsInfo`, each card at its slot.
  void Relay();
  int RandomSlot(int count) const;
  // The server's hand after the player took a card: the slot of the new one, or none when the
  // hand had to be laid anew.
  std::optional<int> TakeNewCard(int code, const std::optional<HandData>& hand);
  // A hidden card at a random slot of another seat's hand; answers the slot.
  int InsertHidden(std::unique_ptr<PokerCard> card);
  std::vector<int> Codes() const;
  // Of a card lying in the hand: full size at the bottom, small backs in the other seats' fans.
  double RestingScale() const;
  Task RiseMelds();

  CardTable& table_;
  Node parent_;
  int index_;
  const SeatPlace* seat_ = nullptr;
  std::vector<HandCard> cardsInfo_;
  std::vector<std::unique_ptr<PokerCard>> pokers_;
  int pokerType_ = 0;
  Vec2 pokerPos_;
  Scope coRise_;
};

}  // namespace meja::remi
