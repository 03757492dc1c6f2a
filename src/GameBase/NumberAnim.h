// A label that counts from one amount to another, drawn in full as it goes: a last win, a pool.
#pragma once

#include <cstdint>

#include "Host/Scene/Node.h"

namespace meja {

// The label shows `from` at once and `to` at the end.
Tween PlayNumberAnim(Scope& scope, Node label, int64_t from, int64_t to, double seconds);

}  // namespace meja
