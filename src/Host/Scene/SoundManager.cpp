/*
 * Decides what the output should be playing from the player's two switches and the music last
 * asked for. Effects are passed straight on or dropped. Every change that concerns music goes
 * through UpdateMusic, which compares the wanted music with what is playing and calls the output
 * only when they differ.
 */
#include "Host/Scene/SoundManager.h"

#include "Host/Io/KeyValueStore.h"
#include "Host/Runtime/Client.h"

namespace meja {
namespace {

constexpr std::string_view kEffectSwitch = "isPlayEffect";
constexpr std::string_view kMusicSwitch = "isPlayMusic";

// Anything but the stored text "false" counts as on.
bool LoadSwitch(std::string_view key) { return Module<KeyValueStore>().Get(key) != "false"; }

void SaveSwitch(std::string_view key, bool isOn) {
  Module<KeyValueStore>().Set(key, isOn ? "true" : "false");
}

}  // namespace

SoundManager::SoundManager()
    : isPlayEffect_(LoadSwitch(kEffectSwitch)), isPlayMusic_(LoadSwitch(kMusicSwitch)) {}

void SoundManager::SetOutput(std::shared_ptr<AudioOutput> output) {
  output_ = std::move(output);
  // A new output has played nothing yet; without this UpdateMusic would see no difference and
  // leave it silent.
  playingMusic_.clear();
  UpdateMusic();
}

void SoundManager::PlayEffect(std::string_view name) {
  if (output_ && isPlayEffect_) output_->PlayEffect(name);
}

void SoundManager::StopEffect() {
  if (output_) output_->StopEffects();
}

void SoundManager::PlayMusic(std::string_view name) {
  // Remembered even while music is off or there is no output, so it starts once both are there.
  wantedMusic_ = name;
  UpdateMusic();
}

void SoundManager::StopMusic() { PlayMusic({}); }

void SoundManager::SetPlayEffect(bool isOn) {
  isPlayEffect_ = isOn;
  SaveSwitch(kEffectSwitch, isOn);
  if (!isOn) StopEffect();
}

void SoundManager::SetPlayMusic(bool isOn) {
  isPlayMusic_ = isOn;
  SaveSwitch(kMusicSwitch, isOn);
  UpdateMusic();
}

void SoundManager::UpdateMusic() {
  const std::string music = isPlayMusic_ ? wantedMusic_ : std::string();
  // Asking again for the music that is playing does not restart it.
  if (!output_ || music == playingMusic_) return;
  playingMusic_ = music;
  if (music.empty()) {
    output_->StopMusic();
  } else {
    output_->PlayMusic(music);
  }
}

SoundManager& soundMgr() { return Module<SoundManager>(); }

}  // namespace meja
