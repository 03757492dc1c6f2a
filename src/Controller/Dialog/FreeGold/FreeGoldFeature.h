// The free-gold centre's destinations: the centre, the video offer and the play gift's delivery.
#pragma once

namespace meja {

void RegisterFreeGold();

}  // namespace meja
