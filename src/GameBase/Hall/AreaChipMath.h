// How the hall kit turns amounts into chips: the room's chip values, the fixed units, the sprite of
// a chip, and the splits. Pure, so the legs' bookkeeping can be checked without a table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "GameBase/Hall/AreaBetRules.h"

namespace meja {

// No more chips than the pool holds lie on a hall's table; beyond them the picture stops growing
// and only the totals tell the money.
inline constexpr std::size_t kMostHallChips = 10'000;
// A split by the room's bet values draws no more chips than this for one amount: a pile of them
// tells the money as well as ten thousand would, and the totals show it exactly.
inline constexpr std::size_t kMostChipsOfASplit = 100;
// Below the smallest unit an amount draws no chip.
inline constexpr int64_t kSmallestChipUnit = 50;

// The room's chip values, smallest first. A value of 0 or less is no chip: it is greyed, never
// selected and takes no part in a split.
struct BetList {
  std::array<int64_t, kMostChipValues> values{};
  int count = kMostChipValues;

  // Position 1 to count; 0 beyond.
  int64_t At(int position) const;
  // The first `count` of the scale; positions that a short scale leaves out become 0.
  void Set(std::span<const int64_t> scale);
  // The smallest positive value, 0 when there is none.
  int64_t Smallest() const;
};

// The 1-2-5 series from 50 to 1,000,000,000.
std::span<const int64_t> HallChipUnits();

// 1 to 6: a bet value's own sprite, chip_5 above position 4, chip_6 above position 5, else chip_1.
int HallChipLook(int64_t amount, const BetList& bets);

// 1 to count: the face of the first bet value that equals the amount, else 1.
int BetValueLook(int64_t amount, const BetList& bets);

// The amount in the room's bet values, largest position first, at most `most` chips. What is left
// below the smallest value is not drawn.
std::vector<int64_t> GreedyChips(int64_t amount, const BetList& bets, std::size_t most);

// A bet of the players without a seat: the largest unit within it and one chip for the rest.
std::vector<int64_t> TwoChips(int64_t total);

// An area's chips at a table sync, largest first: from position 5 down, ten of a position's value
// count as one chip (the smallest position counts alone). At most `most` chips.
std::vector<int64_t> SyncChips(int64_t amount, const BetList& bets, std::size_t most);

// The amount in units, largest first, at most `most` chips. The rest below 50 is not drawn.
std::vector<int64_t> UnitChips(int64_t amount, std::size_t most);

// The chip that a player with this money starts with: 0 for none, else its position.
int DefaultChip(int64_t money, const BetList& bets, int64_t factor);

// Where a chip is bound in the result legs.
enum class ChipFlag { ToTable, ToBanker, ToArea, ToPlayer };

// What the legs know of a chip. Area 0 is none (a chip that went to the banker).
struct LegChip {
  int64_t value = 0;
  ChipFlag flag = ChipFlag::ToTable;
  int areaId = 0;
};

// What one claim of a leg takes: chips that stay on the area, chips that come back from the banker,
// and the new chips to make.
struct Claim {
  std::vector<std::size_t> kept;
  std::vector<std::size_t> fromBanker;
  std::vector<int64_t> made;
};

// Lays `total` on the area for a leg: the area's own chips first, then the banker's, then new
// chips, in units or, given `values`, in the room's bet values; every chip taken gets the flag
// (and the area). No more chips in all than `most`.
Claim ClaimChips(std::vector<LegChip>& chips, int64_t total, ChipFlag flag, int areaId,
                 std::size_t most, const BetList* values = nullptr);

}  // namespace meja
