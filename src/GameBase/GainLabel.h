// The "+12,000" that rises from a winner's hand (prefab GainLabel).
#pragma once

#include <cstdint>

#include "Host/Scene/Node.h"

namespace meja {

void ShowGain(Scope& scope, Node label, int64_t amount);

}  // namespace meja
