#include "GameBase/DominoTile.h"

namespace meja {

std::optional<TilePips> DecodeTile(int code) {
  constexpr int kLowPipFactor = 256;
  constexpr int kMostPips = 6;
  const int low = code / kLowPipFactor;
  const int high = code % kLowPipFactor - low;
  if (code < 0 || low > high || high > kMostPips) return {};
  return TilePips{low, high};
}

void ShowTile(Node tile, int code) {
  const std::optional<TilePips> pips = DecodeTile(code);
  tile.Set("faceUp", pips.has_value());
  if (!pips) return;
  tile.Set("first", pips->low);
  tile.Set("second", pips->high);
}

}  // namespace meja
