// The cards in front of one seat of the card-compare table: the player's own in a straight row that
// he selects from, every other player's in a fan of backs. The hand deals in from the heap, gives
// up what its seat throws, and opens at the game's end, plain or under the seat's special-hand
// banner.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "GameBase/PlayingCard.h"
#include "GameBase/TurnTable/TurnHand.h"
#include "Host/Scene/Tween.h"

namespace meja {
class SeatPlace;
}

namespace meja::game4a {

class HandSeat;
class PokerControl;

inline constexpr int kHandCount = 5;

// The base angle and distance of a seat's throw spot from its hand's anchor.
struct ThrowSpot {
  double angle;
  double distance;
};
inline constexpr std::array<ThrowSpot, kHandCount> kThrowOffset{
    {{0, 270}, {-83, 310}, {-98, 345}, {98, 340}, {83, 310}}};

// Rank times 10 plus suit, the ace below the 2.
int SortKey(int code);
int RankOf(int code);
// The name of a special hand (types 11 to 16), else empty.
std::string_view SpecialName(int type);
inline bool IsSpecialType(int type) { return !SpecialName(type).empty(); }

// Where card `position` (from 0) of `count` lies, in the mark's space.
CardPlace OwnSlot(Vec2 anchor, int count, int position);
CardPlace FanSlot(Vec2 anchor, int count, int position);
// `turn` is the throw's one random tilt, from -15 to 15.
CardPlace ThrowSlot(Vec2 anchor, ThrowSpot spot, int count, int position, int turn);
// Another player's opened card; the own row opens to its slots.
Vec2 UnfoldPoint(Vec2 anchor, int count, int position);
// Under the special-hand banner, whose centre is given.
CardPlace SpecialSlot(Vec2 centre, bool self, int count, int position);

class PokerHand final : public TurnHand {
 public:
  static constexpr double kRaise = 25;
  static constexpr double kOtherScale = 0.6;

  PokerHand(PokerControl& set, Node mark, int index);
  ~PokerHand() override;
  PokerHand(const PokerHand&) = delete;
  PokerHand& operator=(const PokerHand&) = delete;

  // TurnHand
  void BindSeatPlace(meja::SeatPlace& seat) override;
  void SetPokerData(const SeatCards& cards) override;
  // One card a code, face up where known, laid at once; the own hand shows its point board.
  void SyncHandCard() override;
  bool HoldsCards() const override { return IsPlaying(); }
  void Release() override;
  // Also drops the seat.
  void OnClose();

  // For a seat that is no kit seat, as in tests.
  void BindHandSeat(HandSeat* seat) { board_ = seat; }
  int index() const { return index_; }
  Node mark() const { return mark_; }
  Vec2 anchor() const { return anchor_; }
  const std::vector<int>& pokerValues() const { return pokerValues_; }
  int pokerType() const { return pokerType_; }
  int pokerPoint() const { return pokerPoint_; }
  int CardCount() const { return static_cast<int>(pokers_.size()); }
  const PlayingCard& card(int position) const { return *pokers_.at(position).card; }
  bool IsSelected(int position) const { return pokers_.at(position).selected; }

  bool IsSelf() const;
  bool NeedPoker() const { return std::ssize(pokerValues_) > CardCount(); }
  bool IsPlaying() const { return !pokerValues_.empty(); }

  void AddCardData(int code, int point);
  void RemoveCardData(std::span<const int> codes, int point);
  // The next code flies from the heap to the next place, and turns over where it is known.
  void DealCard();
  void UpdatePokerPos();

  // The player's selection.
  void OnCardSelected(int rank);
  void RecommendPoker(const std::vector<int>& codes);
  std::vector<int> GetThrowValue() const;

  // The thrown cards leave the hand for the throw spot, face up; the caller lays them on its pile.
  std::vector<std::unique_ptr<PlayingCard>> DoThrowPoker(std::span<const int> codes, int turn);

  // The game's end: every card takes the revealed code.
  void OpenHandCard();
  void ShowPointView();
  // Ends every movement of the hand's opening.
  void StopOpening() { opening_.Clear(); }

 private:
  struct HandCard {
    std::unique_ptr<PlayingCard> card;
    bool selected = false;
    Vec2 targetPos;
    std::vector<Tween> moves;
  };

  PlayingCard& GetPoker(int position);
  CardPlace SlotOf(int count, int position) const;
  void MoveTo(HandCard& card, const CardPlace& place, double seconds);
  void Lift(HandCard& card, bool raised);
  void OnTap(Node sprite);
  void ReleaseCard(PlayingCard& card);
  // Under the banner, once it has settled.
  void ShowSpecialType();
  Task OpenPlainHand();
  void UnfoldHandCard();

  PokerControl& set_;
  Node mark_;
  int index_;
  Vec2 anchor_;
  meja::SeatPlace* seat_ = nullptr;
  HandSeat* board_ = nullptr;
  std::vector<int> pokerValues_;
  int pokerType_ = 0;
  int pokerPoint_ = 0;
  std::vector<HandCard> pokers_;
  Scope taps_;
  Scope opening_;
};

}  // namespace meja::game4a
