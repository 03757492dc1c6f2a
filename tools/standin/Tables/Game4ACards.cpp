/*
 * Scores card-compare hands and picks the cards that make the best throw. A special type decides
 * between two hands first, and only plain hands are then compared by their points; the search for
 * a winner repeats this test along the list. Nothing is kept between calls. The order of the hands
 * matters to callers, because the first of equals wins.
 */
#include "standin/Tables/Game4ACards.h"

#include <algorithm>
#include <map>

namespace meja::standin {
namespace {

constexpr int kTen = 10;

}  // namespace

int CompareCardValue(int card) {
  const int rank = CardRank(card);
  // The ace ranks 14, so without its own case it would count ten.
  return rank == kAce ? 1 : std::min(rank, kTen);
}

int ComparePoint(const std::vector<int>& hand) {
  int point = 0;
  for (const int card : hand) point += CompareCardValue(card);
  return point;
}

int CompareType(const std::vector<int>& hand) {
  // A hand of six, or one shortened by throws, is plain even if it holds three of a kind.
  if (hand.size() != kCompareHand) return kPlainHand;
  switch (RankCards(hand).type) {
    case kThreeOfAKind:
      return kThreeOfAKindType;
    case kStraight:
      return kThreeOfAKindType + 1;
    case kFlush:
      return kThreeOfAKindType + 2;
    case kFullHouse:
      return kThreeOfAKindType + 3;
    case kFourOfAKind:
      return kThreeOfAKindType + 4;
    case kStraightFlush:
    case kRoyalFlush:
      return kStraightFlushType;
    default:
      return kPlainHand;
  }
}

bool IsOneThrow(const std::vector<int>& cards) {
  return !cards.empty() && std::ranges::all_of(cards, [&](int card) {
    return CardRank(card) == CardRank(cards.front());
  });
}

bool CompareBeats(const std::vector<int>& a, const std::vector<int>& b) {
  const int typeA = CompareType(a);
  const int typeB = CompareType(b);
  if (typeA != typeB) return typeA > typeB;
  // Two special hands of the same type are equal, whatever their ranks.
  return typeA == kPlainHand && ComparePoint(a) < ComparePoint(b);
}

int CompareWinner(const std::vector<std::vector<int>>& hands) {
  int winner = 0;
  for (int i = 1; i < std::ssize(hands); ++i) {
    if (CompareBeats(hands[i], hands[winner])) winner = i;
  }
  return winner;
}

std::vector<int> RecommendedThrow(const std::vector<int>& hand, std::optional<int> link) {
  std::map<int, int> weight;  // By rank.
  for (const int card : hand) weight[CardRank(card)] += CompareCardValue(card);
  if (weight.empty()) return {};
  int rank = 0;
  if (link && weight.contains(*link)) {
    rank = *link;
  } else {
    int most = -1;
    for (const auto& [held, sum] : weight) {
      // Ranks come in rising order, so accepting equals picks the higher: a king wins over two
      // fives, both weighing ten.
      if (sum >= most) {
        most = sum;
        rank = held;
      }
    }
  }
  std::vector<int> cards;
  for (const int card : hand) {
    if (CardRank(card) == rank) cards.push_back(card);
  }
  return cards;
}

}  // namespace meja::standin
