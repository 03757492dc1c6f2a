// What a window system does to the client's window, for the tests of the shell.
#pragma once

namespace meja {

void StrikeEscape();
void SetMinimised(bool isMinimised);

}  // namespace meja
