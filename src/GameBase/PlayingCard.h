// A playing card: what its code says, and one pooled card on the table with its movements.
#pragma once

#include <array>
#include <optional>

#include "GameBase/TableControl.h"

namespace meja {

// As the Card widget numbers them.
enum class Suit { Hearts = 1, Spades, Clubs, Diamonds };

// What a game's server means by the suits 1 to 4.
using SuitMap = std::array<Suit, 4>;
inline constexpr SuitMap kUsualSuits{Suit::Hearts, Suit::Spades, Suit::Clubs, Suit::Diamonds};

struct CardFace {
  int rank;  // From 2 to the ace, 14.
  Suit suit;

  bool operator==(const CardFace&) const = default;
};

// How a server numbers the ace: as 14 only, or as 1 (14 is still understood).
enum class AceRank { Fourteen, One };

// A code is the suit times 256 plus the rank. Nothing for a number that names no card. An ace
// comes back as 14 either way.
std::optional<CardFace> DecodeCard(int code, const SuitMap& suits = kUsualSuits,
                                   AceRank ace = AceRank::Fourteen);

inline constexpr int kHiddenCard = 0;

// Which of two cards of a row covers the other.
enum class DepthRule { LastOnTop, FirstOnTop };

struct CardStyle {
  std::string_view back;  // Its colour, "#rrggbb".
  double scale = 1;       // Of a card whose place has the scale 1.
  DepthRule depthRule = DepthRule::LastOnTop;
  SuitMap suits = kUsualSuits;
  double flipSeconds = 0.5;
  AceRank ace = AceRank::Fourteen;
  std::string_view pool = "Poker_2";
};

struct CardPlace {
  Vec2 point = {};  // In the card's parent.
  double scale = 1;
  double tilt = 0;
};

class PlayingCard {
 public:
  // The card is the owner's until the table closes. It starts hidden.
  PlayingCard(TableControl& owner, Node parent, const CardStyle& style);

  Node sprite() const { return sprite_; }
  int code() const { return code_; }
  int mark() const { return mark_; }
  bool IsKnown() const { return DecodeCard(code_, style_.suits, style_.ace).has_value(); }
  // Owns the task that moves the card.
  Scope& motion() { return motion_; }

  // Each of these two ends any movement. A card that is not known lies face down.
  void SyncPokerCard(int code, const CardPlace& place);
  void LayFaceDown(int code, const CardPlace& place);
  // Takes the code and a meld mark (0 for none) without drawing them.
  void SetCardValue(int code, int mark = 0);
  // The face of a known card, or its back.
  void ShowFace(bool faceUp) const;
  // Starts from a point of the world, faint and small, as when it is drawn from the deck.
  void Draw(int code, Vec2 deck, double scale);

  // At full opacity.
  Tween TransformTo(const CardPlace& place, double seconds) const;
  // Turns a known card face up. A hand that turns all its cards at once may sound them once itself.
  // A scale, when given, is the face's: the card turns edge-on at the scale it has.
  Task FlipCardView(bool sounds = true, std::optional<double> faceScale = std::nullopt);
  // Flies face down to a point of the world, and is recycled there.
  void FoldCard(Vec2 target, double delay);
  void SetMaskActive(bool isActive) const { mask_.SetActive(isActive); }
  // By its place in a row, and the style's rule.
  void SetDepth(int index) const;
  // Hides it until it is laid or drawn again.
  void Recycle();
  // Gives the card back to its pool for good; what is asked of it afterwards does nothing.
  void Release();
  bool IsReleased() const { return !sprite_; }

 private:
  void Stop();
  void OpenCardView() const;
  void CloseCardView() const { sprite_.Set("faceUp", false); }

  TableControl& owner_;
  const CardStyle style_;
  Node sprite_;
  Node mask_;
  int code_ = kHiddenCard;
  int mark_ = 0;
  Scope motion_;
};

}  // namespace meja
