// The 52 cards that Remi and Susun play with, and the stand-in's rules for Remi's melds. A card
// travels as its code, the suit times 256 plus the rank: suits 1 to 4, ranks 2 to 14, the ace 14.
//
// A meld is a set, three or four cards of one rank, or a run, three or more cards of one suit in a
// row, the ace only after the king. A hand shows at most two melds, which never share a card.
#pragma once

#include <vector>

#include "standin/Tables/CardRank.h"

namespace meja::standin {

inline constexpr int kRemiHand = 7;  // Dealt to each seat; a draw makes it eight.
inline constexpr int kLowestRank = 2;
inline constexpr int kSuits = 4;

constexpr int Card(int suit, int rank) { return suit * 256 + rank; }
constexpr int SuitOf(int card) { return card / 256; }
constexpr int RankOf(int card) { return card % 256; }
constexpr bool IsCard(int code) {
  return SuitOf(code) >= 1 && SuitOf(code) <= kSuits && RankOf(code) >= kLowestRank &&
         RankOf(code) <= kAce;
}

std::vector<int> FullDeck();

// The two melds that cover the most cards of a hand, the second empty when one is all it has.
struct RemiMelds {
  std::vector<int> first, second;

  int covered() const { return static_cast<int>(first.size() + second.size()); }
  // 1 or 2 for a card of the first or second meld, else 0.
  int MarkOf(int card) const;
};

RemiMelds FindMelds(const std::vector<int>& hand);
// A hand of eight wins when two melds cover seven of its cards or all eight.
bool IsWinningHand(const std::vector<int>& hand);
// The cards in no meld, which a loser pays for.
int SpareCards(const std::vector<int>& hand);

// How the player asks his hand to be ordered.
enum class RemiOrder { ByValue, BySequence };
std::vector<int> Ordered(std::vector<int> hand, RemiOrder order);

// The card that a bot, or the server for a player, throws from a hand of eight: the one whose loss
// leaves the most cards in melds, of equals the highest. `kept` may not go.
int CardToThrow(const std::vector<int>& hand, int kept);
// Whether the top of the discard pile adds to the hand's melds.
bool IsWorthTaking(const std::vector<int>& hand, int top);

}  // namespace meja::standin
