/*
 * Covers the timed-reward tab: the wait, the claim once it is over, the video that shortens it and
 * the digit reels that spin to the gold won. The reels are read from how far their strips have
 * moved, so a test takes RestOfReels before the claim and passes it to Reels afterwards. A wait
 * comes either from WaitFor, which fixes the server's answer, or from welfareAt in the player's
 * day, which counts only while no fixed answer is in place.
 */
#include <fmt/format.h>

#include <cmath>

#include "Controller/Dialog/FreeGold/DigitReels.h"
#include "Controller/Dialog/FreeGold/FreeGoldCtrl.h"
#include "FreeGoldTest.h"

namespace meja {
namespace {

constexpr auto kWelfare = "Base.welfare";

class TimedReward : public FreeGoldTest {
 protected:
  void Open() { OpenCentre(FreeGoldCtrl::LogInReward); }
  // The answer stays fixed for later calls too, until server.Restore. Its 30 minutes are what the
  // video button shows as "-30min".
  void WaitFor(int seconds, bool hasAd = true) {
    server.Answer(kWelfare, {{"interval", seconds}, {"ad", hasAd ? 1 : 0}, {"ad_mins", 30}});
  }
  // The digits that the reels show, reel 5 first, from how far each has fallen.
  std::string Reels(const std::array<double, 5>& rest) {
    std::string shown;
    for (int reel = 5; reel >= 1; --reel) {
      const Node loop = Widget("Loop_" + std::to_string(reel));
      const double cell = loop.Size().y;
      // The strips move down, one cell for each digit: a strip 12 cells below its rest shows 2.
      // Rounding takes up small differences in position, and the remainder by 10 takes out full
      // turns.
      const double fallen = (rest[reel - 1] - loop.LocalPosition().y) / cell;
      shown += std::to_string(static_cast<int>(std::lround(fallen)) % 10);
    }
    return shown;
  }
  std::array<double, 5> RestOfReels() {
    std::array<double, 5> rest{};
    for (int reel = 1; reel <= 5; ++reel) {
      rest[reel - 1] = Widget("Loop_" + std::to_string(reel)).LocalPosition().y;
    }
    return rest;
  }
};

TEST(DigitReels, TakeTheLastFiveDigits) {
  // The digits are stored last first and anything beyond five is cut off, so 1,234,567 gives 7, 6,
  // 5, 4, 3. A negative amount gives zeros only.
  EXPECT_EQ(DigitReels::DigitsOf(42), (DigitReels::Digits{2, 4, 0, 0, 0}));
  EXPECT_EQ(DigitReels::DigitsOf(1'234'567), (DigitReels::Digits{7, 6, 5, 4, 3}));
  EXPECT_EQ(DigitReels::DigitsOf(-5), (DigitReels::Digits{}));
}

TEST_F(TimedReward, ClaimsOnceTheWaitIsOverAndSpinsTheReelsToTheGold) {
  Config().reddottips.Set("welfare", 1);
  Open();
  EXPECT_TRUE(IsShown("BtnGet"));
  EXPECT_FALSE(IsShown("CountTimeBack"));
  EXPECT_FALSE(IsShown("BtnAds"));  // No wait to shorten.
  const auto rest = RestOfReels();
  const int64_t before = server.gold();
  Tap("BtnGet");
  Advance(1s);
  // Credited before the reels turn.
  EXPECT_GT(server.gold(), before);
  ExpectGoldIsTheLedgers();
  EXPECT_FALSE(Config().reddottips.IsOn("welfare"));
  EXPECT_FALSE(IsShown("BtnGet"));
  // The next wait starts with the claim, while the reels are still turning.
  EXPECT_EQ(Label("CountDownLabel"), "00:09:59");
  Shot("freegold-timed-spin");
  AdvanceUntil([&] { return IsShown("RewardEffectView"); });
  // The reels count in thousands and are padded to five digits: 12,000 gold reads 00012.
  EXPECT_EQ(Reels(rest), fmt::format("{:05}", (server.gold() - before) / 1000));
  AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
  Shot("freegold-timed-won");
}

TEST_F(TimedReward, TurnsTheReelsOnWhenTheFirstSpinStopsBesideTheGold) {
  // The first spin stops at randmoney, 12. For 12,000 gold that is already right and the popup
  // comes after about two seconds; for 15,000 the reels have to turn on to 15, and the popup comes
  // after about four.
  for (const auto& [reward, popupAt] : {std::pair{12'000, 2.0}, {15'000, 4.0}}) {
    server.Answer(kClaim, {{"money", server.gold()},
                           {"reward", reward},
                           {"randmoney", 12},
                           {"interval", 600},
                           {"ad", 1}});
    WaitFor(0);
    Open();
    const auto rest = RestOfReels();
    Tap("BtnGet");
    Advance(100ms);
    // Brackets the popup: for 2.0 it must be missing 1.8 seconds after the tap and showing at 2.2.
    Advance(std::chrono::duration<double>(popupAt - 0.3));
    EXPECT_FALSE(IsShown("RewardEffectView")) << reward;
    Advance(400ms);
    EXPECT_TRUE(IsShown("RewardEffectView")) << reward;
    Advance(500ms);
    EXPECT_EQ(Reels(rest), fmt::format("{:05}", reward / 1000)) << reward;
    AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
    CloseCentre();
  }
}

TEST_F(TimedReward, CountsDownToTheClaimAndAVideoShortensTheWait) {
  WaitFor(3);
  Open();
  EXPECT_EQ(Label("CountDownLabel"), "00:00:02");
  EXPECT_EQ(Label("LbAds"), "-30min");
  Shot("freegold-timed-wait");
  Advance(1100ms);
  EXPECT_TRUE(IsShown("BtnGet"));
  EXPECT_FALSE(IsShown("CountTimeBack"));
  CloseCentre();

  // With the fixed answer still in place a video could not change the wait.
  server.Restore(kWelfare);
  standing().day.welfareAt = server.clock().UnixSeconds() + 600;
  Open();
  Tap("BtnAds");
  WatchVideo();
  EXPECT_EQ(server.LastParams(kWelfare)["source"].Text(), "test");
  // The label runs down to the new wait, then counts on from there.
  EXPECT_EQ(Label("CountDownLabel").substr(0, 5), "00:04");
  EXPECT_EQ(server.gold(), Player().money);
  ExpectGoldIsTheLedgers();

  // Less than the roughly five minutes that the first video took off, so this one ends the wait
  // and the claim button comes back at once.
  standing().day.welfareAt = server.clock().UnixSeconds() + 200;
  Tap("BtnAds");
  WatchVideo();
  EXPECT_TRUE(IsShown("BtnGet"));
  EXPECT_FALSE(IsShown("CountTimeBack"));
}

TEST_F(TimedReward, ARefusedClaimKeepsTheClaimButton) {
  Open();
  TapRefusedClaim("BtnGet");
  EXPECT_TRUE(IsShown("BtnGet"));
  ExpectGoldIsTheLedgers();
}

TEST_F(TimedReward, OffersNoVideoWithoutTheServersLeave) {
  // Two conditions, tried one at a time: first the answer's ad flag is off, then the flag is on
  // but the client's "ad" switch is off. The wait is 600 seconds both times, so a finished wait
  // cannot be what hides the button.
  WaitFor(600, false);
  Open();
  EXPECT_FALSE(IsShown("BtnAds"));
  CloseCentre();
  WaitFor(600);
  Config().switches.Set("ad", 0);
  Open();
  EXPECT_FALSE(IsShown("BtnAds"));
}

}  // namespace
}  // namespace meja
