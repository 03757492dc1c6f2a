// Music and sound effects by name, behind the player's two switches, which last across runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace meja {

// Where sounds go. Names are those of assets/sound/sounds.json.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void PlayEffect(std::string_view name) = 0;
  virtual void StopEffects() = 0;
  // Loops until it is stopped or replaced.
  virtual void PlayMusic(std::string_view name) = 0;
  virtual void StopMusic() = 0;
};

class SoundManager {
 public:
  SoundManager();

  // Without an output the game is silent.
  void SetOutput(std::shared_ptr<AudioOutput> output);

  void PlayEffect(std::string_view name);
  // Stops every effect.
  void StopEffect();
  // The piece that is already playing plays on. While music is off, it waits for the switch.
  void PlayMusic(std::string_view name);
  void StopMusic();

  bool isPlayEffect() const { return isPlayEffect_; }
  bool isPlayMusic() const { return isPlayMusic_; }
  void SetPlayEffect(bool isOn);
  void SetPlayMusic(bool isOn);

 private:
  void UpdateMusic();

  std::shared_ptr<AudioOutput> output_;
  bool isPlayEffect_;
  bool isPlayMusic_;
  std::string wantedMusic_;
  std::string playingMusic_;
};

SoundManager& soundMgr();

}  // namespace meja
