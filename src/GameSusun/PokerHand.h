// The thirteen cards in front of one seat of the Susun table: three fans, the front row on top,
// dealt in from the deck, trading places as the hand is arranged, laid flat row by row for the
// comparison and opened whole for a special hand. It draws its `SusunHand` and keeps no order of
// its own; the arrangement panel changes the player's own hand through the same record.
#pragma once

#include <array>
#include <memory>

#include "GameBase/PlayingCard.h"
#include "GameBase/TurnTable/TurnHand.h"
#include "GameSusun/SusunHand.h"

namespace meja::susun {

// Susun's server numbers the suits as the card widget does, so the cards keep the usual map.
inline constexpr double kTableCardScale = 0.8;

// Where card i of a row lies: `last` is the last position of the row laid out so far.
CardPlace FanPlace(int position, int last);
// Where card i lies while its row is open for its comparison.
CardPlace OpenPlace(int position);

class PokerHand final : public TurnHand, private HandWatcher {
 public:
  // `parent` is the hand's anchor on the card layer; the cards are taken from the pool "Poker".
  PokerHand(TableControl& owner, Node parent, int place);
  ~PokerHand() override;
  PokerHand(const PokerHand&) = delete;
  PokerHand& operator=(const PokerHand&) = delete;

  // TurnHand: the seat binds itself; a seat record's codes; a table sync draws the hand again.
  void BindSeatPlace(SeatPlace& seat) override;
  void SetPokerData(const SeatCards& cards) override;
  void SyncHandCard() override { hand_.SyncHandCard(); }

  SusunHand& hand() { return hand_; }
  const SusunHand& hand() const { return hand_; }
  SeatPlace* seat() const { return seat_; }
  int index() const { return place_; }
  Node parent() const { return parent_; }
  // In the world, for the seat's banners.
  Vec2 position() const { return parent_.Position(); }
  bool visible() const { return visible_; }
  // The card object of a card 0 to 12, for tests and the show.
  const PlayingCard& card(int card) const { return *cards_.at(static_cast<size_t>(card)); }

  // In the world; a dealt card starts there.
  void SetHeapPosition(Vec2 world) { heap_ = world; }
  // Card n (1 to 13) comes from the deck with the code of its position; its row fans out again up
  // to it.
  void DealCard(int position) { hand_.DealCard(position); }
  void SwapPoker(int first, int second) { hand_.SwapPoker(first, second); }
  // Another player arranging: two random positions trade places when they differ.
  void SwapRandom();

  // Asked of the bound seat; false without one.
  bool IsSelf() const;
  bool IsPlaying() const;
  bool IsOrderBy() const;
  bool IsStateFinishCards() const;

  // The seat's arranging begins: a special hand is finished at once, any other hand arranges, and
  // the player's own arranging hand hides while the panel shows it. The caller names the special
  // hand on the seat.
  void OrderByStart();
  // The seat has arranged: finished, shown again, and a pulse.
  void OrderByFinish();
  // The row (1 to 3) lies flat and face up with the server's codes, over the folded rows, in
  // 0.3 x rate s. The caller shows the server's result for it.
  void OpenStackPokers(int row, double rate);
  // Folds the row back into its fan in 0.3 x rate s.
  void CloseStackPokers(int row, double rate);
  // A special hand shows all thirteen cards face up and pulses in 0.5 x rate s; else nothing.
  void OpenSpecialType(double rate);
  void SetVisible(bool shown);
  // All cards hidden and back in their places, the record emptied, the hand shown.
  void Recycle();
  // The cards go back to their pool; what is asked afterwards does nothing.
  void Release();

 private:
  // HandWatcher
  void OnCardDealt(int position) override;
  void OnHandSynced() override;
  void OnCardsSwapped(int first, int second) override;
  void OnRowOpened(int row) override;
  void OnHandCleared() override;

  PlayingCard& CardAtPosition(int position);
  void LayRow(int row, int last, double seconds);
  void Pulse(double seconds);

  TableControl& owner_;
  Node parent_;
  int place_;
  SusunHand hand_;
  std::array<std::unique_ptr<PlayingCard>, kHandSize> cards_;
  SeatPlace* seat_ = nullptr;
  Vec2 heap_;
  bool visible_ = true;
  bool released_ = false;
  double openRate_ = 1;
  Scope pulse_;
};

}  // namespace meja::susun
