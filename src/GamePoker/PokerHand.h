// The two hole cards at one position of the table. The bottom one also names the player's hand.
#pragma once

#include "GameBase/PlayingCard.h"
#include "GameBase/Seats/SeatHand.h"
#include "View/GamePoker/HoleCards.h"

namespace meja {
class DealerControl;
}

namespace meja::poker {

inline constexpr int kHoleCards = 2;

class PokerHand : public SeatHand {
 public:
  PokerHand(TableControl& owner, Node marker, const CardStyle& style, const DealerControl& dealer);

  void Bind(RingSeat& seat) override { seat_ = &seat; }
  void SyncPokerCards() override;
  void Release() override;
  void FoldCards() override;
  void PlayShake() override;
  void StopShake() override;
  void PlayGoldAnimat(int64_t amount) override;

  bool IsSelf() const;
  std::span<PlayingCard> pokers() { return pokers_; }

  // The bound seat's first or second card, counted from 0.
  void DealCard(int index, Vec2 heap);
  // Turns the seat's cards up for the showdown. Those that it does not show stay where they lie.
  void OpenHandCard();
  // Only for the player's own hand, while it is in play or folded.
  void ShowSelfPokerType() const;
  // A folded player keeps the label.
  void Reset();

 private:
  int CodeOf(int index) const;
  bool HasFolded() const;
  CardPlace PlaceOf(int index) const;

  TableControl& owner_;
  const HoleCards view_;
  const DealerControl& dealer_;
  RingSeat* seat_ = nullptr;
  PlayingCard pokers_[kHoleCards];
};

// Moves a drawn card to its place, and turns it up there if it is known.
Task LandAndFlip(PlayingCard* card, CardPlace place);

}  // namespace meja::poker
