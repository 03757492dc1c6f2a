// What the first text of a kind costs, paid beforehand while the lobby waits for a tap: else a
// table or a dialog pays it as it opens. Thai is written without spaces between its words, and the
// first Thai text loads the dictionary that finds them; each size and weight of the labels' font
// asks the system's font list for its settings once, and for the fallback of Thai.
#pragma once

#include "Host/Runtime/Task.h"

namespace meja {

// A size a frame, so that no frame of the lobby waits long.
Task WarmUpText();

}  // namespace meja
