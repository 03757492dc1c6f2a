// Lets the lobby, game entry, the login chain and the tables reach the tournament screens.
#pragma once

namespace meja {

void RegisterTournaments();

}  // namespace meja
