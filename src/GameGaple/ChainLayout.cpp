/*
 * Computes positions, directions and depths for the chain and touches no scene node.
 * FirstPlacement and FirstEnds start the chain from one tile; FollowAt then derives each further
 * tile from the end that it joins, and returns both its placement and what that end becomes. The
 * end's layout is the state that steers the next step, so the tiles must be followed in the order
 * of the lays. LayOut replays a whole list this way.
 */
#include "GameGaple/ChainLayout.h"

namespace meja::gaple {
namespace {

constexpr int kTilesInASet = 28;
constexpr double kTableHalfWidth = 200;
constexpr double kLong = 68;   // The long side of a laid tile's footprint.
constexpr double kShort = 34;  // Its short side.
constexpr int kDepthStep = 2;

bool Stands(TileDir dir) { return dir == TileDir::W || dir == TileDir::S; }

// `matched` when the tile's low half meets the end, else the other.
TileDir Either(const TilePips& tile, int value, TileDir matched, TileDir other) {
  return tile.low == value ? matched : other;
}

}  // namespace

Placement FirstPlacement(TilePips tile) {
  return {.dir = tile.low == tile.high ? TileDir::S : TileDir::A, .depth = kFirstTileDepth};
}

// One tile is both ends at once, so they share its position and depth. For 2-5 the head opens 2
// and runs left, and the tail opens 5 and runs right.
ChainEnds FirstEnds(TilePips tile) {
  const Placement first = FirstPlacement(tile);
  const ChainEnd shared{.tile = tile, .tileDir = first.dir, .depth = first.depth};
  ChainEnds ends{.head = shared, .tail = shared};
  ends.head.place = kHeadPlace;
  ends.head.value = tile.low;
  ends.head.layout = Layout::A;
  ends.tail.place = kTailPlace;
  ends.tail.value = tile.high;
  ends.tail.layout = Layout::D;
  return ends;
}

// Changes nothing of the end passed in: the caller stores `next` when the lay counts, so a place
// can be worked out for a tile that is not laid yet. Distances are half the end tile's footprint
// plus half the new one's: 68 between two lying tiles, 51 between a lying and a standing one.
Follow FollowAt(TilePips tile, const ChainEnd& end) {
  const int v = end.value;
  const bool isHead = end.place == kHeadPlace;
  const bool endStands = Stands(end.tileDir);
  const double w = endStands ? kShort : kLong;
  const double h = endStands ? kLong : kShort;
  const double x = end.pos.x;
  const double y = end.pos.y;
  const bool isDouble = tile.low == tile.high;
  const bool endIsDouble = end.tile && end.tile->low == end.tile->high;
  // A double across the row is the corner itself when it passes the edge.
  const double overhang = (kLong - h) / 2 * (isHead ? 1 : -1);

  Placement at{.place = end.place};
  Layout next = end.layout;
  int depthStep = kDepthStep;
  switch (end.layout) {
    case Layout::D:
    case Layout::A: {
      const bool right = end.layout == Layout::D;
      const double sign = right ? 1 : -1;
      depthStep = right ? kDepthStep : -kDepthStep;
      if (isDouble && !endIsDouble) {
        at.pos = {x + sign * (w + kShort) / 2, y};
        at.dir = TileDir::W;
        // Lying tiles at 51, 119 and 187 put a double at 238, past the edge. On the tail it drops
        // by 17, which levels its top with the row's, and the chain goes straight down from it.
        if (right ? at.pos.x > kTableHalfWidth : at.pos.x < -kTableHalfWidth) {
          at.pos.y += overhang;
          next = isHead ? Layout::W : Layout::S;
        }
      } else {
        at.pos = {x + sign * (w + kLong) / 2, y};
        at.dir = right ? Either(tile, v, TileDir::A, TileDir::D)
                       : Either(tile, v, TileDir::D, TileDir::A);
        // The tile that passes the edge still lies in the row; only the one after it turns. From a
        // lying first tile the tail reaches 68, 136 and 204, and 204 sets the corner.
        if (right && at.pos.x > kTableHalfWidth) next = isHead ? Layout::DtoW : Layout::DtoS;
        if (!right && at.pos.x < -kTableHalfWidth) next = isHead ? Layout::AtoW : Layout::AtoS;
      }
      break;
    }
    case Layout::W:
      at = {Either(tile, v, TileDir::S, TileDir::W), {x, y + (h + kLong) / 2}, 0, end.place};
      next = x < 0 ? Layout::WtoD : Layout::WtoA;
      depthStep = -kDepthStep;
      break;
    case Layout::S:
      at = {Either(tile, v, TileDir::W, TileDir::S), {x, y - (h + kLong) / 2}, 0, end.place};
      // Turns back towards the middle, so a column is the corner tile and this one.
      next = x < 0 ? Layout::StoD : Layout::StoA;
      break;
    case Layout::AtoW:
    case Layout::DtoW: {
      const double sign = end.layout == Layout::DtoW ? 1 : -1;
      at = {Either(tile, v, TileDir::S, TileDir::W),
            {x + sign * (w + kShort) / 2, y + (kLong - h) / 2},
            0,
            end.place};
      next = Layout::W;
      depthStep = -kDepthStep;
      break;
    }
    case Layout::AtoS:
    case Layout::DtoS: {
      const double sign = end.layout == Layout::DtoS ? 1 : -1;
      // The corner stands beside the row's last tile with their outer edges level: after a tile at
      // (204, 0) it stands at (255, -17), and both tops are at 17.
      at = {Either(tile, v, TileDir::W, TileDir::S),
            {x + sign * (w + kShort) / 2, y - (kLong - h) / 2},
            0,
            end.place};
      next = Layout::S;
      break;
    }
    case Layout::WtoD:
    case Layout::StoD: {
      const double rise = end.layout == Layout::WtoD ? 1 : -1;
      at = {Either(tile, v, TileDir::A, TileDir::D),
            {x + (w + kLong) / 2, y + rise * (h - kShort) / 2},
            0,
            end.place};
      next = Layout::D;
      break;
    }
    case Layout::WtoA:
    case Layout::StoA: {
      const double rise = end.layout == Layout::WtoA ? 1 : -1;
      at = {Either(tile, v, TileDir::D, TileDir::A),
            {x - (w + kLong) / 2, y + rise * (h - kShort) / 2},
            0,
            end.place};
      next = Layout::A;
      depthStep = -kDepthStep;
      break;
    }
  }
  // Depth falls by 2 to the left or upward and rises by 2 to the right or downward. The zeros in
  // the placements above are overwritten here.
  at.depth = end.depth + depthStep;
  ChainEnd after = end;
  // The half that did not match is open now: 2-5 laid on a 5 leaves 2. A double leaves its own
  // value.
  after.value = v == tile.low ? tile.high : tile.low;
  after.tile = tile;
  after.tileDir = at.dir;
  after.layout = next;
  after.pos = at.pos;
  after.depth = at.depth;
  return {at, after};
}

LaidOut LayOut(const std::vector<ChainLay>& lays) {
  LaidOut chain;
  for (const ChainLay& lay : lays) {
    if (std::ssize(chain.tiles) == kTilesInASet) break;
    const std::optional<TilePips> tile = DecodeTile(lay.code);
    if (!tile) continue;
    const bool atAnEnd = IsEndPlace(lay.place);
    if (!atAnEnd && !chain.ends.IsEmpty()) continue;
    if (chain.ends.IsEmpty()) {
      chain.tiles.push_back(FirstPlacement(*tile));
      chain.ends = FirstEnds(*tile);
      continue;
    }
    ChainEnd& end = chain.ends.At(lay.place);
    const Follow follow = FollowAt(*tile, end);
    chain.tiles.push_back(follow.placement);
    // Writes through the reference into chain.ends, so the next lay at this place joins this tile.
    end = follow.next;
  }
  return chain;
}

// With the head at 102 and the tail at 0 the table object moves to -51.
double CentredY(const ChainEnds& ends) { return -(ends.head.pos.y + ends.tail.pos.y) / 2; }

}  // namespace meja::gaple
