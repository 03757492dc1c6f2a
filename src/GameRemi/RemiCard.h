// One card of the Remi table: a pooled card that shows its code face up or down and the meld it
// belongs to, can be picked in the player's own hand, and makes every move of the table when it is
// told to: into a hand from either pile, onto the discard pile, open at the end of a hand.
#pragma once

#include <functional>
#include <memory>

#include "GameBase/PlayingCard.h"

namespace meja::remi {

class PokerCard;
class PokerHand;

// A card of the server: its code and meld mark, each as sent.
struct HandCard {
  int code = kHiddenCard;
  int mark = 0;

  bool operator==(const HandCard&) const = default;
};

inline constexpr int CardCode(int suit, int rank) { return suit * 256 + rank; }

// Remi's server numbers the suits spades, hearts, clubs, diamonds.
inline constexpr SuitMap kRemiSuits{Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};

// Scales, of a card whose hand shows it at full size.
inline constexpr double kHandScale = 1;
inline constexpr double kSmallScale = 0.6;  // The back in a flip; other seats' open cards.
inline constexpr double kDiscardScale = 0.65;
inline constexpr double kResultScale = 0.5;

// What the cards need of the table around them.
class CardTable {
 public:
  virtual TableControl& owner() = 0;
  // In the world.
  virtual Vec2 GetHeapPosition() const = 0;
  virtual Node GetDiscardHeap() const = 0;
  // A discard has landed on the card that it covers.
  virtual void DiscardLanded(const PokerCard& card) = 0;
  // Each call answers a depth above every earlier one.
  virtual int NextDepth() = 0;
  virtual void ResetDepth() = 0;

 protected:
  ~CardTable() = default;
};

class PokerCard {
 public:
  // A card of a hand; it takes taps when the hand is the player's own.
  PokerCard(CardTable& table, Node parent, PokerHand* hand);
  ~PokerCard();
  PokerCard(const PokerCard&) = delete;
  PokerCard& operator=(const PokerCard&) = delete;

  // A card of the result view, at its small scale and in front.
  static std::unique_ptr<PokerCard> Simple(CardTable& table, Node parent);

  Node card() const { return face_.sprite(); }
  int number() const { return face_.code(); }
  int cardMark() const { return face_.mark(); }
  bool IsKnown() const { return face_.IsKnown(); }
  bool selected() const { return selected_; }
  bool isMove() const { return isMove_; }
  Vec2 targetPos() const { return targetPos_; }
  PokerHand* handPoker() const { return hand_; }
  bool IsReleased() const { return face_.IsReleased(); }

  void SetCardValue(const HandCard& info);
  // Face up at full size for a known card, else its back.
  void SyncPokerCard(const HandCard& info);
  void SetSimpleView(const HandCard& info, PokerHand* hand);
  void OpenCardView(double scale = kHandScale) const;
  // The back; a card of no hand keeps its face.
  void CloseCardView() const;
  void FlipCardView(double scale = kHandScale);

  void AddCardClick();
  void RemoveClick();
  void SetSelected(bool selected);

  // Moves to a place in the parent; the place is the card's resting place from now on.
  void TransformTo(Vec2 point, std::optional<double> tilt, std::optional<double> scale,
                   double seconds, std::function<void()> arrived = {});
  void SetTransform(Vec2 point, std::optional<double> tilt, std::optional<double> scale);
  // Leaves the resting place where it is.
  void TweenMove(Vec2 point, double seconds, Easing ease, std::function<void()> arrived = {});
  void SetDepth();

  // From the draw pile into its hand; the hand lays out again.
  void DealCardFromHeap(const HandCard& info);
  // From the top of the discard pile into the hand.
  void DealCardFromDiscard(const HandCard& info, PokerHand& hand);
  // From its hand onto the discard pile, face up.
  void DiscardPoker(int code);
  // The end of a hand: drops onto the point turning face up.
  void JumpToFlip(Vec2 point, std::function<void()> landed);
  // A card of a meld stands out of its row.
  void RiseMarkPoker();

  void Release();

 private:
  void StopTween();
  bool InBottomHand() const;
  Task Flip(double scale);
  Task Reveal(bool inBottomHand);

  CardTable& table_;
  PlayingCard face_;
  PokerHand* hand_;
  Vec2 targetPos_;
  bool selected_ = false;
  bool isMove_ = false;
  bool clickable_ = false;
  // The scale that the face takes once a flip under way ends.
  std::optional<double> faceScale_;
  // A card taken from the discard pile into a hidden hand is still to turn to its back.
  bool hidePending_ = false;
  Scope moves_;
  Scope flipping_;
  Scope taps_;
};

}  // namespace meja::remi
