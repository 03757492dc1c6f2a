// One hand of the banker Samgong hall: three cards in a row, with the points that the server
// gives or the hand's special picture.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "GameBase/BankerHall/HallHands.h"
#include "GameBase/PlayingCard.h"

namespace meja::sakongh {

inline constexpr int kCardsPerHand = 3;

// "7 points", or "?" in the same words while the type is not known.
std::string HandPointsText(int pokerType);
std::string_view SpecialHandSprite(int pokerType);
// Card k of a row of `count`, in the hand's space.
CardPlace GetTransByIndex(int count, int index);

class PokerHand final : public HallHand {
 public:
  using HallHand::HallHand;
  static std::unique_ptr<HallHand> Make(TableControl& owner, Node node, const HallHandHooks& hooks);

  void DealCard(int index, Vec2 heap) override;
  // Moves the first `count` cards into a row of that many.
  void UpdatePokerPos(int count);
  PlayingCard* card(int index) const { return cards_.at(index - 1).get(); }

 private:
  int Size() const override { return kCardsPerHand; }
  int Held() const override;
  void LayClosed(int index, int code) override;
  bool HasCode(int index) const override;
  Task Flip(int index) override;
  void ReleasePieces() override;
  std::string ScoreText() const override { return HandPointsText(pokerType()); }
  bool BankerShowsWin() const override { return pokerType() >= 0; }
  std::string_view SpecialSprite() const override { return SpecialHandSprite(pokerType()); }
  void PlaySpecial() override;

  PlayingCard& Take(int index);

  std::array<std::unique_ptr<PlayingCard>, kCardsPerHand> cards_;
  std::array<bool, kCardsPerHand> held_{};
};

}  // namespace meja::sakongh
