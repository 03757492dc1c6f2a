// The Gaple messages read once into what the table's controls take. Whatever the server sends is
// checked here before it indexes anything.
#pragma once

#include <optional>
#include <vector>

#include "GameBase/TableControl.h"
#include "Net/Proto/RoomServerGaple.pb.h"

namespace meja::gaple {

// The pip values that the card counter counts, 0 to 7.
inline constexpr int kCounterPips = 8;

// A turn: whose it is, for how long, and for the player what he may do.
struct GapleTurn {
  int seatId = kNoSeat;
  double seconds = 0;
  bool offersPass = false;
  std::vector<int> playable;  // Tile codes.

  static GapleTurn From(const OperaInfo& turn);
};

// One count of the card counter: the tiles with this pip that the player has not seen.
struct PipCount {
  int pip = 0;  // 0 to 7.
  int count = 0;
};

// Leaves out the pips that have no place on the counter.
std::vector<PipCount> ReadPipCounts(const google::protobuf::RepeatedPtrField<NoteCard>& counts);

}  // namespace meja::gaple
