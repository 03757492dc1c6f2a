// Which chips make up an amount, and where pots and the chips in them stand.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Host/Scene/Geometry.h"

namespace meja {

// 1, 2, 5, 10 ... up to 10 billion, then 50 billion.
std::span<const int64_t> StandardChipUnits();

// The whole 1-2-5 series from 1 to 50 billion.
std::span<const int64_t> CompleteChipUnits();

// No real amount needs more chips than this; the rest of an absurd one is not drawn.
inline constexpr std::size_t kMostChipsForAnAmount = 60;

// The values of the chips, largest first. The units are ascending.
std::vector<int64_t> BreakIntoChips(int64_t amount, std::span<const int64_t> units);

// From 1 to 6: by the first digit, and by the shape.
int ChipLook(int64_t value, bool isSquare);

inline constexpr std::size_t kMostPots = 8;

// The offset from the table's centre of one of so many pots. Those beyond kMostPots have none.
Vec2 PotPlace(std::size_t pot, std::size_t potCount);

struct StackedChip {
  Vec2 offset;  // From the pot's place.
  double tilt = 0;
};

// Where each chip of a pot lies, given which of them are square.
std::vector<StackedChip> StackChips(const std::vector<bool>& isSquare);

// Where a chip comes to lie among those on the table, so that no chip's amount lies half under
// another's: of the candidate points, the one farthest from them; or, once every candidate is
// nearer to one of them than a chip's width, on top of the chip nearest to that point.
Vec2 SpotAmong(std::span<const Vec2> lying, std::span<const Vec2> candidates, double width);

}  // namespace meja
