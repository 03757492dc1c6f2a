// The stand-in's rules for the card-compare hands. A card counts its rank, a jack, queen or king
// ten and an ace one; a hand's point is the sum. A hand of five may make a special type (three of a
// kind up to a straight flush), which beats every plain hand, the higher type the lower; of plain
// hands the lowest point wins.
#pragma once

#include <optional>
#include <vector>

#include "standin/Tables/HoldemHands.h"

namespace meja::standin {

inline constexpr int kCompareHand = 5;  // Dealt to each seat; a take makes it six.
inline constexpr int kPlainHand = 0;    // The `poker_type` of a hand of no special type.
inline constexpr int kThreeOfAKindType = 11;
inline constexpr int kStraightFlushType = 16;

int CompareCardValue(int card);
int ComparePoint(const std::vector<int>& hand);
// 11 to 16 for a hand of five of a special type, else kPlainHand.
int CompareType(const std::vector<int>& hand);
// Whether the cards may go in one throw: one card, or several of one rank.
bool IsOneThrow(const std::vector<int>& cards);

// Whether hand `a` beats hand `b`; of equals, neither does.
bool CompareBeats(const std::vector<int>& a, const std::vector<int>& b);
// The index of the winning hand; of equals, the first.
int CompareWinner(const std::vector<std::vector<int>>& hands);

// The cards of one rank that the hand throws: those of `link` when it holds it, else of the rank
// that weighs most (its cards' values together, of equals the higher rank).
std::vector<int> RecommendedThrow(const std::vector<int>& hand, std::optional<int> link);

}  // namespace meja::standin
