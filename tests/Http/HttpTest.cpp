/*
 * Drives the client's HTTP calls against a test server and checks what goes out, what comes back,
 * and what the records and the screen hold afterwards. A call takes a scope, which can drop its
 * callback, and often the callback of Keep(), which stores the answer in the fixture. A request
 * can be inspected as soon as it is made, but its answer comes only when Await() or Advance()
 * moves the simulated time on.
 */
#include "Http/Http.h"

#include <algorithm>

#include "Common/EventMessage.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/HttpPacket.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

class HttpCalls : public OnlineTest {
 protected:
  // Empties the last answer before the request goes out, or Await() would return at once with it.
  // Two open requests would share this one place.
  auto Keep() {
    answer = {};
    return [this](const Json& received) { answer = received; };
  }
  std::string Await() {
    AdvanceUntil([this] { return !answer.IsAbsent(); });
    return answer.Dump();
  }
  void LogIn() {
    Http().LoginGuest(scope, Keep());
    Await();
  }
  void CloseAlert() {
    Advance(0.4s);
    Tap("AlertBox/BtnSubmit");
    Advance(0.4s);
  }
  bool SeesNetworkError() { return Sees(_txt("网络错误，请检查网络后重试!")); }

  Scope scope;
  Json answer;
};

// The outer code replaces one within the data, 7 by 0 in the first case, and the text "3" becomes
// a number. A list goes under its own key, since the data must be an object to hold the code. A
// message beside code 0, or one that is not text, gives no alert.
TEST(HttpPacket, PutsTheCodeIntoTheDataAndRefusesAnAnswerWithoutOne) {
  constexpr struct {
    const char* envelope;
    const char* data;
    const char* alert;
  } kCases[] = {
      {R"({"code":0,"msg":"fine","data":{"code":7,"a":1}})", R"({"code":0,"a":1})", ""},
      {R"({"code":"3","msg":"a@@b@@"})", R"({"code":3})", "a\nb\n"},
      {R"({"code":1,"msg":{},"data":null})", R"({"code":1})", ""},
      {R"({"code":0,"data":[4,5]})", R"({"list":[4,5],"code":0})", ""},
  };
  for (const auto& [envelope, data, alert] : kCases) {
    const auto answer = HttpPacket::Parse(Json::Parse(envelope));
    ASSERT_TRUE(answer) << envelope;
    EXPECT_EQ(answer->data.Dump(), data);
    EXPECT_EQ(answer->alert, alert);
  }
  for (const char* envelope :
       {"", "0", "[]", "{}", R"({"code":null})", R"({"code":"ok"})", R"({"code":0)"}) {
    EXPECT_FALSE(HttpPacket::Parse(Json::Parse(envelope))) << envelope;
  }
}

TEST_F(HttpCalls, TheEnvelopeNamesThePlayerOnlyWhileSignedIn) {
  LogIn();
  const Json login = server.LastEnvelope("User.login");
  EXPECT_EQ(login["packid"].Text(), platform().settings.packageId);
  EXPECT_EQ(login["sub_version"].Int(), 191);
  EXPECT_EQ(login["param"]["sid"].Int(), 100);
  EXPECT_EQ(login["param"]["net_type"].Text(), "wifi");
  for (const char* key : {"mid", "xxx", "money", "token"})
    EXPECT_TRUE(login[key].IsAbsent()) << key;

  Http().FBShareCallback(scope);
  Json envelope = server.LastEnvelope("Facebook.shareCallback");
  EXPECT_EQ(envelope["mid"].Int64(), server.account().id);
  EXPECT_EQ(envelope["money"].Int64(), server.gold());
  EXPECT_EQ(envelope["token"].Text(), server.account().token);
  EXPECT_EQ(envelope["param"].Dump(), "{}");

  // Signed out, the envelope sends mid as 0 and leaves token and money out, whereas the login left
  // out mid as well.
  Player().ClearLogin();
  Http().GetFeedbackNologin(scope);
  envelope = server.LastEnvelope("Feedback.getFeedbackNologin");
  EXPECT_EQ(envelope["mid"], Json(0));
  EXPECT_FALSE(envelope.Has("token") || envelope.Has("money"));
  EXPECT_EQ(envelope["param"]["device_main"], login["param"]["device_main"]);
}

