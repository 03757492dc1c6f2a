// What the two banker halls deal and how their hands compare: the hall's record of differences.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Common/GameType.h"

namespace meja::standin {

struct HallHand {
  std::vector<int> pieces;  // In the order shown.
  int type = 0;             // The `poker_type`: from 11 a special hand, else its points.
  int64_t strength = 0;     // The stronger hand wins; equal ones draw where the hall allows it.
  int multiple = 1;         // What a win with it pays, in bets.
};

struct HallRules {
  GameType game;
  int piecesEach;
  std::vector<int> (*deck)();
  HallHand (*rank)(std::vector<int> pieces);
  // The pool's share for a special hand, in percent; 0 for an ordinary one.
  int (*poolShare)(int type);
  std::span<const int> poolShares;  // As the pool's page lists them.
  bool draws;                       // Equal hands draw; else the banker takes them.
  bool losersPayIn;                 // A loser pays the banker's multiple, not the bet alone.
  int mostMultiple;
};

// `poker_type` of a Samgong hand beyond its points.
enum SamgongType { kSakong = 11, kThreeTens, kThreeJacks, kThreeQueens, kThreeKings, kThreeAces };

HallHand RankQiuQiuHall(std::vector<int> tiles);
HallHand RankSamgong(std::vector<int> cards);

const HallRules& QiuQiuHallRules();
const HallRules& SamgongHallRules();

}  // namespace meja::standin
