// How the lottery records lay out their rows: the order of the drawn entries, the look of a
// row's prize button, and the lines of an unfolded code list.
#pragma once

#include <string>
#include <vector>

#include "Host/Runtime/Json.h"

namespace meja::lottery {

// A drawn entry's `sts`.
inline constexpr int kNotWon = 0;
inline constexpr int kUnclaimed = 1;
inline constexpr int kClaimed = 2;

// The prize kinds of a drawn entry, by how they are claimed.
inline constexpr int kClaimAtOnce = 1;
inline constexpr int kNoClaim = 2;
inline constexpr int kClaimByPhone = 3;
inline constexpr int kClaimByAddress = 4;

// Unclaimed wins first, the later of them in the answer first; then the others in their order.
std::vector<Json> OrderDrawnEntries(const std::vector<Json>& list);

// The prize button of a drawn entry.
struct AwardLook {
  std::string label;  // Markup, translated.
  bool enabled = false;
  bool highlight = false;
  std::string look;  // Of the button.
};
AwardLook AwardLookOf(int sts);

// The number of lines of 4 that `count` codes fill.
int CodeLines(int count);

// A player's code, marked when it is one of the winning codes.
std::string CodeText(const Json& code, const std::vector<Json>& winning);

}  // namespace meja::lottery