// The parameters are compared as whole text, so an extra key or another order fails too. The id
// 5000000000 needs more than 32 bits, and the empty welfare argument must leave no key behind.
TEST_F(HttpCalls, ParametersGoOutUnderTheServersNamesAndAbsentOnesNotAtAll) {
  Http().GetGoodsList(scope, {});
  Http().InitNobleGift(scope, "noble_icon3");
  Http().BuyGift(scope, 7, {5'000'000'000});
  Http().GetMoneyReward(scope, "taskdaily", {.taskId = 3, .gameId = 9});
  Http().GooglePay(scope, "o", "g", "d", "s");
  Http().GetHeavenGiftTime(scope, "");
  constexpr std::pair<const char*, const char*> kSent[] = {
      {"Store.goodsList", R"({"apiversion":0})"},
      {"Store.bagInfo", R"({"type":["noble_icon3"]})"},
      {"GiftMall.buy", R"({"id":7,"to_mids":[5000000000]})"},
      {"Base.getMoneyReward", R"({"type":"taskdaily","taskid":3,"game_id":9})"},
      {"Pay.googlePay", R"({"dealno":"o","bankno":"g","sign_data":"d","signture":"s"})"},
      {"Base.welfare", "{}"},
  };
  for (const auto& [method, params] : kSent) EXPECT_EQ(server.LastParams(method).Dump(), params);

  Http().AdCallBack(scope, 7, "network", {{"money", 5}});
  const Json ad = server.LastParams("Ad.playEnd");
  // The id is the platform clock's ten-digit Unix time and one to five characters more. No time
  // has passed since the call, so the ten digits match exactly.
  const std::string id = ad["adreqid"].Text();
  EXPECT_EQ(ad["source"].Text(), "network");
  EXPECT_EQ(id.substr(0, 10), std::to_string(platform().clock.UnixSeconds()));
  EXPECT_TRUE(id.size() >= 11 && id.size() <= 15) << id;
}

TEST_F(HttpCalls, APictureTravelsAsAFilePart) {
  Http().UploadImage(scope, "avatar", {"5021_0", "jpeg bytes"});
  const auto file = server.LastFile("Base.upload");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->field, "userfile");
  EXPECT_EQ(file->fileName, "5021_0.jpg");
  EXPECT_EQ(file->bytes, "jpeg bytes");

  // Deleting goes to the same server method as uploading, and differs by its filename parameter
  // and the lack of a file part.
  Http().DeleteImage(scope, "album", "5021_1");
  EXPECT_EQ(server.LastParams("Base.upload").Dump(), R"({"type":"album","filename":"5021_1"})");
  EXPECT_FALSE(server.LastFile("Base.upload"));

  Http().SendFeedback(scope, "Hello", {}, 1);
  EXPECT_EQ(server.Calls("Feedback.add"), 1);
  EXPECT_FALSE(server.LastFile("Feedback.add"));
}

TEST_F(HttpCalls, AnErrorIsShownEvenWhenTheCallerHasGone) {
  server.Refuse("Task.daily", 5, "Not now@@Try later");
  Http().GetTask(scope, Keep());
  EXPECT_EQ(Await(), R"({"code":5})");
  EXPECT_TRUE(Sees("Not now\nTry later"));
  CloseAlert();

  Http().GetTask(scope, Keep());
  // Clearing the scope drops the callback but not the request, so its alert still comes up.
  scope.Clear();
  Advance(1s);
  EXPECT_TRUE(answer.IsAbsent());
  EXPECT_TRUE(Sees("Not now"));
}

TEST_F(HttpCalls, ALostOrUnreadableAnswerIsANetworkError) {
  server.Fail("Task.daily");
  // An answer without its last byte no longer parses. The caller gets code 404 for it, just as for
  // the call that failed outright.
  server.Intercept([](Traffic& traffic) {
    if (traffic.kind == Traffic::Kind::Answer) traffic.body.pop_back();
  });
  for (const char* method : {"Task.daily", "Base.upgrade"}) {
    Http().Request(scope, method, {}, Keep());
    EXPECT_EQ(Await(), R"({"code":404})");
    EXPECT_TRUE(SeesNetworkError());
    CloseAlert();
  }
}

// Keep() has room for one answer, so both calls store theirs in a list. Task.daily is asked first
// and held back two seconds, so it is heard last.
TEST_F(HttpCalls, OverlappingCallsGetTheirOwnAnswersInTheOrderTheyEnd) {
  server.Answer("Task.daily", {{"tasks", 1}});
  server.Answer("Base.notice", {{"notices", 2}});
  server.Delay("Task.daily", 2s);
  std::vector<std::string> heard;
  Http().GetTask(scope, [&](const Json& answer) { heard.push_back(answer.Dump()); });
  Http().GetNoticeList(scope, [&](const Json& answer) { heard.push_back(answer.Dump()); });
  Advance(3s);
  EXPECT_EQ(heard,
            (std::vector<std::string>{R"({"notices":2,"code":0})", R"({"tasks":1,"code":0})"}));
}

// A good code is not enough: a login answer without a player counts as a network error, and its
// link must not reach Config().
TEST_F(HttpCalls, ALoginThatFailsOrNamesNoPlayerLeavesTheRecordsAlone) {
  server.Refuse("User.login", 2);
  LogIn();
  EXPECT_EQ(CodeOf(answer), 2);

  server.Answer("User.login", {{"ratingslink", "https://store.example"}});
  LogIn();
  EXPECT_FALSE(IsOk(answer));
  EXPECT_TRUE(SeesNetworkError());
  EXPECT_FALSE(Player().IsSignedIn());
  EXPECT_EQ(Config().appUrl, "");
}

// The overlay goes between eight and nine seconds after the call and the answer comes at ten, so
// hiding the one must not cancel the other.
TEST_F(HttpCalls, StartDataThatOutlastsTheBusyOverlayStillFillsTheRecords) {
  LogIn();
  server.Answer("Base.init", {{"gift_icon", "rose"}, {"open_status", {{"open_notice", 1}}}});
  server.Delay("Base.init", 10s);
  Http().InitGameData(scope, Keep());
  Advance(8s);
  EXPECT_TRUE(IsShown("LoadingView"));
  Advance(1s);
  EXPECT_FALSE(IsShown("LoadingView"));
  Await();
  EXPECT_EQ(Player().giftIcon, "rose");
  EXPECT_TRUE(Config().switches.IsOn("open_notice"));
}

TEST_F(HttpCalls, ARefreshReachesOnlyThePlayerWhoAskedForIt) {
  LogIn();
  int updates = 0;
  Bus().Listen(scope, EventMessage::Update_Player, [&] { ++updates; });
  server.Answer("Base.gameinfo", {{"money", 777}, {"exp", 1300}, {"horn", 4}});
  // The scope is cleared before the answer comes, yet the records are filled and one event goes
  // out. Experience of 1300 makes level 9.
  Scope closedDialog;
  Http().GetGameInfo(closedDialog);
  closedDialog.Clear();
  Advance(0.1s);
  EXPECT_EQ(Player().money, 777);
  EXPECT_EQ(Player().level, 9);
  EXPECT_EQ(Player().horn, 4);
  EXPECT_EQ(updates, 1);

  server.Refuse("Base.gameinfo", 3);
  Http().GetGameInfo(scope, Keep());
  EXPECT_EQ(Await(), R"({"code":3})");
  EXPECT_EQ(Player().money, 777);
  EXPECT_EQ(updates, 1);

  // The answer arrives after the sign-out, so its 888 must not be written into the emptied
  // records.
  server.Answer("Base.gameinfo", {{"money", 888}});
  Http().GetGameInfo(scope, Keep());
  Player().ClearLogin();
  Await();
  EXPECT_EQ(Player().money, 0);
  EXPECT_EQ(updates, 1);
}

TEST_F(HttpCalls, TheDebugLogKeepsSecretsOut) {
  platform().settings.isDebug = true;
  Player().fb_token = "secret-access";
  Player().fb_business = "secret-business";
  Http().LoginFacebook(scope, Keep());
  ASSERT_TRUE(IsOk(Json::Parse(Await())));
  Http().SendSetOrResetSafeBoxPassword(scope, "secret-old", "secret-new");
  server.Answer("Pay.createOrder", {{"attach", R"({"seriaNo":"secret-serial"})"}});
  Http().CreateOrder(scope, 1, "StoreLobbyPlus", R"({"cardNo":"secret-card","mode_id":77})");
  Http().GooglePay(scope, "order-1", "g", "secret-data", "secret-signature");
  Http().ApplePay(scope, "order-2", "t", "secret-receipt");
  Advance(0.1s);

  const auto isLogged = [this](const std::string& text) {
    return std::ranges::any_of(debugLines(),
                               [&](const auto& line) { return line.find(text) != line.npos; });
  };
  // Something must be found first, since an empty log would pass the checks for secrets too. The
  // secrets begin alike, so one search covers them, even those within JSON sent as text.
  EXPECT_TRUE(isLogged("order-1") && isLogged("mode_id") && isLogged("response:, User.login"));
  EXPECT_TRUE(isLogged("seriaNo"));
  EXPECT_FALSE(isLogged("secret-"));
  EXPECT_FALSE(isLogged(Player().token));
}

TEST_F(HttpCalls, EventsAreReportedOnlyWhileTheSwitchIsOn) {
  LogIn();
  Http().ReportEvent("Unheard", {});
  Config().switches.Set("event", 1);
  Http().ReportEvent("PayViewShow", {{"scene", "FirstpayBtn"}});
  const auto reports = platform().analytics.Of(AnalyticsRecord::Kind::Report);
  ASSERT_EQ(reports.size(), 1u);
  // Bars join the event's name, its parameters as JSON, the package and the player's id. The call
  // made before the switch was set is dropped, not kept for later.
  EXPECT_EQ(reports[0].value, R"(event|PayViewShow|{"scene":"FirstpayBtn"}|)" +
                                  platform().settings.packageId + "|" +
                                  std::to_string(Player().playerId));
}

}  // namespace
}  // namespace meja
