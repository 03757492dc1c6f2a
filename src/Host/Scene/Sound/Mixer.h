// Adds up the sounds that are playing into one stream.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Host/Scene/Sound/Cues.h"

namespace meja {

class Mixer {
 public:
  // A sound started again before any of it was heard plays once, so a hundred chips are no louder
  // than one. With too many at once, the oldest ends.
  void Play(Samples samples, bool isLoop);
  void Stop() { playing_.clear(); }
  bool IsIdle() const { return playing_.empty(); }

  // Writes the next stretch of the stream.
  void Fill(std::span<int16_t> out);

 private:
  struct Playing {
    Samples samples;
    bool isLoop;
    std::size_t position = 0;

    bool IsOver() const { return !isLoop && position >= samples->size(); }
  };

  std::vector<Playing> playing_;
};

}  // namespace meja
