// The dice board's destination, for the lobby's top bar and the room activity's button.
#pragma once

namespace meja {

void RegisterMonopoly();

}  // namespace meja
