// The sounds, synthesised from assets/sound/sounds.json. There a cue lists the sound names that
// share it, and its tracks. A track plays its `notes` (MIDI numbers, 0 a rest) one every `step`
// seconds, each dying away over `ring` seconds, at `gain`, in a `voice`: bell, pluck, wood or
// noise.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Runtime/Json.h"

namespace meja {

inline constexpr int kSampleRate = 22050;
// Mono, from -1 to 1.
using Samples = std::shared_ptr<const std::vector<float>>;

class Cues {
 public:
  Cues();

  // Null for a name that no cue has. In a loop, the last notes ring on into the start.
  Samples Find(std::string_view sound, bool isLoop);

 private:
  Json cues_;
  std::map<std::pair<std::string, bool>, Samples> rendered_;
};

}  // namespace meja
