/*
 * Finds the melds of a Remi hand by trying every combination, and judges hands by how many cards
 * the melds cover. MeldsIn lists the candidates, and FindMelds picks the best one or the best pair
 * that shares no card. The win check, the spare count, the card to throw and the choice to take a
 * discard all rest on that result. Nothing is kept between calls, so each question searches the
 * hand afresh.
 */
#include "standin/Tables/RemiCards.h"

#include <algorithm>
#include <map>

namespace meja::standin {
namespace {

constexpr int kLeastMeld = 3;
constexpr int kMostSet = 4;

// Every set and run that the hand holds, the shorter ones inside a longer one too.
std::vector<std::vector<int>> MeldsIn(const std::vector<int>& hand) {
  std::vector<std::vector<int>> melds;
  std::map<int, std::vector<int>> byRank, bySuit;
  for (const int card : hand) {
    byRank[RankOf(card)].push_back(card);
    bySuit[SuitOf(card)].push_back(card);
  }
  // Four of a rank give five candidates, the four and each three of them, so that the fourth card
  // can serve a run instead. Three of a rank give one, added after the loop that leaves a card
  // out.
  for (const auto& [rank, cards] : byRank) {
    if (std::ssize(cards) < kLeastMeld) continue;
    if (std::ssize(cards) >= kMostSet) {
      melds.emplace_back(cards.begin(), cards.begin() + kMostSet);
    }
    // Each three of them.
    for (std::size_t left = 0; left < cards.size() && cards.size() > kLeastMeld; ++left) {
      std::vector<int> three = cards;
      three.erase(three.begin() + static_cast<std::ptrdiff_t>(left));
      three.resize(kLeastMeld);
      melds.push_back(three);
    }
    if (std::ssize(cards) == kLeastMeld) melds.push_back(cards);
  }
  for (auto& [suit, cards] : bySuit) {
    // Within one suit the codes rise with the rank, so neighbours in a run differ by exactly 1.
    // Ranks 5 to 8 give the runs 5-7, 5-8 and 6-8.
    std::ranges::sort(cards);
    for (std::size_t from = 0; from < cards.size(); ++from) {
      for (std::size_t to = from + 1; to < cards.size(); ++to) {
        if (cards[to] != cards[to - 1] + 1) break;
        if (to - from + 1 >= kLeastMeld)
          melds.emplace_back(cards.begin() + from, cards.begin() + to + 1);
      }
    }
  }
  return melds;
}

bool Share(const std::vector<int>& a, const std::vector<int>& b) {
  return std::ranges::any_of(a, [&](int card) { return std::ranges::count(b, card) > 0; });
}

}  // namespace

std::vector<int> FullDeck() {
  std::vector<int> deck;
  for (int suit = 1; suit <= kSuits; ++suit) {
    for (int rank = kLowestRank; rank <= kAce; ++rank) deck.push_back(Card(suit, rank));
  }
  return deck;
}

int RemiMelds::MarkOf(int card) const {
  if (std::ranges::count(first, card) > 0) return 1;
  if (std::ranges::count(second, card) > 0) return 2;
  return 0;
}

RemiMelds FindMelds(const std::vector<int>& hand) {
  const std::vector<std::vector<int>> melds = MeldsIn(hand);
  RemiMelds best;
  for (std::size_t one = 0; one < melds.size(); ++one) {
    if (std::ssize(melds[one]) > best.covered()) best = {melds[one], {}};
    for (std::size_t other = one + 1; other < melds.size(); ++other) {
      const int covered = static_cast<int>(melds[one].size() + melds[other].size());
      // An equal cover doesn't replace the best so far, so the order of the candidates settles
      // ties.
      if (covered > best.covered() && !Share(melds[one], melds[other])) {
        best = {melds[one], melds[other]};
      }
    }
  }
  return best;
}

bool IsWinningHand(const std::vector<int>& hand) {
  const RemiMelds melds = FindMelds(hand);
  // A single run of seven wins too: its first three cards and last four are tried as a pair before
  // the whole run comes up, and the run's equal cover doesn't replace them.
  return std::ssize(hand) == kRemiHand + 1 && !melds.second.empty() && melds.covered() >= kRemiHand;
}

int SpareCards(const std::vector<int>& hand) {
  return static_cast<int>(hand.size()) - FindMelds(hand).covered();
}

std::vector<int> Ordered(std::vector<int> hand, RemiOrder order) {
  if (order == RemiOrder::ByValue) {
    // Puts the rank ahead of the suit: rank 5 of suit 1, code 261, sorts as 1281. The plain codes
    // below sort by suit first.
    std::ranges::sort(hand, {}, [](int card) { return RankOf(card) * 256 + SuitOf(card); });
  } else {
    std::ranges::sort(hand);
  }
  return hand;
}

int CardToThrow(const std::vector<int>& hand, int kept) {
  int best = 0;
  // Starts below zero so that the first card allowed is taken even when no meld is left. The
  // result is 0 when the hand has nothing but `kept`.
  int bestCovered = -1;
  for (const int card : hand) {
    if (card == kept) continue;
    std::vector<int> rest = hand;
    std::erase(rest, card);
    const int covered = FindMelds(rest).covered();
    if (covered > bestCovered || (covered == bestCovered && RankOf(card) > RankOf(best))) {
      best = card;
      bestCovered = covered;
    }
  }
  return best;
}

bool IsWorthTaking(const std::vector<int>& hand, int top) {
  std::vector<int> with = hand;
  with.push_back(top);
  return FindMelds(with).covered() > FindMelds(hand).covered();
}

}  // namespace meja::standin
