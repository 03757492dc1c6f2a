/*
 * Drives the share tab of the friends dialog through FakeSocial, whose logins and shares stay
 * pending until a test answers them. A tap on the button signs in first if no token is kept, then
 * shares the app link, and a successful share sends the reward claim with that token. The fake
 * server keeps the balance and the share state, so a later opening shows what an earlier one used
 * up.
 */
#include "Controller/Dialog/Friends/FriendShareTab.h"
#include "FriendsDesk.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/FakePlatform.h"

namespace meja {
namespace {

class FriendShare : public FriendTabTest<FriendShareTab> {
 protected:
  void TapShare() {
    Tap("shareBtn");
    Advance(100ms);
  }
  FakeSocial& social() { return platform().social; }
};

TEST_F(FriendShare, AGuestSignsInFirstAndClaimsWithThatToken) {
  Open();
  EXPECT_EQ(Widget("shareBtn").Get("look").Text(), "blue");
  Shot("friends-share");
  TapShare();
  ASSERT_EQ(social().logins, 1);
  social().answerLogin({.ok = true, .userId = "fb1", .accessToken = "token-of-the-login"});
  ASSERT_EQ(social().sharedLinks, std::vector<std::string>{Config().appUrl});
  social().answerShare(true);
  Advance(500ms);
  EXPECT_EQ(server.LastParams("Base.getMoneyReward")["type"].Text(), "fbshare");
  EXPECT_EQ(server.LastParams("Base.getMoneyReward")["access_token"].Text(), "token-of-the-login");
  EXPECT_EQ(Player().money, server.gold());
  EXPECT_TRUE(IsShown("RewardEffectView"));
  EXPECT_TRUE(Sees(_txt("分享成功！")));
  EXPECT_EQ(Widget("shareBtn").Get("look").Text(), "grey");
  Advance(3s);
  Shot("friends-share-used");

  TapShare();
  EXPECT_TRUE(Sees(_txt("你今天已经分享过了！明天再来")));
  EXPECT_EQ(social().logins, 1);
}

// The reward counts however late it comes; only the tab's own part is skipped.
TEST_F(FriendShare, ARewardAnsweredAfterTheCloseReachesThePlayer) {
  // The kept token of a Facebook player makes the tap go straight to the share, so no login is
  // counted below.
  Player().loginType = LoginType::Facebook;
  Player().fb_token = "kept-token";
  Open();
  TapShare();
  EXPECT_EQ(social().logins, 0);
  // The delay must be set before the share is answered, as that answer sends the claim; the close
  // then falls inside the 1 s wait.
  server.Delay("Base.getMoneyReward", 1s);
  social().answerShare(true);
  desk.Close(tab());
  const int64_t before = Player().money;
  Advance(2s);
  EXPECT_EQ(server.LastParams("Base.getMoneyReward")["access_token"].Text(), "kept-token");
  EXPECT_GT(Player().money, before);
  EXPECT_EQ(Player().money, server.gold());
  EXPECT_FALSE(IsShown("RewardEffectView"));

  Open();  // The next opening hears that today's share is taken.
  EXPECT_EQ(Widget("shareBtn").Get("look").Text(), "grey");
}

TEST_F(FriendShare, AFailedStateOrSignInClaimsNothing) {
  server.Refuse("Facebook.shareCallback", 1, "Busy.");
  Open();
  Tap("AlertBox/BtnSubmit");
  Advance(400ms);
  EXPECT_FALSE(IsShown("shareBtn"));
  server.Restore("Facebook.shareCallback");
  Open();  // Chosen again: asked again.
  EXPECT_EQ(server.Calls("Facebook.shareCallback"), 2);
  ASSERT_TRUE(IsShown("shareBtn"));

  TapShare();
  social().answerLogin({.ok = false});
  Advance(100ms);
  EXPECT_TRUE(Sees(_txt("登陆FaceBook失败!")));
  Advance(3s);
  TapShare();
  // Signed in this time, but the share itself fails; the single check below covers both ways to
  // end without a claim.
  social().answerLogin({.ok = true, .accessToken = "t"});
  social().answerShare(false);
  Advance(500ms);
  EXPECT_EQ(server.Calls("Base.getMoneyReward"), 0);
}

}  // namespace
}  // namespace meja
