// The destinations of the gold offers, the tool bubble, the mystery chest and the store's help.
#pragma once

namespace meja {

void RegisterOffers();

}  // namespace meja
