// Hold'em's cards, and the order of its hands.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "standin/Tables/CardRank.h"

namespace meja::standin {

// The `poker_type` of a hand.
enum HoldemType {
  kHighCard,
  kOnePair,
  kTwoPairs,
  kThreeOfAKind,
  kStraight,
  kFlush,
  kFullHouse,
  kFourOfAKind,
  kStraightFlush,
  kRoyalFlush
};

struct HoldemHand {
  int type = kHighCard;
  int64_t strength = 0;  // The stronger hand wins; equal ones split.
  std::vector<int> best;
};

constexpr int CardRank(int card) { return card % 256; }
std::vector<int> AllCards();
// The codes of "Ah Td 2c Ks": hearts are suit 1, then spades, clubs and diamonds.
std::vector<int> Cards(std::string_view names);
// The best five of up to seven cards; of fewer than five, all.
HoldemHand RankCards(const std::vector<int>& cards);

}  // namespace meja::standin
