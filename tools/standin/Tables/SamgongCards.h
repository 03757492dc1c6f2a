// The stand-in's rules for a Samgong hand: what it is worth, and how it fares against the house.
//
// A card counts its rank, a jack, queen or king ten, an ace one; one ace of the hand counts eleven
// where that keeps the hand within thirty. Above thirty the hand is bust. Of the special hands,
// strongest first: a pure samgong (three jacks, queens or kings of one suit), a samgong (three of
// them in any suits), a tris (three cards of one rank), a murni (thirty points of more cards than
// that) and a small murni (five cards or more within thirty). Any other hand scores by its points.
#pragma once

#include <cstdint>
#include <vector>

#include "standin/Tables/RemiCards.h"

namespace meja::standin {

inline constexpr int kSamgongFirstCards = 3;  // Dealt to every hand; draws add one at a time.
inline constexpr int kSamgongMostCards = 7;
inline constexpr int kSamgongMostPoints = 30;

// `type` is the table's card type, `points` the hand's points (those of a bust hand too).
struct SamgongHand {
  int type = 0;
  int points = 0;
};

int SamgongCardPoints(int card, bool aceHigh);
SamgongHand JudgeSamgong(const std::vector<int>& cards);
// What a hand is paid when it wins, in bets; a bust hand wins only against another, for one bet.
int SamgongWinMultiple(int type);
// Whether the hand may take another card: fewer than seven, and below thirty points.
bool SamgongCanDraw(const std::vector<int>& cards);

// A player's hand against the house's: above 0 the player wins, below 0 the house, 0 a tie. A bust
// player loses whatever the house holds; else a bust house loses. Otherwise the stronger kind of
// hand wins, and of two hands that score by points the higher points; equal ones tie.
int CompareWithHouse(const SamgongHand& player, const SamgongHand& house);

// What the player's bet comes to: above 0 won from the house, below 0 lost to it.
int64_t SamgongResult(const SamgongHand& player, const SamgongHand& house, int64_t bet);

}  // namespace meja::standin
