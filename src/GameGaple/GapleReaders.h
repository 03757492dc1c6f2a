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

// The end types of a game's result; 0 for one that the client does not know.
enum class EndType { Unknown = 0, Single = 1, Double = 2, Triple = 3, Quartet = 4, DeadEnd = 5 };
EndType ReadEndType(const GameOverPushMsg& result);

// Whether the player won, by the result's own list.
bool IsOwnWin(const GameOverPushMsg& result);

}  // namespace meja::gaple
