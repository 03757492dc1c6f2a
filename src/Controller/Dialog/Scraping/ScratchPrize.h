// What a scratch card can win, by the server's reward code, and what each prize changes: the
// player's record, the pieces held, and what the player is shown.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "Host/Runtime/Json.h"
#include "Http/Data/RewardItems.h"

namespace meja::scratch {

inline constexpr int kNothing = 8;
inline constexpr int kGold = 1;

// The five colours of pieces, as the pieces object names them, and their slots on the card.
struct PieceColour {
  std::string_view key;
  std::string_view slot;
  int code;  // The reward code of a piece of this colour.
};
inline constexpr std::array<PieceColour, 5> kColours{{
    {"yellow_puzzle", "DebrisYellow", 10},
    {"red_puzzle", "DebrisRed", 11},
    {"blue_puzzle", "DebrisBlue", 12},
    {"green_puzzle", "DebrisGreen", 13},
    {"purple_puzzle", "DebrisPurple", 14},
}};
// The colour of a piece prize; none for any other code.
const PieceColour* ColourOf(int code);

// The pieces held, by piece id.
class PieceCounts {
 public:
  // Each record of the pieces object (or of a list that holds one such object) sets the count of
  // its "id" to its "amount".
  void Record(const Json& puzzles);
  void Set(int64_t pieceId, int64_t amount);
  int64_t Count(int64_t pieceId) const;
  // One piece of each colour is held: every recorded count is above zero.
  bool IsComplete() const;
  void Clear() { counts_.clear(); }

 private:
  std::map<int64_t, int64_t> counts_;
};

// The pieces object itself, where the answer gives a list of one.
const Json& PiecesObject(const Json& puzzles);

struct AppliedPrize {
  enum class Show { Nothing, Popup, Flight };
  Show show = Show::Nothing;
  RewardItems popup = {};               // For Popup.
  const PieceColour* colour = nullptr;  // For Flight.
};

// Applies a prize record ("type", "id", "amount", "num", "icon", "name") to the player record and
// the counts, and publishes the player update, whatever the code.
AppliedPrize ApplyPrize(const Json& prize, PieceCounts& counts);

}  // namespace meja::scratch
