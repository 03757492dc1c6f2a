// Lets seats open the gift mall, and tables start and stop their gifts.
#pragma once

namespace meja {

void RegisterGifts();

}  // namespace meja
