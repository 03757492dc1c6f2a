// The computer's own sound output. The device is opened at the first sound, not at start; where
// there is none, nothing is heard.
#pragma once

#include <memory>

#include "Host/Scene/SoundManager.h"

namespace meja {

std::shared_ptr<AudioOutput> MakeSpeakers();

}  // namespace meja
