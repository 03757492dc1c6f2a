/*
 * Keeps a list of playing sounds, oldest first, each with its own position. Fill adds them up
 * sample by sample, moves them on, and drops those that have ended.
 */
#include "Host/Scene/Sound/Mixer.h"

#include <algorithm>

namespace meja {

void Mixer::Play(Samples samples, bool isLoop) {
  constexpr std::size_t kMostAtOnce = 8;
  // Compares the buffers, not names, so different sounds that share a cue also count as repeats.
  const auto isRepeat = [&](const Playing& p) { return p.samples == samples && p.position == 0; };
  if (!samples || samples->empty() || std::ranges::any_of(playing_, isRepeat)) return;
  if (playing_.size() == kMostAtOnce) playing_.erase(playing_.begin());
  playing_.push_back({std::move(samples), isLoop});
}

void Mixer::Fill(std::span<int16_t> out) {
  for (int16_t& sample : out) {
    float sum = 0;
    for (Playing& sound : playing_) {
      if (!sound.IsOver()) sum += (*sound.samples)[sound.position++ % sound.samples->size()];
    }
    // Clamped because several loud sounds can add up to more than 1, which would not fit the
    // integer.
    sample = static_cast<int16_t>(std::clamp(sum, -1.0f, 1.0f) * INT16_MAX);
  }
  std::erase_if(playing_, [](const Playing& sound) { return sound.IsOver(); });
}

}  // namespace meja
