// The double-six dominoes that QiuQiu and Gaple play with. A tile travels as its code: the low pip
// times 256 plus the pip sum, so 0 is the double blank.
#pragma once

#include <vector>

namespace meja::standin {

inline constexpr int kMostPips = 6;

// The code of the tile with these pips, the lower first.
constexpr int Tile(int low, int high) { return low * 256 + low + high; }
constexpr int Pips(int tile) { return tile % 256; }
constexpr int LowPips(int tile) { return tile / 256; }
constexpr int HighPips(int tile) { return Pips(tile) - LowPips(tile); }
constexpr bool IsTwin(int tile) { return LowPips(tile) == HighPips(tile); }
constexpr bool HasPips(int tile, int pips) {
  return LowPips(tile) == pips || HighPips(tile) == pips;
}

// The 28 tiles, from the double blank to the double six.
std::vector<int> AllTiles();

}  // namespace meja::standin
