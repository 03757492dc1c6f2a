// For testing the host and the kit on a prefab written in the test itself.
#pragma once

#include <string_view>

#include "Host/Scene/Node.h"

namespace meja {

// Shows a stage-sized view with the given QML as its children. QtQuick and Kit are imported.
Node ShowInline(std::string_view children);

}  // namespace meja
