/*
 * Checks the switches of the sound manager, the cues behind the sound names, and the mixer that
 * turns samples into 16-bit output. The switch test listens through HeardSounds; the other two
 * work on Cues and Mixer directly, without a Client.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Host/Io/AppConst.h"
#include "Host/Runtime/Client.h"
#include "Host/Scene/Sound/Mixer.h"
#include "Support/HeardSounds.h"
#include "Support/Sources.h"
#include "Support/TempFolder.h"

namespace meja {
namespace {

TEST(Sound, TheSwitchesSilenceItAndLastAcrossRuns) {
  const TempFolder data;
  {
    // This client ends with the block, so the second one has to learn the switches from the data
    // folder.
    Client client;
    Module<AppConst>().dataFolder = data.path();
    soundMgr().PlayEffect("without an output");
    const auto heard = HeardSounds::Listen();
    soundMgr().PlayMusic("lobby");
    soundMgr().PlayMusic("lobby");
    EXPECT_EQ(heard->musicStarts, 1);

    soundMgr().SetPlayMusic(false);
    // Music asked for while the switch is off is remembered and starts once it is on. StopMusic()
    // forgets it.
    soundMgr().PlayMusic("game");
    soundMgr().PlayEffect("touch");
    EXPECT_EQ(heard->music, "");
    soundMgr().SetPlayMusic(true);
    EXPECT_EQ(heard->music, "game");
    soundMgr().StopMusic();
    soundMgr().SetPlayMusic(true);
    EXPECT_EQ(heard->music, "");

    soundMgr().SetPlayEffect(false);
    soundMgr().PlayEffect("win");
    EXPECT_EQ(heard->effectStops, 1);
    EXPECT_EQ(heard->effects, std::vector<std::string>{"touch"});
  }
  Client client;
  Module<AppConst>().dataFolder = data.path();
  EXPECT_FALSE(soundMgr().isPlayEffect());
  EXPECT_TRUE(soundMgr().isPlayMusic());
}

TEST(Sound, EveryNameHasACueThatIsAudibleAndDoesNotClip) {
  const std::string names = ReadSource("src/Common/SoundName.h");
  Cues cues;
  int count = 0;
  for (std::size_t end = 0; (end = names.find("\";", end + 1)) != names.npos; ++count) {
    // Steps back from the closing quote to the opening one, which leaves the bare name.
    const std::size_t start = names.rfind('"', end - 1) + 1;
    const std::string name = names.substr(start, end - start);
    const Samples samples = cues.Find(name, /*isLoop=*/false);
    ASSERT_TRUE(samples) << name;
    const auto [low, high] = std::ranges::minmax(*samples);
    EXPECT_GT(high, 0.05) << name;
    EXPECT_LT(std::max(high, -low), 1) << name;
  }
  EXPECT_GT(count, 0);
  EXPECT_FALSE(cues.Find("other.snd", /*isLoop=*/false));
}

TEST(Sound, TheMixerAddsLoopsAndLimits) {
  const auto make = [](std::vector<float> samples) {
    return std::make_shared<const std::vector<float>>(std::move(samples));
  };
  const Samples chip = make({0.25, 0.75});
  Mixer mixer;
  mixer.Play(make({0, 0.5, -0.5}), /*isLoop=*/true);
  mixer.Play(chip, /*isLoop=*/false);
  mixer.Play(chip, /*isLoop=*/false);
  std::vector<int16_t> out(5);
  mixer.Fill(out);
  // The chip played twice counts once: 0 + 0.25 gives 8191, where two would give 16383. Next, 0.5
  // + 0.75 is held at 32767. Then the loop goes on alone and wraps after its third sample.
  EXPECT_EQ(out, (std::vector<int16_t>{8191, 32767, -16383, 0, 16383}));

  mixer.Stop();
  mixer.Play(chip, /*isLoop=*/false);
  // Five samples outlast the chip's two. A loop that survived Stop() would keep the mixer busy.
  mixer.Fill(out);
  EXPECT_TRUE(mixer.IsIdle());
}

}  // namespace
}  // namespace meja
