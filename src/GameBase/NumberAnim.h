// A label that counts from one amount to another, drawn in full as it goes: a last win, a pool.
#pragma once

#include <cstdint>

#include "Host/Scene/Node.h"

namespace meja {

// The label shows `from` at once and `to` at the end.
Tween PlayNumberAnim(Scope& scope, Node label, int64_t from, int64_t to, double seconds);
// The amount that a label shows, its separators left out; 0 when it shows none. A count that goes
// on from where the label stands starts here.
int64_t ShownAmount(Node label);

}  // namespace meja
