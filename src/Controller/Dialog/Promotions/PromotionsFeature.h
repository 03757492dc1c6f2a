// The destinations of the noble gift pack, the card-flip lottery and the recharge rebate.
#pragma once

namespace meja {

void RegisterPromotions();

}  // namespace meja
