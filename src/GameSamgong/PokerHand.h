// The cards at one position of the Samgong table, or at the house seat: up to seven in a fan, the
// hand's type in its box, and the mark of a player who has stood. A hand draws what its seat holds
// and decides nothing of its own; the seat moves from one hand to another as the ring turns.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "GameBase/PlayingCard.h"
#include "GameBase/Seats/SeatHand.h"
#include "GameSamgong/HandSeat.h"
#include "View/GameSamgong/SamgongHandView.h"

namespace meja::samgong {

inline constexpr int kMostCards = 7;
// The position at the bottom of the table, which is the player's own while seated.
inline constexpr int kBottomPosition = 0;

// Where card `i` (from 1) of a hand of `count` cards lies in the hand: the bottom hand fans wider
// and larger than the others.
CardPlace FanSlot(bool bottom, int count, int i);

// The box's content for a type that the server named. `shown` is false where it shows nothing.
struct TypeLabel {
  bool shown = false;
  bool bust = false;
  std::string text;  // Translated, or the points.
};
TypeLabel LabelOf(int pokerType, int pokerPoint);

// The table's own effects of a hand that is complete: a bust, or a special hand by its name.
struct HandEffects {
  std::function<void()> bust;
  std::function<void(const std::string& name)> special;
};

class PokerHand final : public SeatHand {
 public:
  // `widget` is a SamgongHandView; `index` is the ring position, or the house seat's id. The seven
  // cards are taken from the pool "Poker" at once, and hidden.
  PokerHand(TableControl& owner, Node widget, int index);
  ~PokerHand() override;
  PokerHand(const PokerHand&) = delete;
  PokerHand& operator=(const PokerHand&) = delete;

  // SeatHand: a ring seat binds itself as it comes to the position.
  void Bind(RingSeat& seat) override;
  void SyncPokerCards() override;
  void Release() override { Recycle(); }

  // The house seat binds itself once.
  void BindSeatPlace(const HandSeat& seat) { seat_ = &seat; }
  const HandSeat* seat() const { return seat_; }
  int index() const { return index_; }
  bool IsBottom() const { return index_ == kBottomPosition; }
  bool IsSelf() const { return seat_ && seat_->HandIsSelf(); }
  // The cards on the table now.
  int count() const { return count_; }
  const PlayingCard& card(int i) const { return *pokers_.at(static_cast<size_t>(i - 1)); }
  const SamgongHandView& view() const { return view_; }

  // Card `n` (1 to 7) flies in face down from a point of the world, the cards before it close up,
  // and it turns up if it is known.
  void DealCard(int code, int n, Vec2 heap);
  // Cards 1 to `count` move to their places in a hand of that many.
  void UpdatePokerPos(int count, double seconds);
  // The showdown: every card jumps up and turns face up, then the hand fans out with its type.
  void OpenHandCard();
  void ShowPokerType();
  // The type box rises or drops and takes the colours of the seat's result.
  void PlayPokerTypeAnim();
  void PlayEffect(const HandEffects& effects) const;
  // The mark of a seat that has stood.
  void OperateSure() override;
  // Hides the type box and the mark.
  void Reset();
  // Every card back in its slot of the pool, hidden and forgotten, and the hand reset.
  void Recycle();
  // The cards go back to their pool for good.
  void ReleaseCards();

 private:
  class RingSeatReader;

  PlayingCard& At(int n) { return *pokers_.at(static_cast<size_t>(n - 1)); }
  CardPlace Slot(int count, int n) const { return FanSlot(IsBottom(), count, n); }
  bool HasPlayer() const { return seat_ && seat_->HandPlayerId() != 0; }
  int SeatCardCount() const;
  bool FillTypeBox();
  void ColourTypeBox(bool gold) const;
  // Cards 1 to `upTo` move to their places in a hand of `fanOf` cards.
  void FanOut(int upTo, int fanOf, double seconds);
  Task Deal(PlayingCard* card, CardPlace slot);
  Task JumpToFlip(PlayingCard* card, bool last);
  Task TypeAnim();

  TableControl& owner_;
  const SamgongHandView view_;
  const int index_;
  const Vec2 typeHome_;
  std::array<std::unique_ptr<PlayingCard>, kMostCards> pokers_;
  std::unique_ptr<RingSeatReader> ringSeat_;
  const HandSeat* seat_ = nullptr;
  int count_ = 0;
  Scope typeAnim_;
};

}  // namespace meja::samgong
