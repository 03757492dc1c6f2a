// The wiggle by which an icon draws attention to its news.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// It ends upright. It replaces whatever tweens the icon has.
void ShakeIcon(Node icon);

}  // namespace meja
