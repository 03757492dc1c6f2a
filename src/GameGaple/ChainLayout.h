// Where the tiles of the Gaple chain lie. The first tile lies at the centre; the head grows to the
// left and the tail to the right, and each end winds back across the table when it passes the edge
// (the head upward, the tail downward), so that the chain snakes over the table. Doubles lie across
// a row. The server decides which tiles may be laid; this only places them.
#pragma once

#include <optional>
#include <vector>

#include "GameBase/DominoTile.h"
#include "Host/Scene/Geometry.h"

namespace meja::gaple {

inline constexpr int kHeadPlace = 1;
inline constexpr int kTailPlace = 2;
inline constexpr int kFirstTileDepth = 100;

constexpr bool IsEndPlace(int place) { return place == kHeadPlace || place == kTailPlace; }

// How the next tile at an end goes on: straight on, or a corner named by the direction that the
// end leaves and the one that it turns to (AtoW: a row running left turns up).
enum class Layout { W = 1, S, A, D, AtoW, WtoD, DtoW, WtoA, DtoS, StoA, AtoS, StoD };

// Where one tile lies on the chain, in the frame of the table object.
struct Placement {
  TileDir dir = TileDir::None;
  Vec2 pos;
  int depth = 0;
  int place = kHeadPlace;

  bool operator==(const Placement&) const = default;
};

// One open end of the chain.
struct ChainEnd {
  int place = kHeadPlace;
  int value = 0;                 // The open pip count.
  std::optional<TilePips> tile;  // The end tile; none on an empty chain.
  TileDir tileDir = TileDir::None;
  Layout layout = Layout::A;
  Vec2 pos;
  int depth = 0;

  bool operator==(const ChainEnd&) const = default;
};

// A tile laid at an end, and what the end becomes once the lay is confirmed.
struct Follow {
  Placement placement;
  ChainEnd next;
};

struct ChainEnds {
  ChainEnd head{.place = kHeadPlace};
  ChainEnd tail{.place = kTailPlace};

  bool IsEmpty() const { return !head.tile; }
  ChainEnd& At(int place) { return place == kHeadPlace ? head : tail; }
  const ChainEnd& At(int place) const { return place == kHeadPlace ? head : tail; }
  bool operator==(const ChainEnds&) const = default;
};

// The first tile: lying along the middle row, or standing when it is a double. Both ends start
// from it.
Placement FirstPlacement(TilePips tile);
ChainEnds FirstEnds(TilePips tile);

// The tile at an end that has a tile. A tile whose halves both miss the open value is laid as
// though its high half matched: the server has the last word on what fits.
Follow FollowAt(TilePips tile, const ChainEnd& end);

// Whether a tile fits an end.
inline bool Fits(TilePips tile, const ChainEnd& end) {
  return end.tile && (tile.low == end.value || tile.high == end.value);
}

// A lay as the server lists it: the tile, and the place (1 head, 2 tail, any other value the
// first tile).
struct ChainLay {
  int code = 0;
  int place = 0;
};

struct LaidOut {
  std::vector<Placement> tiles;  // In the order of the lays.
  ChainEnds ends;
};

// The whole chain from its lays in the order that they were made. A lay at an end of an empty chain
// becomes the first tile, and a second first tile is left out, as are a lay that names no tile and
// anything beyond a whole set.
LaidOut LayOut(const std::vector<ChainLay>& lays);

// The table object's height that brings the midpoint between the two ends to the centre line.
double CentredY(const ChainEnds& ends);

}  // namespace meja::gaple
