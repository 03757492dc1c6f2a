/*
 * The way from the login view to the lobby is walked stage by stage: the choice of guest or
 * Facebook, User.login over HTTP, the goods, then the socket and its lobby login. Tests delay,
 * silence or refuse one stage and check where the player ends up, usually back at the choice.
 * Counts of Base.init, User.login and Login_Game_Req tell which stages were repeated and which
 * were skipped. RestartClient stands for a new start of the app with what the device remembers.
 */
#include "AppGame.h"
#include "Common/ActionQueue.h"
#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Common/LogEvent.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

using namespace GameServerCmd;

// The id equals the userId that AnswerSocialLogin reports. The business token is required too: a
// profile without it counts as a failed login.
const Json kProfile{{"id", "10203040"}, {"name", "Ayu"}, {"token_for_business", "ayu-biz"}};

class LoginRoad : public OnlineTest {
 protected:
  void AwaitLobby() {
    AdvanceUntil([this] { return !IsShown("LoginView"); });
    Advance(1s);
  }
  void AnswerSocialLogin(const Json& profile) {
    // The frame comes first so that the tap's request has reached the platform before it is
    // answered. The login's answer must precede the profile's, which is asked for with its result.
    Frame();
    platform().social.answerLogin({.ok = true, .userId = "10203040", .accessToken = "secret"});
    platform().social.answerQuery(profile);
  }
  void DismissAlert() {
    Advance(1s);
    Tap("AlertBox/BtnSubmit");
    Advance(1s);
  }
  bool IsChoosing() { return IsShown("BtnGuest") && IsShown("BtnFacebook") && !IsShown("Loading"); }
};

TEST_F(LoginRoad, TakesAGuestThroughItsStagesAndRemembersThem) {
  Launch();
  EXPECT_TRUE(IsChoosing());
  Shot("login");
  // The two delays differ so that the reported times can be told apart: about 2000 ms for the HTTP
  // login and 1000 ms for the lobby's, each within 50.
  server.Delay("User.login", 2s);
  server.Delay(Login_Game_Res, 1s);
  Tap("BtnGuest");
  EXPECT_FALSE(IsShown("BtnGuest") || IsShown("BtnFacebook"));
  EXPECT_EQ(Label("Loading/lbText"), _txt("游戏加载中"));
  Advance(2500ms);
  EXPECT_EQ(Label("Loading/lbText"), Format(_txt("游戏加载中%s"), "..."));
  Shot("login-loading");
  AwaitLobby();

  const auto request = server.Last<LoginLobbyReqMsg>(Login_Game_Req);
  EXPECT_EQ(request.uid(), server.account().id);
  EXPECT_EQ(request.inner_id(), Player().userId);
  EXPECT_EQ(request.client_vsn(), 191);
  EXPECT_NEAR(std::stod(platform().analytics.Named(LogEvent::LoginTime_LoginPhp).at(0).value), 2000,
              50);
  EXPECT_NEAR(std::stod(platform().analytics.Named(LogEvent::LoginTime_LoginServer).at(0).value),
              1000, 50);

  // The remembered guest goes straight in: no choice is offered, and the player id is that of the
  // first login.
  RestartClient();
  Launch();
  EXPECT_FALSE(IsChoosing());
  AwaitLobby();
  EXPECT_EQ(Player().playerId, request.uid());
}

TEST_F(LoginRoad, KeepsASocialProfileForAWeek) {
  Launch();
  Tap("BtnFacebook");
  AnswerSocialLogin(kProfile);
  AwaitLobby();
  EXPECT_EQ(Player().name, "Ayu");
  EXPECT_EQ(server.LastParams("User.login")["access_token"].Text(), "secret");

  Navigate().Open(LogoutStep{.relogin = true});
  Advance(3s);
  EXPECT_EQ(server.Calls("Base.init"), 2);
  // The stored profile served this time, so the platform was not asked again.
  EXPECT_EQ(platform().social.logins, 1);

  // A week is 7 * 24 * 3600 = 604,800 s, which is enough for the profile to expire. The platform
  // is then asked a second time, and as nobody answers, User.login stays at two calls.
  platform().clock.offsetSeconds += 7 * 24 * 3600;
  Navigate().Open(LogoutStep{.relogin = true});
  Advance(3s);
  EXPECT_EQ(platform().social.logins, 2);
  EXPECT_EQ(server.Calls("User.login"), 2);
}

TEST_F(LoginRoad, ASocialLoginIsAnAccountOfItsOwn) {
  Launch();
  Tap("BtnFacebook");
  AnswerSocialLogin(kProfile);
  AwaitLobby();
  // Copied now, because Player() will describe the guest after the next login.
  const int64_t socialId = Player().playerId;
  const int64_t socialGold = Player().money;
  EXPECT_EQ(Player().name, "Ayu");

  Navigate().Open(LogoutStep{});
  Advance(3s);
  Tap("BtnGuest");
  AwaitLobby();
  EXPECT_NE(Player().playerId, socialId);
  EXPECT_NE(Player().money, socialGold);
  EXPECT_NE(Player().name, "Ayu");

  Navigate().Open(LogoutStep{});
  Advance(3s);
  Tap("BtnFacebook");
  AnswerSocialLogin(kProfile);
  AwaitLobby();
  EXPECT_EQ(Player().playerId, socialId);
}

TEST_F(LoginRoad, OffersTheChoiceAgainAfterASocialFailure) {
  Launch();
  // In order: the login itself fails, the profile comes back empty, and the profile lacks its
  // business token. None gets as far as User.login.
  const std::function<void()> failures[] = {
      [&] { Frame(), platform().social.answerLogin({}); }, [&] { AnswerSocialLogin({}); },
      [&] {
        AnswerSocialLogin({{"id", "1"}, {"name", "No business token"}});
      }};
  for (const auto& fail : failures) {
    Tap("BtnFacebook");
    fail();
    EXPECT_TRUE(IsChoosing() && Sees(_txt("登录Facebook失败！")));
    // Lets the message fade, or the next round could pass on the sight of this one.
    Advance(3s);
  }
  EXPECT_EQ(server.Calls("User.login"), 0);
}

