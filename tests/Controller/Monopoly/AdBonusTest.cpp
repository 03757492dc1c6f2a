// The dice board's cells that offer a bonus for a rewarded video.
#include "Common/EventMessage.h"
#include "MonopolyTest.h"

namespace meja {
namespace {

// Walks the piece to a bonus cell, then declines the offer or reports video events as the host
// would. The bonus is paid through the server when a watched video is reported to it, not when the
// piece lands. The tests follow that path through refusals, missing videos, repeated events and a
// board closed too early.
constexpr auto kPlayEnd = "Ad.playEnd";
constexpr auto kCloseAd = "Monopoly.closeAd";
constexpr auto kPanel = "MonopolyRewardView";
constexpr auto kNoVideo = "获取广告中……请稍后尝试！";

class BoardBonus : public MonopolyTest {
 protected:
  // From the start, a 4 reaches the cell that offers 50,000 gold for a video.
  void ReachTheGoldBonus() {
    // The piece stands on cell 1 with a 4 as its next throw, so it lands on cell 5.
    StandOn(1, 4);
    OpenBoard();
    Throw(4);
    Advance(500ms);
  }
  std::string GoldOffer(int64_t gold) {
    return Format(_txt("观看广告即可获得%s"), Format(_txt("%s金币"), numberFormat(gold)));
  }
};

TEST_F(BoardBonus, OffersTheVideoInPlaceOfARewardAndDecliningTellsTheServer) {
  const int64_t before = server.gold();
  int updates = 0;
  Scope scope;
  // Listens from before the throw, so that an update sent on landing would be counted; an offer
  // alone must not change the player.
  Bus().Listen(scope, EventMessage::Update_Player, [&] { ++updates; });
  ReachTheGoldBonus();
  EXPECT_TRUE(IsShown(kPanel));
  EXPECT_FALSE(IsShown("RewardEffectView"));
  EXPECT_EQ(Widget("MonopolyRewardView/LbText").Label(), GoldOffer(50'000));
  EXPECT_TRUE(Widget("MonopolyRewardView/BtnWatch").IsEnabled());
  EXPECT_EQ(updates, 0);
  Shot("monopoly-bonus");
  Tap("MonopolyRewardView/BtnClose");
  Advance(500ms);
  EXPECT_FALSE(IsShown(kPanel));
  EXPECT_EQ(server.Calls(kCloseAd), 1);
  // Declining has to clear the open offer on the server as well, not just hide the panel.
  EXPECT_FALSE(standing().ad);
  EXPECT_EQ(server.gold(), before);
  ExpectGoldIsTheLedgers();
}

TEST_F(BoardBonus, AWatchedVideoPaysTheBonusAndASecondBonusShowsThePanelAgain) {
  const int64_t before = server.gold();
  standin::Monopoly& monopoly = server.State<standin::Monopoly>();
  // Sets the die for the second throw, since the first uses the one given to StandOn. From cell 9
  // it leads to 13.
  monopoly.nextDice = {4};
  ReachTheGoldBonus();
  Tap("MonopolyRewardView/BtnWatch");
  WatchVideo();
  EXPECT_EQ(server.Calls(kPlayEnd), 1);
  EXPECT_EQ(server.LastParams(kPlayEnd)["type"].Int(), MonopolyReward::kBoardAd);
  EXPECT_EQ(server.LastParams(kPlayEnd)["source"].Text(), "test");
  EXPECT_FALSE(server.LastParams(kPlayEnd)["adreqid"].Text().empty());
  SeeReward();
  EXPECT_FALSE(IsShown(kPanel));
  EXPECT_EQ(server.gold(), before + 50'000);
  ExpectGoldIsTheLedgers();

  // The server has the piece a few cells on, where the bonus is in points.
  standing().lattice = 9;
  Throw(4);
  Advance(500ms);
  ASSERT_TRUE(IsShown(kPanel));
  EXPECT_EQ(Widget("MonopolyRewardView/LbText").Label(),
            Format(_txt("观看广告即可获得%s"), Format(_txt("%s积分"), 80)));
  EXPECT_TRUE(Widget("MonopolyRewardView/BtnWatch").IsEnabled());
  EXPECT_EQ(PieceCell(), 13);
  Shot("monopoly-bonus-points");
  Tap("MonopolyRewardView/BtnWatch");
  WatchVideo();
  AdvanceUntil([&] { return Sees(Format(_txt("%s积分"), 80)); }, 3s);
  SeeReward();
  EXPECT_EQ(Label("MonopolyView/NumIntegral"), "80");
  EXPECT_EQ(server.Calls(kPlayEnd), 2);
  ExpectGoldIsTheLedgers();
}

TEST_F(BoardBonus, AVideoThatNeverComesOrComesLatePaysOnceOrNotAtAll) {
  const int64_t before = server.gold();
  ReachTheGoldBonus();
  // No video is ready.
  Tap("MonopolyRewardView/BtnWatch");
  Advance(100ms);
  // The host's report ends the wait at once; in the next attempt nothing is reported and the wait
  // has to run out by itself.
  videos().report(VideoAdEvent::Unavailable, "test");
  Advance(500ms);
  EXPECT_TRUE(Sees(_txt(kNoVideo)));
  DismissAlert();
  // The host never answers: the wait gives up.
  Tap("MonopolyRewardView/BtnWatch");
  Advance(6s);
  EXPECT_TRUE(Sees(_txt(kNoVideo)));
  DismissAlert();
  EXPECT_TRUE(IsShown(kPanel));
  EXPECT_EQ(server.Calls(kPlayEnd), 0);
  // A video that is slow to load still pays, once.
  Tap("MonopolyRewardView/BtnWatch");
  // Three seconds is slow but still within the wait, which the attempt before showed to end by
  // six.
  Advance(3s);
  videos().report(VideoAdEvent::Ready, "test");
  Advance(100ms);
  videos().report(VideoAdEvent::Watched, "test");
  // The host may report the same video twice; only one claim may reach the server, or the 50,000
  // would be paid again.
  videos().report(VideoAdEvent::Watched, "test");
  Advance(500ms);
  SeeReward();
  EXPECT_EQ(server.Calls(kPlayEnd), 1);
  EXPECT_EQ(server.gold(), before + 50'000);
  ExpectGoldIsTheLedgers();
}

TEST_F(BoardBonus, ARefusedVideoLeavesTheOfferAndAVideoAfterTheCloseStillPays) {
  const int64_t before = server.gold();
  ReachTheGoldBonus();
  server.Refuse(kPlayEnd, 1, "This reward cannot be claimed now.");
  Tap("MonopolyRewardView/BtnWatch");
  WatchVideo();
  DismissAlert();
  EXPECT_TRUE(IsShown(kPanel));
  EXPECT_TRUE(Widget("MonopolyRewardView/BtnWatch").IsEnabled());
  server.Restore(kPlayEnd);

  // The answer takes three seconds and the board closes before it comes, so the four seconds of
  // waiting cover its arrival without a panel. The refused attempt paid nothing, so the total is
  // 50,000.
  server.Delay(kPlayEnd, 3s);
  Tap("MonopolyRewardView/BtnWatch");
  WatchVideo();
  Back();
  Advance(4s);
  EXPECT_FALSE(IsShown("MonopolyView"));
  EXPECT_EQ(server.gold(), before + 50'000);
  ExpectGoldIsTheLedgers();
}

}  // namespace
}  // namespace meja
