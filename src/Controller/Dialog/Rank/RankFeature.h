// The wealth rank's destination.
#pragma once

namespace meja {

void RegisterRank();

}  // namespace meja
