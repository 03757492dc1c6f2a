// Which of the four choice buttons a turn shows, and where each stands in its row. The server sends
// the choices in display order; a turn has room for three at most.
#pragma once

#include <span>
#include <vector>

#include "Host/Scene/Geometry.h"

namespace meja::game4a {

inline constexpr int kMostChoices = 3;

struct ChoiceRow {
  std::vector<int> choices;  // Values 1 to 4, in the server's order, each once.
  // Some of what the server sent has no button or no room: a value outside 1 to 4, one sent twice,
  // or one past the third.
  bool trimmed = false;
};

// The first three valid choices of `btnInfo`.
ChoiceRow ReadChoiceRow(std::span<const int> btnInfo);

// Where the button at `slot` of a row of `count` stands, from the layer's centre: a centred row
// under the middle of the table.
Vec2 ChoiceSlot(int count, int slot);

// Where every button starts before it moves out to its slot.
inline constexpr Vec2 kChoiceStart{0, -130};

}  // namespace meja::game4a
