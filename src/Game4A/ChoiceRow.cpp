/*
 * Reduces the server's list of choices to a row of at most three different buttons, and gives each
 * button its place by the row's length.
 */
#include "Game4A/ChoiceRow.h"

#include <algorithm>
#include <array>

#include "Net/Proto/RoomServer4A.pb.h"

namespace meja::game4a {
namespace {

// The x of each slot, by the row's length.
constexpr std::array<std::array<double, kMostChoices>, kMostChoices> kSlotX = {{
    {0, 0, 0},
    {-80, 80, 0},
    {-150, 0, 150},
}};

}  // namespace

ChoiceRow ReadChoiceRow(std::span<const int> btnInfo) {
  ChoiceRow row;
  for (const int choice : btnInfo) {
    const bool valid = choice >= OPERA_TYPE_VS && choice <= OPERA_TYPE_CALL &&
                       std::ranges::find(row.choices, choice) == row.choices.end();
    // From 2, 2, 7, 1, 3, 4 the row becomes 2, 1, 3. The second 2, the 7 and the 4, which finds
    // the row full, each set trimmed.
    if (!valid || std::ssize(row.choices) == kMostChoices) {
      row.trimmed = true;
      continue;
    }
    row.choices.push_back(choice);
  }
  return row;
}

Vec2 ChoiceSlot(int count, int slot) {
  // The check keeps the table lookup in range and off the padding zeros: slot 1 of 2 stands at x
  // 80, while slot 2 of 2 falls back to kChoiceStart.
  if (count < 1 || count > kMostChoices || slot < 0 || slot >= count) return kChoiceStart;
  return {kSlotX[count - 1][slot], kChoiceStart.y};
}

}  // namespace meja::game4a
