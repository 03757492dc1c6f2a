/*
 * Renders sounds from notes into sample buffers. Find looks for the first cue that lists the
 * sound, and Render mixes its tracks, taking each note from RenderNote as a Tone or as Noise. A
 * buffer is made on first use and kept by cue name and loop flag, so sounds that share a cue also
 * share the buffer.
 */
#include "Host/Scene/Sound/Cues.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include "Host/Scene/Assets.h"

namespace meja {
namespace {

// About 66 samples, over which RenderNote raises the level from 0.
constexpr double kAttackSamples = 0.003 * kSampleRate;  // A sudden start would click.
constexpr double kLevelAtEnd = 0.002;

struct Partial {
  double pitch;  // As a multiple of the note's.
  double level;
  double life;  // As a share of the note's.
};
struct Voice {
  std::string_view name;
  Partial partials[3];
};
constexpr Voice kVoices[] = {{"bell", {{1, 0.75, 1}, {2, 0.17, 0.6}, {4.2, 0.08, 0.25}}},
                             {"pluck", {{1, 0.6, 1}, {2, 0.28, 0.7}, {3, 0.12, 0.45}}},
                             {"wood", {{1, 0.6, 1}, {2.76, 0.28, 0.5}, {5.4, 0.12, 0.3}}}};

std::size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

// Twelve notes double the frequency: 69 is 440 Hz and 81 is 880 Hz.
double RadiansPerSample(int note) {
  constexpr int kConcertA = 69;
  return 2 * std::numbers::pi * 440 * std::exp2((note - kConcertA) / 12.0) / kSampleRate;
}

// The factor which, applied `samples` times, brings a level of 1 down to kLevelAtEnd.
double DecayPerSample(double samples) { return std::pow(kLevelAtEnd, 1 / samples); }

// Each partial is a shrinking, turning phasor, which is far cheaper than a sine for every sample.
std::vector<float> Tone(const Voice& voice, int note, std::size_t length) {
  std::vector<float> tone(length);
  for (const Partial& partial : voice.partials) {
    const double turn = RadiansPerSample(note) * partial.pitch;
    // Half a turn per sample is the highest frequency the rate can carry, 11025 Hz. A partial
    // above it would be heard as a false lower tone, so it is left out.
    if (turn >= std::numbers::pi) continue;
    const std::complex<double> step = std::polar(DecayPerSample(length * partial.life), turn);
    std::complex<double> phasor = partial.level;
    // The imaginary part is the sine, which starts near 0.
    for (float& sample : tone) sample += (phasor *= step).imag();
  }
  return tone;
}

// The note sets how bright the noise is.
std::vector<float> Noise(int note, std::size_t length) {
  // Seeded with the note, so the same note gives the same noise at every rendering.
  std::minstd_rand random(note);
  std::uniform_real_distribution<double> white(-1, 1);
  // The share of the way to each new random value that the filter moves: about 0.12 for note 69,
  // and nearer 1 for higher notes, which lets more of the hiss through.
  const double brightness = 1 - std::exp(-RadiansPerSample(note));
  const double decay = DecayPerSample(length);
  std::vector<float> noise(length);
  double filtered = 0;
  double level = 1;
  for (float& sample : noise) {
    filtered += brightness * (white(random) - filtered);
    sample = filtered * (level *= decay);
  }
  return noise;
}

std::vector<float> RenderNote(const Json& track, int note) {
  const std::size_t length = SampleCount(track["ring"].Number());
  const auto voice = std::ranges::find(kVoices, track["voice"].Text(), &Voice::name);
  // Any name missing from kVoices is rendered as noise.
  auto samples = voice == std::end(kVoices) ? Noise(note, length) : Tone(*voice, note, length);
  const double gain = track["gain"].Number();
  for (std::size_t i = 0; i < length; ++i) samples[i] *= gain * std::min(1.0, i / kAttackSamples);
  return samples;
}

std::vector<float> Render(const Json& tracks, bool isLoop) {
  double seconds = 0;
  for (const Json& track : tracks.Items()) {
    const double played = track["notes"].Items().size() * track["step"].Number();
    // A loop is as long as its beats alone, so that it repeats in time. Eight notes with a step of
    // 0.5 and a ring of 2 make 4 seconds as a loop and 6 otherwise.
    seconds = std::max(seconds, played + (isLoop ? 0 : track["ring"].Number()));
  }
  std::vector<float> mix(SampleCount(seconds));
  for (const Json& track : tracks.Items()) {
    // The rest is entered beforehand as an empty note: it adds no samples but still takes up its
    // beat. Other notes are rendered once per track, however often they recur.
    std::map<int, std::vector<float>> notes{{0, {}}};
    int beat = 0;
    for (const Json& number : track["notes"].Items()) {
      const auto [note, isNew] = notes.try_emplace(number.Int());
      if (isNew) note->second = RenderNote(track, note->first);
      // Worked out from the beat number and not by adding up rounded steps, so the rounding does
      // not build up over a long track.
      std::size_t at = SampleCount(beat++ * track["step"].Number());
      // The wrap carries the ring of a loop's last notes into its start.
      for (const float sample : note->second) mix[at++ % mix.size()] += sample;
    }
  }
  return mix;
}

}  // namespace

Cues::Cues() : cues_(Json::Parse(ReadAsset("sound/sounds.json"))) {}

Samples Cues::Find(std::string_view sound, bool isLoop) {
  const Json wanted = sound;
  for (const auto& [name, cue] : cues_.Members()) {
    if (std::ranges::count(cue["sounds"].Items(), wanted) == 0) continue;
    Samples& samples = rendered_[{name, isLoop}];
    if (!samples) samples = std::make_shared<std::vector<float>>(Render(cue["tracks"], isLoop));
    return samples;
  }
  return nullptr;
}

}  // namespace meja
