// Lets the lobby's menu reach the settings.
#pragma once

namespace meja {

void RegisterSettings();

}  // namespace meja
