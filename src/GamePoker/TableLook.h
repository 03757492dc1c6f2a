// What follows from a room's values: the skin, the places in use, the pots' places and the colours
// of the chips.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Host/Scene/Geometry.h"
#include "Host/Scene/ResourceManager.h"
#include "Http/Data/RoomValues.h"

namespace meja::poker {

struct Skin {
  bool operator==(const Skin&) const = default;

  std::string_view scene;
  std::string_view cardBack;
  TextKey levelName;  // Empty for a level that has none.
};

Skin SkinOf(const RoomValues& room);

// Those of the nine places that get no seat. A table has at least two seats and at most nine.
std::span<const int> IdlePlaces(int seatCount);

inline constexpr int kMostPonds = 8;

// Of one of so many pots, counted from 0, from the centre of the pots' layer.
Vec2 PondPlace(int pond, int pondCount);

// "chip_1" to "chip_5", by the amount's size in big blinds.
std::string ChipSprite(int64_t amount, int64_t bigBlind);

}  // namespace meja::poker
