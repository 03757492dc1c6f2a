// What a server must answer at a start, and what it may leave unanswered.
#include "Controller/MessageBox.h"
#include "Http/Data/GamePlayer.h"
#include "Http/HttpCatalog.h"
#include "Support/OnlineTest.h"
#include "Support/Sources.h"

namespace meja {
namespace {

constexpr int kNotImplemented = 501;

class Start : public OnlineTest {
 protected:
  void StartToLobby() {
    Launch();
    LogInAsGuest();
    Advance(5s);
  }
  // At rest in the lobby, with nothing in front of it.
  bool IsQuietInLobby() {
    return IsShown("LobbyView") && !IsShown("LoginView") && !IsShown("AlertBox") &&
           !IsShown("LoadingView") && Boxes().IsIdle();
  }
};

TEST_F(Start, CallsOnlyWhatTheCatalogSaysItNeedsOrMayGoWithout) {
  StartToLobby();
  ASSERT_TRUE(IsQuietInLobby());
  std::vector<std::string_view> called;
  for (const HttpCatalog::Method& method : HttpCatalog::Methods()) {
    if (server.Calls(method.name) == 0) continue;
    called.push_back(method.name);
    EXPECT_NE(method.refusal == HttpCatalog::Refusal::Quiet, !method.isOptionalAtStart)
        << method.name;
  }
  EXPECT_EQ(called, (std::vector<std::string_view>{"Base.upgrade", "User.login", "Store.goodsList",
                                                   "Base.init", "Rank.wealth"}));
}

// The order that the operator's reference gives, from a first start with an empty data folder.
TEST_F(Start, AFirstStartChecksForAnUpdateAloneUntilTheGuestTapThenLogsInInOrder) {
  Launch();
  Advance(5s);
  ASSERT_TRUE(IsShown("BtnGuest"));
  EXPECT_EQ(server.methodsInOrder(), std::vector<std::string>{"Base.upgrade"});
  LogInAsGuest();
  Advance(5s);
  ASSERT_TRUE(IsQuietInLobby());
  EXPECT_EQ(server.methodsInOrder(),
            (std::vector<std::string>{"Base.upgrade", "User.login", "Store.goodsList",
                                      "Rank.wealth", "Base.init"}));
}

// The operator's reference's worked answers of a start, by method: each JSON block under the line
// that names its method.
std::map<std::string, Json, std::less<>> WorkedAnswers() {
  const std::string doc = ReadSource("docs/wire.md");
  std::map<std::string, Json, std::less<>> answers;
  const size_t start = doc.find("#### Worked answers of a start");
  const size_t end = doc.find("\n#### ", start + 1);
  std::string method;
  for (size_t at = start; at < end && at < doc.size();) {
    const size_t next = std::min(doc.find('\n', at), doc.size());
    const std::string_view line(doc.data() + at, next - at);
    at = next + 1;
    if (line != "```json") {
      if (line.starts_with('`')) method = line.substr(1, line.find('`', 1) - 1);
      continue;
    }
    const size_t close = doc.find("\n```", at);
    answers[method] = Json::Parse(doc.substr(at, close - at));
    at = close + 4;
  }
  return answers;
}

TEST_F(Start, TheReferencesWorkedAnswersTakeAGuestToAQuietLobby) {
  const auto answers = WorkedAnswers();
  ASSERT_EQ(answers.size(), 5u);
  // The socket takes only the ids, the token and the address that the stand-in gave: a first
  // login fetches them, and the worked login carries them in place of its own.
  StartToLobby();
  Json login = answers.at("User.login");
  Json player = login["player"];
  player.Set("mid", Player().playerId).Set("xxx", Player().userId).Set("token", Player().token);
  login.Set("player", player);
  login.Set("server",
            {{"ip", server.options().socketAddress}, {"port", server.options().socketPort}});
  server.Answer("User.login", login);
  for (const char* method : {"Base.upgrade", "Store.goodsList", "Rank.wealth", "Base.init"})
    server.Answer(method, answers.at(method));
  RestartClient();
  StartToLobby();
  ASSERT_TRUE(IsQuietInLobby());
  EXPECT_EQ(Player().money, 500'000);
  // The switches of the worked login show the lottery's diamond and sports guessing alone.
  EXPECT_TRUE(IsShown("BtnIndiana"));
  EXPECT_TRUE(IsShown("BtnQuiz"));
  for (const char* hidden : {"BtnVideo", "BtnWheel", "BtnMonopoly", "BtnScratch", "BtnPesta"})
    EXPECT_FALSE(IsShown(hidden)) << hidden;
}

TEST_F(Start, AMinimalServerMayRefuseTheOptionalCallsWithNoMessage) {
  std::vector<std::string> optional;
  for (const HttpCatalog::Method& method : HttpCatalog::Methods()) {
    if (method.isOptionalAtStart) optional.emplace_back(method.name);
  }
  ASSERT_FALSE(optional.empty());
  // Each alone, then all at once.
  std::vector<std::vector<std::string>> refusals;
  for (const std::string& method : optional) refusals.push_back({method});
  refusals.push_back(optional);
  for (const auto& refused : refusals) {
    for (const std::string& method : refused) server.Refuse(method, kNotImplemented);
    StartToLobby();
    for (const std::string& method : refused) EXPECT_GT(server.Calls(method), 0) << method;
    EXPECT_TRUE(IsQuietInLobby()) << refused.size() << " refused, the first " << refused[0];
    EXPECT_TRUE(Player().IsSignedIn());
    for (const std::string& method : refused) server.Restore(method);
    RestartClient();
  }
}

TEST_F(Start, TheUpdateCheckNamesNoPlayerAndTheGuestIsKnownByTheDevice) {
  StartToLobby();
  const Json check = server.LastEnvelope("Base.upgrade");
  EXPECT_EQ(check["mid"], Json(0));
  EXPECT_EQ(check["money"], Json(0));
  EXPECT_EQ(check["token"], Json(""));
  EXPECT_TRUE(check["xxx"].IsAbsent());

  const Json login = server.LastParams("User.login");
  EXPECT_EQ(login["sid"], Json(100));
  EXPECT_EQ(login["device_main"], check["param"]["device_main"]);
  EXPECT_EQ(login["device_less"], check["param"]["device_less"]);
  const int64_t guest = Player().playerId;

  // The same data folder is the same device, and so the same guest.
  RestartClient();
  StartToLobby();
  EXPECT_EQ(Player().playerId, guest);
  EXPECT_EQ(server.LastParams("User.login")["device_main"], login["device_main"]);
}

TEST_F(Start, APlayerIdIsAWholeNumberOrItsDecimalText) {
  const struct {
    Json mid;
    int64_t id;  // 0 where the login counts as a network error.
  } kCases[] = {
      {100001, 100001}, {"100001", 100001}, {"100001x", 0}, {"", 0},
      {nullptr, 0},     {true, 0},          {Json(), 0},
  };
  for (const auto& [mid, id] : kCases) {
    Player().ClearLogin();
    const bool isTaken = Player().SetPlayer(LoginType::Guest, Json{{"mid", mid}, {"nick", "Ana"}});
    EXPECT_EQ(isTaken, id != 0) << mid.Dump();
    EXPECT_EQ(Player().playerId, id) << mid.Dump();
  }
}

}  // namespace
}  // namespace meja
