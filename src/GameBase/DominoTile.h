// A domino tile: what its code says, and how a Tile widget shows it.
#pragma once

#include <optional>

#include "Host/Scene/Node.h"

namespace meja {

struct TilePips {
  int low = 0;
  int high = 0;

  int sum() const { return low + high; }
  bool operator==(const TilePips&) const = default;
};

// A code is the low pip times 256 plus the pip sum. Nothing for a number that names no tile.
std::optional<TilePips> DecodeTile(int code);

inline constexpr int kHiddenTile = -1;

// Face down for a code that names no tile.
void ShowTile(Node tile, int code);

}  // namespace meja
