// Listens in place of the speakers: `auto heard = HeardSounds::Listen();`
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Host/Scene/SoundManager.h"

namespace meja {

struct HeardSounds : AudioOutput {
  static std::shared_ptr<HeardSounds> Listen() {
    auto heard = std::make_shared<HeardSounds>();
    soundMgr().SetOutput(heard);
    return heard;
  }

  void PlayEffect(std::string_view name) override { effects.emplace_back(name); }
  void StopEffects() override { ++effectStops; }
  void PlayMusic(std::string_view name) override {
    music = name;
    ++musicStarts;
  }
  void StopMusic() override { music.clear(); }

  std::vector<std::string> effects;
  int effectStops = 0;
  std::string music;  // What is playing now.
  int musicStarts = 0;
};

}  // namespace meja