TEST_F(LoginRoad, OffersTheChoiceAgainWhenTheLoginOrTheGoodsFail) {
  // The step reads the code by reference, so setting it to 0 later lets the same registration
  // succeed.
  int goodsCode = 404;
  Navigate().Register<LoadGoodsStep>([&](const LoadGoodsStep& step) { step.done(goodsCode); });
  Launch();
  server.Refuse("User.login", 7, "Closed today");
  Tap("BtnGuest");
  DismissAlert();
  EXPECT_TRUE(IsChoosing());

  server.Restore("User.login");
  Tap("BtnGuest");
  Advance(1s);
  EXPECT_TRUE(IsChoosing());
  // The goods come before the socket: while they fail, no connection is even tried.
  EXPECT_EQ(server.connectAttempts(), 0);

  goodsCode = 0;
  Tap("BtnGuest");
  EXPECT_EQ(Label("Loading/lbText"), _txt("游戏加载中"));
  AwaitLobby();
}

TEST_F(LoginRoad, RepeatsAnUnansweredLobbyLoginOnResumeAndTimesNothing) {
  Launch();
  server.Silence(Login_Game_Req);
  Tap("BtnGuest");
  Advance(1s);
  // Restoring answers later requests only. The one already swallowed stays lost, and the resume
  // has to send it again.
  server.Restore(Login_Game_Req);
  Module<AppGame>().OnGameResume();
  AwaitLobby();
  // A resume after the login is complete must send nothing, which keeps the count at two.
  Module<AppGame>().OnGameResume();
  EXPECT_EQ(server.Count(Login_Game_Req), 2);
  EXPECT_TRUE(platform().analytics.Named(LogEvent::LoginTime_LoginPhp).empty());
}

TEST_F(LoginRoad, LogsInAgainAfterAReconnectionWithoutAnotherWelcome) {
  EnterLobby();
  server.DropConnection();
  // The first of the two is EnterLobby's own. Base.init stays at one, so the reconnection repeats
  // only the lobby login.
  AdvanceUntil([&] { return server.Count(Login_Game_Req) == 2; });
  Advance(1s);
  EXPECT_EQ(server.Calls("Base.init"), 1);
  EXPECT_EQ(server.Count(Login_Room_Req), 0);
}

TEST_F(LoginRoad, RepeatsALobbyLoginThatWasLostAfterAReconnection) {
  EnterLobby();
  server.Silence(GameServerCmd::Login_Game_Req);
  server.DropConnection();
  // Long enough for the client to reconnect and lose its lobby login to the silence.
  Advance(5s);
  server.Restore(GameServerCmd::Login_Game_Req);
  AdvanceUntil([&] { return server.IsOnline(server.account()); }, 15s);
  const int logins = server.Count(GameServerCmd::Login_Game_Req);
  // Once a login has been answered the repeats must end; a timer still running would raise the
  // count in these 25 s.
  Advance(25s);
  EXPECT_EQ(server.Count(GameServerCmd::Login_Game_Req), logins);
}

TEST_F(LoginRoad, OffersTheChoiceAgainWhenTheSocketNeverAnswers) {
  server.Silence(GameServerCmd::Login_Game_Req);
  Launch();
  Tap("BtnGuest");
  AdvanceUntil([&] { return IsShown("AlertBox"); });
  EXPECT_TRUE(IsShown("BtnGuest"));
  EXPECT_FALSE(server.IsConnected());
}

TEST_F(LoginRoad, ForgetsThePlayerAtALogout) {
  EnterLobby();
  Navigate().Open(LogoutStep{});
  Advance(1s);
  EXPECT_TRUE(IsChoosing());
  EXPECT_FALSE(server.IsConnected());
  // Unlike a restart without a logout, this one finds no remembered guest and offers the choice.
  RestartClient();
  Launch();
  EXPECT_TRUE(IsChoosing());
}

TEST_F(LoginRoad, StartsOverWhenTheLobbyRefusesTheToken) {
  Launch();
  server.Delay(Login_Game_Req, 1s);
  Tap("BtnGuest");
  // The token changes halfway through the request's one-second delay, so the lobby compares the
  // old token with the new one and refuses. Logging in again fetches the new token without another
  // Base.init.
  Advance(500ms);
  server.account().token = "another";
  Advance(1s);
  DismissAlert();
  AwaitLobby();
  EXPECT_EQ(server.Calls("User.login"), 2);
  EXPECT_EQ(server.Calls("Base.init"), 1);
}

TEST_F(LoginRoad, GreetsThePlayerWithPopUpsThatTestsMaySkip) {
  int greetings = 0;
  // Registered again after RestartClient, since the new client starts without the old one's
  // destinations.
  const auto countGreetings = [&] {
    Navigate().Register<RegisterRewardScreen>([&](const RegisterRewardScreen&) { ++greetings; });
  };
  server.Extend("User.login", Json{{"reward_remain_times", {{"register", 1}}}});
  countGreetings();
  EnterLobby();
  // Even when the action queue is run by hand no greeting comes, as EnterLobby skips them;
  // LogInAsGuest below lets the one reward pop up.
  DoAction();
  EXPECT_EQ(greetings, 0);

  RestartClient();
  countGreetings();
  Launch();
  LogInAsGuest();
  EXPECT_EQ(greetings, 1);
}

}  // namespace
}  // namespace meja
