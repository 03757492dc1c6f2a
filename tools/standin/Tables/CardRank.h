// What every card game of the stand-in counts the same: the ace ranks 14, above the king.
#pragma once

namespace meja::standin {

inline constexpr int kAce = 14;

}  // namespace meja::standin
