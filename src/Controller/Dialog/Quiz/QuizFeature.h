// Registers sports guessing with the lobby's top bar and the marquee.
#pragma once

namespace meja {

void RegisterQuiz();

}  // namespace meja
