// Thai is written without spaces between its words. The first Thai text that is laid out loads the
// dictionary that finds them, which takes about as long as a frame: often a player's name at a
// table, as it opens. Loading it beforehand, while the lobby waits, keeps that out of the opening.
#pragma once

namespace meja {

void LoadThaiWordBreaks();

}  // namespace meja
