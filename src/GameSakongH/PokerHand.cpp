/*
 * Keeps up to three cards for one hand, numbered from 1 while the arrays count from 0. A card
 * object is made at its first use and kept after release; held_ says whether it is in the hand
 * now, so it is checked before a card is touched. Cards come either dealt one by one from the heap
 * or laid closed straight into the full row.
 */
#include "GameSakongH/PokerHand.h"

#include <algorithm>

#include "Common/Functions.h"

namespace meja::sakongh {
namespace {

constexpr CardStyle kCardStyle{
    .back = "#1f5fa8", .scale = 0.6, .flipSeconds = 0.6, .ace = AceRank::One, .pool = "Poker"};
constexpr double kCardGap = 54;
constexpr int kDepthStep = 5;
constexpr double kRowSeconds = 0.4;
constexpr double kPopSeconds = 0.15;

constexpr std::string_view kSpecialSprites[] = {"Special_Sakong", "Special_101010", "Special_JJJ",
                                                "Special_QQQ",    "Special_KKK",    "Special_AAA"};

}  // namespace

// A negative type means that the points are not known yet; 0 is a real result and prints as a
// number.
std::string HandPointsText(int pokerType) {
  if (pokerType < 0) return Format(_txt("%s点"), "?");
  return Format(_txt("%s点"), pokerType);
}

std::string_view SpecialHandSprite(int pokerType) {
  return SpecialSpriteOf(kSpecialSprites, pokerType);
}

// The row is centred on 0 with 54 between neighbours: three cards stand at -54, 0 and 54, two at
// -27 and 27, and a single one at 0.
CardPlace GetTransByIndex(int count, int index) {
  return {.point = {-(count - 1) * kCardGap / 2 + (index - 1) * kCardGap, 0}};
}

std::unique_ptr<HallHand> PokerHand::Make(TableControl& owner, Node node,
                                          const HallHandHooks& hooks) {
  return std::make_unique<PokerHand>(owner, node, hooks);
}

int PokerHand::Held() const { return static_cast<int>(std::ranges::count(held_, true)); }

// Makes the card or reuses the one kept from an earlier hand. Depths 5, 10 and 15 put each card in
// front of the one to its left.
PlayingCard& PokerHand::Take(int index) {
  auto& card = cards_.at(index - 1);
  if (!card) card = std::make_unique<PlayingCard>(owner_, view_.root, kCardStyle);
  held_.at(index - 1) = true;
  card->SetDepth(index * kDepthStep);
  return *card;
}

void PokerHand::DealCard(int index, Vec2 heap) {
  Take(index).Draw(kHiddenCard, heap, 1);
  // The earlier cards move as well, because the row is centred anew for the number dealt so far.
  UpdatePokerPos(index);
  if (index == kCardsPerHand) SetPokerType();
}

void PokerHand::UpdatePokerPos(int count) {
  for (int index = 1; index <= std::min(count, kCardsPerHand); ++index) {
    if (held_.at(index - 1)) card(index)->TransformTo(GetTransByIndex(count, index), kRowSeconds);
  }
}

void PokerHand::LayClosed(int index, int code) {
  PlayingCard& card = Take(index);
  card.LayFaceDown(code < 0 ? kHiddenCard : code, GetTransByIndex(kCardsPerHand, index));
  card.sprite().SetActive(true);
  card.SetDepth(index * kDepthStep);
}

// held_ comes first: the card may not exist yet, or may be left over from a released hand.
bool PokerHand::HasCode(int index) const { return held_.at(index - 1) && card(index)->IsKnown(); }

Task PokerHand::Flip(int index) {
  if (!HasCode(index)) co_return;
  co_await card(index)->FlipCardView(/*sounds=*/false);
}

void PokerHand::ReleasePieces() {
  for (int index = 1; index <= kCardsPerHand; ++index) {
    if (held_.at(index - 1)) card(index)->Recycle();
    held_.at(index - 1) = false;
  }
}

void PokerHand::PlaySpecial() {
  view_.special.SetScale(0);
  view_.special.Scale(kPopSeconds, 1);
}

}  // namespace meja::sakongh
