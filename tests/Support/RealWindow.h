// What a window system does to the client's window, for the tests of the shell.
#pragma once

namespace meja {

void StrikeEscape();
void SetMinimised(bool isMinimised);
// As the close button of the frame does. Whether the window agreed to close; then it is gone.
bool RequestClose();

}  // namespace meja
