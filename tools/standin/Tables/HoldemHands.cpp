/*
 * Codes cards as integers and turns a hand into one number, so that hands compare with a plain
 * `>`. RankCards tries every five of the cards given; RankFive sorts them, finds the type and
 * packs type and ranks into the strength. Nothing is kept between calls.
 */
#include "standin/Tables/HoldemHands.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace meja::standin {
namespace {

constexpr std::string_view kSuits = "hscd";
constexpr std::string_view kRanks = "23456789TJQKA";
constexpr int kHandSize = 5;

int Card(char rank, char suit) {
  // "Tc" is 3 * 256 + 8 + 2 = 778: the suit above, the rank from 2 to 14 below.
  return static_cast<int>((kSuits.find(suit) + 1) * 256 + kRanks.find(rank) + 2);
}

int Suit(int card) { return card / 256; }

HoldemHand RankFive(std::vector<int> cards) {
  const auto alike = [all = cards](int card) {
    return std::ranges::count(all, CardRank(card), CardRank);
  };
  // In the order in which they decide: the larger group first, then the higher rank.
  std::ranges::sort(cards, std::greater(),
                    [&](int card) { return std::pair(alike(card), CardRank(card)); });
  const auto largest = alike(cards[0]);
  const bool hasSecondGroup = largest < std::ssize(cards) && alike(cards[largest]) > 1;
  const bool allDiffer = cards.size() == kHandSize && largest == 1;
  // Sorted, A 5 4 3 2 starts with the ace. Moving it to the end makes this the lowest straight,
  // and keeps it from passing for a royal flush.
  const bool aceIsLow = allDiffer && CardRank(cards[0]) == kAce && CardRank(cards[1]) == kHandSize;
  if (aceIsLow) std::rotate(cards.begin(), cards.begin() + 1, cards.end());
  const bool isStraight =
      aceIsLow || (allDiffer && CardRank(cards[0]) - CardRank(cards.back()) == kHandSize - 1);
  const bool isFlush = std::ranges::count(cards, Suit(cards[0]), Suit) == kHandSize;

  int type = kHighCard;
  if (largest == 2) type = hasSecondGroup ? kTwoPairs : kOnePair;
  if (largest == 3) type = hasSecondGroup ? kFullHouse : kThreeOfAKind;
  if (largest == 4) type = kFourOfAKind;
  if (isStraight) type = kStraight;
  if (isFlush) type = kFlush;
  if (isStraight && isFlush) type = CardRank(cards[0]) == kAce ? kRoyalFlush : kStraightFlush;

  int64_t strength = type;
  // Ranks are digits in base 15 below the type, so the type decides first. Only hands of equally
  // many cards compare.
  for (const int card : cards) strength = strength * (kAce + 1) + CardRank(card);
  return {type, strength, std::move(cards)};
}

}  // namespace

std::vector<int> AllCards() {
  std::vector<int> cards;
  for (const char suit : kSuits) {
    for (const char rank : kRanks) cards.push_back(Card(rank, suit));
  }
  return cards;
}

std::vector<int> Cards(std::string_view names) {
  std::vector<int> cards;
  for (std::size_t i = 0; i + 1 < names.size(); i += 3) {
    cards.push_back(Card(names[i], names[i + 1]));
  }
  return cards;
}

HoldemHand RankCards(const std::vector<int>& cards) {
  if (cards.size() <= kHandSize) return RankFive(cards);
  HoldemHand best;
  // Each bit picks a card: of the 128 masks for seven cards, 21 have five bits.
  for (unsigned picks = 0; picks < 1u << cards.size(); ++picks) {
    if (std::popcount(picks) != kHandSize) continue;
    std::vector<int> five;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (picks >> i & 1) five.push_back(cards[i]);
    }
    HoldemHand hand = RankFive(std::move(five));
    if (hand.strength > best.strength) best = std::move(hand);
  }
  return best;
}

}  // namespace meja::standin
