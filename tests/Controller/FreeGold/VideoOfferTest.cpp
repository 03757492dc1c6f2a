/*
 * Plays the video host for the offers that pay for watching: a test taps a watch button, events
 * come in through videos().report, and the client then asks the server for the reward with
 * Ad.playEnd or, for the timed reward, Base.welfare. WatchVideo runs the ordinary course, while
 * the tests of odd courses send the events themselves. Two things hold the lobby's offer back: the
 * day's limit, set through videosWatched, and a cooldown counted from the stamp that the cache
 * keeps under AdWatchTime.
 */
#include "Common/PlayerCache.h"
#include "Controller/Dialog/FreeGold/FreeGoldCtrl.h"
#include "FreeGoldTest.h"
#include "Host/Runtime/Clock.h"

#include <tuple>
#include <vector>

namespace meja {
namespace {

constexpr auto kPlayEnd = "Ad.playEnd";
// The text of the box both when no video could be loaded and when the host does not answer at all.
constexpr auto kNoVideo = "获取广告中……请稍后尝试！";

class VideoOffer : public FreeGoldTest {
 protected:
  void OpenDialog() {
    Tap("BtnVideo");
    Advance(1s);
  }
  // Leaves one video for today.
  void LeaveOneVideo() { standing().day.videosWatched = 4; }
  // Also closes the box, so that the next tap can reach the watch button.
  void SeeNoVideoBox() {
    EXPECT_TRUE(Sees(_txt(kNoVideo)));
    DismissAlert();
  }
};

TEST_F(VideoOffer, PaysAVideoAtItsEndAndCoolsDownUntilTheLastOfTheDay) {
  // Three of the day's five are gone, so the dialog promises two: the first of them starts a
  // cooldown and the second ends the day.
  standing().day.videosWatched = 3;
  OpenDialog();
  Shot("video-offer");
  std::string reward = Served("{cnt} gold");
  // The served name holds the placeholder {cnt}, five characters long; the figure takes its place
  // together with its colour markup.
  reward.replace(reward.find("{cnt}"), 5, Figures("[FF7B06]20,000[-]"));
  EXPECT_TRUE(
      Sees(Format(_txt("[6B331A]观看1段视频，赢取%s，剩余[3ABC29]%s[-]次。[-]"), reward, 2)));
  const int64_t before = server.gold();
  Tap("VideoAdView/BtnWatch");
  WatchVideo();
  EXPECT_EQ(server.Calls(kPlayEnd), 1);
  EXPECT_EQ(server.LastParams(kPlayEnd)["type"].Int(), 3);
  EXPECT_EQ(server.LastParams(kPlayEnd)["source"].Text(), "test");
  SeeReward();
  EXPECT_EQ(server.gold(), before + 20'000);
  ExpectGoldIsTheLedgers();
  // This dot holds a number and not just on or off: the videos left, 1 after the fourth and 0
  // after the fifth.
  EXPECT_EQ(Config().reddottips.Get("videoreward"), 1);
  EXPECT_EQ(Label("BtnVideo/RedDot"), "1");

  // Cooling down: the button waits, counting the seconds.
  EXPECT_FALSE(Widget("VideoAdView/BtnWatch").IsEnabled());
  EXPECT_EQ(Label("VideoAdView/BtnWatch/Label"), "00:44");
  Shot("video-offer-cooldown");
  // The cooldown lasts 45 seconds: 30 more bring the label from 44 to 14, and another 15 free the
  // button.
  Advance(30s);
  EXPECT_EQ(Label("VideoAdView/BtnWatch/Label"), "00:14");
  Advance(15s);
  EXPECT_TRUE(Widget("VideoAdView/BtnWatch").IsEnabled());
  EXPECT_EQ(Label("VideoAdView/BtnWatch/Label"), _txt("观看广告"));

  // The last one of the day takes the lobby's video button away.
  Tap("VideoAdView/BtnWatch");
  WatchVideo();
  SeeReward();
  EXPECT_EQ(Config().reddottips.Get("videoreward"), 0);
  // Disabled because the day is used up, not by a cooldown, so the label keeps its ordinary text
  // and counts nothing.
  EXPECT_FALSE(Widget("VideoAdView/BtnWatch").IsEnabled());
  EXPECT_EQ(Label("VideoAdView/BtnWatch/Label"), _txt("观看广告"));
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("BtnVideo"));
  ExpectGoldIsTheLedgers();
}

TEST_F(VideoOffer, ACooldownHoldsAcrossOpeningsFromTheStampOfTheLastVideo) {
  // Writes the stamp as if a video had been watched 30 seconds ago, which leaves 15 of the 45
  // seconds.
  Cache().SetValue("AdWatchTime", Module<Clock>().UnixSeconds() - 30);
  OpenDialog();
  EXPECT_FALSE(Widget("VideoAdView/BtnWatch").IsEnabled());
  EXPECT_EQ(Label("VideoAdView/BtnWatch/Label"), "00:15");
  Advance(15s);
  EXPECT_TRUE(Widget("VideoAdView/BtnWatch").IsEnabled());
  EXPECT_EQ(Widget("VideoAdView/BtnWatch").Sprite(), "btn_green_mid");
  Back();
  Advance(1s);

  // With none left the button stays grey and reads as it always does.
  standing().day.videosWatched = 5;
  // Stamped afresh, since the first cooldown has run out. A countdown would now be due if a video
  // were left, so the plain label shows that the used-up day comes first.
  Cache().SetValue("AdWatchTime", Module<Clock>().UnixSeconds() - 30);
  OpenDialog();
  EXPECT_FALSE(Widget("VideoAdView/BtnWatch").IsEnabled());
  EXPECT_EQ(Widget("VideoAdView/BtnWatch/Icon").Sprite(), "btn_ad_grey");
  EXPECT_EQ(Label("VideoAdView/BtnWatch/Label"), _txt("观看广告"));
  Shot("video-offer-none-left");
}

TEST_F(VideoOffer, SaysSoWhenNoVideoComesAndMayBeTappedAgain) {
  OpenDialog();
  // Each accepted tap starts the host once, so the difference at the end counts the attempts.
  const int inits = videos().inits;
  // No video could be loaded.
  Tap("VideoAdView/BtnWatch");
  Advance(100ms);
  videos().report(VideoAdEvent::Unavailable, "test");
  Advance(400ms);
  SeeNoVideoBox();
  // The host never answers: the overlay gives up.
  Tap("VideoAdView/BtnWatch");
  Advance(6s);
  SeeNoVideoBox();
  // Giving up also takes the callback away, so a late answer from the host reaches nobody.
  EXPECT_FALSE(videos().report);  // Stopped.
  // A video closed before its end.
  Tap("VideoAdView/BtnWatch");
  Advance(100ms);
  videos().report(VideoAdEvent::Ready, "test");
  Advance(100ms);
  videos().report(VideoAdEvent::Skipped, "test");
  Advance(100ms);
  EXPECT_FALSE(Sees(_txt(kNoVideo)));
  // Other codes change nothing, and a video that is slow to load still pays.
  Tap("VideoAdView/BtnWatch");
  Advance(100ms);
  // Skipped before Ready does not end the attempt, unlike the one after Ready above: the Ready and
  // Watched that follow still pay.
  videos().report(VideoAdEvent::Skipped, "test");
  Advance(200ms);
  videos().report(VideoAdEvent::Ready, "test");
  Advance(100ms);
  videos().report(VideoAdEvent::Watched, "test");
  Advance(500ms);
  // Four taps started four videos, but only the last was watched to its end, hence the single
  // claim.
  EXPECT_EQ(videos().inits, inits + 4);
  EXPECT_EQ(server.Calls(kPlayEnd), 1);
  SeeReward();
  ExpectGoldIsTheLedgers();
}

TEST_F(VideoOffer, EveryOfferIgnoresTapsWhileItsVideoRuns) {
  // Taps a watch button twice and reports the end twice; only one video may start. The callers
  // then check that the server was asked once for each offer.
  const auto watchTwice = [&](std::string_view button) {
    const int inits = videos().inits;
    Tap(button);
    Advance(200ms);
    Tap(button);  // Before the overlay masks the screen.
    Advance(100ms);
    EXPECT_EQ(videos().inits, inits + 1) << button;
    // A copy, because the client empties videos().report when it stops a video, and the second
    // Watched still has to be sent.
    const auto report = videos().report;
    report(VideoAdEvent::Ready, "test");
    Advance(100ms);
    report(VideoAdEvent::Watched, "test");
    report(VideoAdEvent::Watched, "test");  // Reported twice by the host.
    Advance(500ms);
    EXPECT_FALSE(Sees(_txt(kNoVideo))) << button;
    AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
  };
  OpenDialog();
  watchTwice("VideoAdView/BtnWatch");
  EXPECT_EQ(server.Calls(kPlayEnd), 1);
  Back();
  Advance(1s);

  OpenCentre(FreeGoldCtrl::PlayGift);
  watchTwice("RewardAd/BtnWatch");
  // The count runs on over the whole test: one claim from the dialog and one from this tab.
  EXPECT_EQ(server.Calls(kPlayEnd), 2);
  EXPECT_EQ(Label("LbComplete"), _txt("今日已领取"));

  // The fixed answer serves only to load the tab with a wait. After that the server's own state
  // takes over with the same 1200 seconds, so that the video can really shorten it.
  server.Answer("Base.welfare", {{"interval", 1200}, {"ad", 1}, {"ad_mins", 5}});
  SelectTab(FreeGoldCtrl::LogInReward);
  server.Restore("Base.welfare");
  standing().day.welfareAt = server.clock().UnixSeconds() + 1200;
  watchTwice("BtnAds");
  // One call loaded the tab and the other followed the video; adreqid belongs to the second.
  EXPECT_EQ(server.Calls("Base.welfare"), 2);
  EXPECT_TRUE(server.LastParams("Base.welfare").Has("adreqid"));
  ExpectGoldIsTheLedgers();
}

TEST_F(VideoOffer, AnAnswerAfterTheDialogHasClosedStillCounts) {
  LeaveOneVideo();
  OpenDialog();
  // Holds the answer back until the dialog has closed. It was the day's last video, so the late
  // answer still has to clear the dot and take the lobby's button away.
  server.Delay(kPlayEnd, 3s);
  Tap("VideoAdView/BtnWatch");
  WatchVideo();
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("VideoAdView"));
  SeeReward();
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(Config().reddottips.Get("videoreward"), 0);
  EXPECT_FALSE(IsShown("BtnVideo"));
}

TEST_F(VideoOffer, ARefusedVideoPaysNothingAndStartsNoCooldown) {
  OpenDialog();
  server.Refuse(kPlayEnd, 1, "No more videos today.");
  Tap("VideoAdView/BtnWatch");
  WatchVideo();
  DismissAlert();
  // The stamp is written only when the server has granted the video; with none in the cache, no
  // cooldown holds the button.
  EXPECT_TRUE(Cache().GetValue("AdWatchTime").empty());
  EXPECT_TRUE(Widget("VideoAdView/BtnWatch").IsEnabled());
  ExpectGoldIsTheLedgers();
}

TEST_F(VideoOffer, ShowsEachRewardOfAVideoAndSendsABrokePlayerToTheRelief) {
  // The parts of the reward are joined just as they are: the second name brings its own " and ",
  // and each {cnt} takes its own figure.
  server.Answer("Base.freeMoneyVideo",
                {{"total", 5},
                 {"played", 2},
                 {"reward", Json::List({Json{{"name", "{cnt} gold"}, {"cnt", 1000}},
                                        Json{{"name", " and {cnt} horns"}, {"cnt", 2}}})}});
  OpenDialog();
  EXPECT_TRUE(Sees(Figures("[FF7B06]1,000[-] gold and [FF7B06]2[-] horns")));
  Back();
  Advance(1s);

  int reliefs = 0;
  Navigate().Register<BankruptVideoStep>([&](const BankruptVideoStep&) { ++reliefs; });
  // No videos are left and the player has no gold, while the switch and the status allow the
  // relief: the dialog then offers the 3,000 of bankrupt_money instead of a video's reward.
  server.Answer("Base.freeMoneyVideo", {{"total", 5}, {"played", 5}, {"reward", Json::List()}});
  Config().reddottips.Set("videoreward", 0);
  Config().switches.Set("bankruptad", 1);
  Config().status.bankruptad = 1;
  Config().status.bankrupt_money = 3000;
  Player().money = 0;
  // Opened directly, because the lobby shows no video button when videoreward is 0.
  Navigate().Open(VideoAdScreen{});
  Advance(1s);
  EXPECT_TRUE(
      Sees(Format(_txt("[6B331A]您已破产，观看视频广告即可获得%s金币[-]"), Figures("3,000"))));
  Shot("video-offer-bankrupt");
  // The tap leads to the relief step at once, with no time passing in between.
  Tap("VideoAdView/BtnWatch");
  EXPECT_EQ(reliefs, 1);
}

TEST_F(VideoOffer, CountsTheVideosLeftWithinTheDaysTotalWhateverTheServerSays) {
  // The answer is the test's own, so its name stands as written in every language.
  const std::string reward = Figures("[FF7B06]20,000[-] gold");
  // Each row holds played, total and the number left, which stays between 0 and total: 7 of 5
  // leaves 0, not -2, and a negative played counts as none. A plain 32-bit subtraction would
  // overflow in the second and the last row, where 2147483647 less -1 no longer fits.
  for (const auto& [played, total, left] : std::vector<std::tuple<int64_t, int64_t, int>>{
           {2, 5, 3}, {-2147483648, 5, 5}, {7, 5, 0}, {-1, 2147483647, 2147483647}}) {
    Json answer = Json::Parse(R"({"reward": [{"name": "{cnt} gold", "cnt": 20000}]})");
    answer.Set("played", played);
    answer.Set("total", total);
    server.Answer("Base.freeMoneyVideo", answer);
    OpenDialog();
    // The row with none left only opens and closes the dialog, as the sentence about videos left
    // is not looked for there.
    if (left > 0) {
      EXPECT_TRUE(
          Sees(Format(_txt("[6B331A]观看1段视频，赢取%s，剩余[3ABC29]%s[-]次。[-]"), reward, left)))
          << played << " of " << total;
    }
    Back();
    Advance(1s);
  }
}

}  // namespace
}  // namespace meja
