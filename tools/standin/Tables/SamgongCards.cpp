/*
 * Sorts a Samgong hand into a kind with points, and settles a bet between two hands so judged.
 * JudgeSamgong sums the card points and then picks the kind; CompareWithHouse ranks two kinds
 * through the local Strength, and SamgongResult turns the outcome into gold by the winner's
 * multiple. No state is kept, so a hand can be judged again after every card.
 */
#include "standin/Tables/SamgongCards.h"

#include <algorithm>

#include "Net/Proto/RoomServerSamgong.pb.h"

namespace meja::standin {
namespace {

using namespace samgong;

constexpr int kTen = 10;
constexpr int kJack = 11;
constexpr int kSmallMurniCards = 5;

bool IsFace(int card) { return RankOf(card) >= kJack && RankOf(card) < kAce; }  // J, Q, K.

// Stronger kinds of hands have the higher numbers; a bust is the weakest.
int Strength(int type) {
  switch (type) {
    case CARD_TYPE_MURNISAMGONG:
      return 6;
    case CARD_TYPE_SAMGONG:
      return 5;
    case CARD_TYPE_TRIS:
      return 4;
    case CARD_TYPE_MURNI:
      return 3;
    case CARD_TYPE_MURNIKECIL:
      return 2;
    case CARD_TYPE_NORMAL:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

int SamgongCardPoints(int card, bool aceHigh) {
  const int rank = RankOf(card);
  // The ace is taken out first: its rank lies above the king's, so the cap below would make it
  // ten.
  if (rank == kAce) return aceHigh ? 11 : 1;
  return std::min(rank, kTen);
}

SamgongHand JudgeSamgong(const std::vector<int>& cards) {
  int points = 0;
  for (const int card : cards) points += SamgongCardPoints(card, false);
  // One ace counts eleven where the hand stays within thirty.
  const bool hasAce = std::ranges::any_of(cards, [](int card) { return RankOf(card) == kAce; });
  // Only one ace is raised, even where a second would fit: two aces and a five make 17, not 27.
  if (hasAce && points + 10 <= kSamgongMostPoints) points += 10;

  SamgongHand hand{.type = CARD_TYPE_NORMAL, .points = points};
  // The order of the tests decides: three kings are a samgong before they are a tris, three tens a
  // tris before a murni, and five cards of exactly thirty a murni before a small one.
  if (points > kSamgongMostPoints) {
    hand.type = CARD_TYPE_BOOM;
  } else if (cards.size() == kSamgongFirstCards && std::ranges::all_of(cards, IsFace)) {
    const bool oneSuit =
        std::ranges::all_of(cards, [&](int card) { return SuitOf(card) == SuitOf(cards.front()); });
    hand.type = oneSuit ? CARD_TYPE_MURNISAMGONG : CARD_TYPE_SAMGONG;
  } else if (cards.size() == kSamgongFirstCards && std::ranges::all_of(cards, [&](int card) {
               return RankOf(card) == RankOf(cards.front());
             })) {
    hand.type = CARD_TYPE_TRIS;
  } else if (points == kSamgongMostPoints) {
    hand.type = CARD_TYPE_MURNI;
  } else if (std::ssize(cards) >= kSmallMurniCards) {
    hand.type = CARD_TYPE_MURNIKECIL;
  }
  return hand;
}

int SamgongWinMultiple(int type) {
  switch (type) {
    case CARD_TYPE_MURNISAMGONG:
      return 5;
    case CARD_TYPE_SAMGONG:
    case CARD_TYPE_TRIS:
      return 3;
    case CARD_TYPE_MURNI:
    case CARD_TYPE_MURNIKECIL:
      return 2;
    default:
      return 1;
  }
}

bool SamgongCanDraw(const std::vector<int>& cards) {
  // A draw can lower the points: ace, nine and eight make 28, and a five brings them to 23 as the
  // ace falls back to one.
  return std::ssize(cards) < kSamgongMostCards && JudgeSamgong(cards).points < kSamgongMostPoints;
}

int CompareWithHouse(const SamgongHand& player, const SamgongHand& house) {
  if (player.type == CARD_TYPE_BOOM) return -1;
  if (house.type == CARD_TYPE_BOOM) return 1;
  if (Strength(player.type) != Strength(house.type)) {
    return Strength(player.type) > Strength(house.type) ? 1 : -1;
  }
  // Equal special kinds tie whatever their points.
  if (player.type != CARD_TYPE_NORMAL) return 0;
  return (player.points > house.points) - (player.points < house.points);
}

int64_t SamgongResult(const SamgongHand& player, const SamgongHand& house, int64_t bet) {
  const int outcome = CompareWithHouse(player, house);
  if (outcome > 0) return bet * SamgongWinMultiple(player.type);
  // The house's hand sets the loss: a bet of 100 against its tris gives -300.
  if (outcome < 0) return -bet * SamgongWinMultiple(house.type);
  return 0;
}

}  // namespace meja::standin
