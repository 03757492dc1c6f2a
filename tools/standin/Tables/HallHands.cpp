/*
 * Ranks the hands of the two halls and holds the rules by which each hall plays. A hall takes its
 * deck from the rules, passes each dealt hand to `rank`, compares the strengths, settles by the
 * multiples and asks `poolShare` what percentage of the pool the type earns. The functions keep no
 * state, so a hand ranks the same in any round.
 */
#include "standin/Tables/HallHands.h"

#include <algorithm>

#include "standin/Tables/HoldemHands.h"
#include "standin/Tables/QiuQiuHands.h"

namespace meja::standin {
namespace {

constexpr int kTen = 10;
constexpr int kJack = 11;
constexpr int kSpecialStrength = 100;

int CardPoints(int card) {
  // The ace is tested first because it ranks above the ten here and would otherwise count 0.
  const int rank = CardRank(card);
  return rank == kAce ? 1 : rank >= kTen ? 0 : rank;
}

int QiuQiuMultiple(int type) {
  switch (type) {
    case kQiuQiu:
      return 2;
    case kBigCards:
    case kSmallCards:
      return 3;
    case kTwinCards:
      return 4;
    case kSixDevils:
      return 5;
    default:
      return 1;
  }
}

// The tests run from the highest type down and rely on the three-of-a-kind types being numbered
// above kSakong. Below these the type is the points, so 8 and 9 pay double.
int SamgongMultiple(int type) {
  if (type >= kThreeTens) return 5;
  if (type == kSakong) return 3;
  return type >= 8 ? 2 : 1;
}

int QiuQiuPoolShare(int type) {
  switch (type) {
    case kQiuQiu:
      return 5;
    case kBigCards:
    case kSmallCards:
      return 10;
    case kTwinCards:
      return 20;
    case kSixDevils:
      return 50;
    default:
      return 0;
  }
}

int SamgongPoolShare(int type) {
  switch (type) {
    case kSakong:
      return 5;
    case kThreeTens:
      return 10;
    case kThreeJacks:
    case kThreeQueens:
      return 20;
    case kThreeKings:
      return 30;
    case kThreeAces:
      return 50;
    default:
      return 0;
  }
}

// The percentages that the two switches above can return, without the 0; a change there has to be
// made here too.
constexpr int kQiuQiuShares[] = {5, 10, 20, 50};
constexpr int kSamgongShares[] = {5, 10, 20, 30, 50};

}  // namespace

HallHand RankQiuQiuHall(std::vector<int> tiles) {
  // The tiles are put in their best pairs before ranking, and the hand keeps them in that order.
  tiles = BestPairing(std::move(tiles));
  const QiuQiuHand hand = RankTiles(tiles);
  return {.pieces = std::move(tiles),
          .type = hand.type,
          .strength = hand.strength,
          .multiple = QiuQiuMultiple(hand.type)};
}

// Needs at least one card. Points count modulo 10, so 7, 8 and 9 make 24 and the type is 4.
// Special types then overwrite the points, the rarer last: three jacks are first kSakong, then
// kThreeJacks.
HallHand RankSamgong(std::vector<int> cards) {
  const int rank = CardRank(cards[0]);
  const bool alike = std::ranges::all_of(cards, [&](int card) { return CardRank(card) == rank; });
  int type = 0;
  for (const int card : cards) type += CardPoints(card);
  type %= 10;
  if (std::ranges::all_of(cards, [](int card) { return CardRank(card) >= kJack; }) &&
      std::ranges::none_of(cards, [](int card) { return CardRank(card) == kAce; })) {
    type = kSakong;
  }
  if (alike && rank == kTen) type = kThreeTens;
  // Relies on jacks, queens, kings and aces being numbered in a row: kings give kThreeJacks + 2,
  // aces + 3.
  if (alike && rank >= kJack) type = kThreeJacks + (rank == kAce ? 3 : rank - kJack);
  return {.pieces = std::move(cards),
          .type = type,
          .strength = type >= kSakong ? kSpecialStrength + type : type,
          .multiple = SamgongMultiple(type)};
}

const HallRules& QiuQiuHallRules() {
  // Static because a Hall keeps a reference to its rules. mostMultiple must not be less than the
  // largest multiple the ranking gives, since the limit on bets is reckoned from it.
  static const HallRules kRules{.game = GameType::Game99H,
                                .piecesEach = 4,
                                .deck = AllTiles,
                                .rank = RankQiuQiuHall,
                                .poolShare = QiuQiuPoolShare,
                                .poolShares = kQiuQiuShares,
                                .draws = false,
                                .losersPayIn = false,
                                .mostMultiple = 5};
  return kRules;
}

const HallRules& SamgongHallRules() {
  static const HallRules kRules{.game = GameType::GameSakongH,
                                .piecesEach = 3,
                                .deck = AllCards,
                                .rank = RankSamgong,
                                .poolShare = SamgongPoolShare,
                                .poolShares = kSamgongShares,
                                .draws = true,
                                .losersPayIn = true,
                                .mostMultiple = 5};
  return kRules;
}

}  // namespace meja::standin
