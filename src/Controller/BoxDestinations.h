// Lets the layers below the controllers reach the alert and the busy overlay.
#pragma once

namespace meja {

void RegisterBoxes();

}  // namespace meja
