// The frame that a VIP's photo wears, wherever it is shown.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::VipCtrl {

// Level 0 hides the frame; the top level also glows.
void SetVipFrame(Node photo, int level);

}  // namespace meja::VipCtrl
