// The lottery's screens and the steps between them.
#pragma once

namespace meja {

void RegisterLottery();

}  // namespace meja
