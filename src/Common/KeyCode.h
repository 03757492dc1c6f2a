// The keys that the game handles.
#pragma once

namespace meja::KeyCode {

inline constexpr int Escape = 27;  // The back key.

}  // namespace meja::KeyCode
