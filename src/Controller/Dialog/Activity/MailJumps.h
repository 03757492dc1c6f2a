// Where a mail's go button leads: the jump table, by the mail's `jump_id`, each row reading what it
// needs of the mail's `jump_args`.
#pragma once

#include "Host/Runtime/Json.h"

namespace meja::mail {

inline constexpr int kFirstJump = 1;
inline constexpr int kLastJump = 12;

// Whether the table has the row and its screen is here to open.
bool CanJump(int jumpId);
// Opens the row's screen; false, and nothing happens, for a row that the table lacks. A missing or
// mistyped argument counts as absent, and the screen's default stands in for it.
bool Jump(int jumpId, const Json& args);

}  // namespace meja::mail
