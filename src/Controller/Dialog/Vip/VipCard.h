// What the VIP centre and the level notice both show.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// The signed-in player's photo, in the frame of any level.
void ShowVipPhoto(Node photo, int level);
// Draws what a level brings on a VipCard prefab.
void FillVipCard(Node card, int level);

}  // namespace meja
