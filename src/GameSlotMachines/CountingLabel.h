// An amount label that counts to a new amount over a time, as the slot room's jackpots and its big
// win do.
#pragma once

#include <cstdint>

#include "Host/Scene/Node.h"

namespace meja::slot {

// Counts from the amount that the label shows. Clearing `counting` stops the count where it is;
// a new count on the same scope replaces the one before.
void CountLabel(Scope& counting, Node label, int64_t to, double seconds);
void CountLabel(Scope& counting, Node label, int64_t from, int64_t to, double seconds);
// The amount that a label shows, its separators left out; 0 when it shows none.
int64_t ShownAmount(Node label);

}  // namespace meja::slot
