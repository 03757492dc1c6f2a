#include <filesystem>
#include <fstream>
#include <regex>

#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/VipConfig.h"
#include "Http/Http.h"
#include "Net/BroadcastType.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/RoomPayloads.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"
#include "standin/Core/Wording.h"
#include "standin/Tables/TableScript.h"

namespace meja {
namespace {

using namespace GameServerCmd;
using standin::Account;

class StandIn : public OnlineTest {
 protected:
  // The seasoned player, for his friends, whose letters answer him.
  StandIn() { server.MakeSeasoned(); }

  // The answer is absent until it arrives.
  void Ask(std::string_view method) {
    // Cleared first, so that a delayed or lost answer reads as absent and not as the answer to the
    // request before.
    answer = {};
    // As the server sent it: what a test reads is no read of the client's.
    Http().Request(scope, method, Json::Object(),
                   [this](const Json& got) { answer = Json::Parse(got.Dump()); });
    // One frame is enough for an answer that is not held up; a delayed one needs Advance after
    // this call.
    Frame();
  }

  void EnterRoom(GameType game, int roomId) {
    LoginRoomReqMsg request;
    request.set_game_id(GameId(game));
    request.set_room_id(roomId);
    request.set_login_type(LOGIN_TYPE_JOIN_NEW_ROOM);
    Net().Send(Login_Room_Req, request);
  }

  Json answer;
  // The callback in Ask is registered under this scope and writes to `answer`, so the scope is
  // declared after it and is destroyed first.
  Scope scope;
};

// Writes down what happens to it.
class DiaryRoom : public standin::Room {
 public:
  // The diary is held by reference and must outlive the room.
  DiaryRoom(standin::Server& host, standin::RoomSetup setup, std::string& diary)
      : Room(host, setup), diary_(diary) {
    OnCommand(Logout_Room_Req, [this](Account& player) { server().rooms().Leave(player); });
    // Counted from the room's making, so a room that is closed within ten seconds leaves no "deal"
    // in the diary.
    After(10, [this] { Note("deal"); });
  }

  void OnEnter(Account&, int loginType) override { Note("enter" + std::to_string(loginType)); }
  void OnLeave(Account&) override { Note("leave"); }
  void OnDisconnect(Account&) override { Note("away"); }

 private:
  void Note(const std::string& what) { diary_ += std::to_string(id()) + ":" + what + " "; }

  std::string& diary_;
};

// After one credit of 500, the same order adds nothing, a debit of 501 is more than there is, a
// debit of -1 would be a hidden credit, and INT64_MAX on top of 500 would overflow. Each refusal
// leaves the balance alone, so the debit of 200 ends at 300.
TEST(Ledger, CreditsAnOrderOnceAndNeverOverdraws) {
  standin::Ledger gold;
  EXPECT_TRUE(gold.CreditOnce("order-1", 500));
  EXPECT_FALSE(gold.CreditOnce("order-1", 500));
  EXPECT_FALSE(gold.Debit(501, "bet"));
  EXPECT_FALSE(gold.Debit(-1, "bet"));
  EXPECT_FALSE(gold.Credit(INT64_MAX, "win"));
  EXPECT_TRUE(gold.Debit(200, "bet"));
  EXPECT_EQ(gold.balance(), 300);
}

// The member's key counts as well as its text: "Rose" is translated as a name but not as an icon,
// which names a picture. A text that fits no wording comes back as it was.
TEST(Wording, TranslatesWhatAPlayerReadsAndKeepsItsAmounts) {
  const Json answer = Json::Parse(R"({"list": [{"title": "Win 12.5K gold", "icon": "Rose"},
      {"name": "Rose", "reward": 5}, {"name": "Win some gold"}], "none": []})");
  EXPECT_EQ(standin::RewordAnswer(answer, "id"),
            Json::Parse(R"({"list": [{"title": "Menangkan 12.5K koin", "icon": "Rose"},
      {"name": "Mawar", "reward": 5}, {"name": "Win some gold"}], "none": []})"));
  EXPECT_EQ(standin::RewordAnswer(answer, "en"), answer);
}

// A refusal that a new feature adds without its translations fails here.
TEST(Wording, HasEveryRefusalOfTheStandInInEachLanguage) {
  // Its text stands in the call or in a constant that the call names.
  const std::regex refusal(R"re(Reply::Error\([^,()]+, (?:"([^"]+)"|(k\w+)))re");
  int found = 0;
  // The path is relative and the iterator throws if it is not there, so the test has to run from
  // the project's root.
  for (const auto& file : std::filesystem::recursive_directory_iterator("tools/standin")) {
    if (file.path().extension() != ".cpp") continue;
    std::ifstream stream(file.path());
    const std::string source(std::istreambuf_iterator<char>(stream), {});
    for (std::sregex_iterator match(source.begin(), source.end(), refusal), end; match != end;
         ++match) {
      std::smatch constant;
      const std::regex definition("constexpr char " + (*match)[2].str() +
                                  R"re(\[\] = "([^"]+)")re");
      // A constant is looked up in the same source file only. Where the call holds the text
      // itself, the second group is unmatched and the search is skipped.
      const bool isNamed = (*match)[2].matched && std::regex_search(source, constant, definition);
      const std::string english = isNamed ? constant[1].str() : (*match)[1].str();
      // A named constant that this file does not define leaves the text empty, and it is neither
      // checked nor counted.
      if (english.empty()) continue;
      ++found;
      for (const char* language : {"id", "th"}) {
        // Reword gives back the English where it has no translation, so an unchanged text means a
        // missing one.
        EXPECT_NE(standin::Reword(english, language), english) << language << ": " << english;
      }
    }
  }
  // Without this the test would pass on nothing if the calls changed their form and the pattern
  // matched none of them.
  EXPECT_GT(found, 20);
}

TEST_F(StandIn, SpeaksThePlayersLanguageOnTheSocketButKeepsTheirOwnWords) {
  platform().settings.language = "id";
  SignIn();
  std::vector<std::string> texts;
  Net().Listen<BroadcastPushMsg>(scope, Broadcast_Push, [&](const BroadcastPushMsg& push) {
    texts.push_back(Json::Parse(push.msg_info())["msg"].Text());
  });
  server.Broadcast(MsgType::Broadcast, {{"msg", "Our staff will never ask for your password."}});
  // "Rose" has a translation, as the wording test shows, so its coming through unchanged proves
  // that a player's horn is left alone.
  server.Broadcast(MsgType::SendHorn, {{"mid", 1}, {"nick", "Budi"}, {"msg", "Rose"}});
  Frame();
  EXPECT_EQ(texts, (std::vector<std::string>{"Staf kami tidak akan pernah meminta kata sandimu.",
                                             "Rose"}));
}

// The bots' table talk, horns and letters, and the customer service's reply, to a Thai player.
TEST_F(StandIn, BotsAndStaffWriteInThePlayersLanguage) {
  platform().settings.language = "th";
  server.account().gold.Set(50'000'000);
  SignIn();
  std::vector<std::string> lines;
  std::vector<std::string> horns;
  Net().Listen<ChatMsgPushMsg>(scope, RoomChat_Msg_Req, [&](const ChatMsgPushMsg& push) {
    const auto chat = ReadRoomChatPayload(push.chat_msg());
    if (chat && !chat->msgContent.empty()) lines.push_back(chat->msgContent);
  });
  Net().Listen<BroadcastPushMsg>(scope, Broadcast_Push, [&](const BroadcastPushMsg& push) {
    if (push.msg_type() == MsgType::SendHorn)
      horns.push_back(Json::Parse(push.msg_info())["msg"].Text());
  });
  std::vector<std::string> letters;
  Net().Listen<ChatpPushMsg>(scope, FriendChat_Msg_Push, [&](const ChatpPushMsg& push) {
    for (const MsgArry& sender : push.chat_msg()) {
      for (const MsgInfo& line : sender.msg_info()) letters.push_back(line.msg_cont());
    }
  });
  SetChatMsgFlagReqMsg receiving;
  receiving.set_recv_flag(1);
  Net().Send(ChatMsg_FlagReq, receiving);
  ChatReqMsg letter;
  letter.set_recv_uid(server.accounts().bots().front()->id);
  letter.set_msg_cont("สวัสดี");
  letter.set_msg_type(1);
  Net().Send(FriendChat_Msg_Req, letter);
  // Watching, so that no missed turn sends the player away.
  server.State<standin::TableScript>().autoSit = false;
  EnterRoom(GameType::GamePoker, 0);
  Advance(10min);
  Ask("Feedback.get");
  ASSERT_FALSE(answer["list"].Items().empty());
  // In UTF-8 the Thai block, U+0E00 to U+0E7F, is written with the lead bytes E0 B8 or E0 B9. One
  // such letter is enough, so a text may also hold a name or a number in Latin script.
  const auto isThai = [](const std::string& text) {
    return text.find("\xE0\xB8") != text.npos || text.find("\xE0\xB9") != text.npos;
  };
  EXPECT_GE(lines.size(), 2u);
  EXPECT_GE(horns.size(), 2u);
  ASSERT_EQ(letters.size(), 1u) << "the friend's answer";
  const std::vector<std::string> service{answer["list"].Items().front()["a"].Text()};
  for (const auto& said : {lines, horns, letters, service}) {
    for (const std::string& text : said) EXPECT_TRUE(isThai(text)) << text;
  }
}

// What the mail and the notices promise on top-ups is what the store credits: the VIP levels'
// extra gold, and no more.
TEST_F(StandIn, PromisesOnlyTheTopUpBonusThatItCredits) {
  SignIn();
  const std::regex promise(R"re((\d+)% at VIP (\d+))re");
  int promises = 0;
  for (const char* method : {"Message.syslog", "Base.notice"}) {
    Ask(method);
    for (const Json& row : answer["list"].Items()) {
      const std::string text = row["content"].Text();
      EXPECT_EQ(text.find("Sunday"), text.npos) << text;
      for (std::sregex_iterator match(text.begin(), text.end(), promise), end; match != end;
           ++match, ++promises) {
        // The pattern's first group is the percentage and its second the level: "5% at VIP 2"
        // would need level 2 to give 5 percent.
        EXPECT_EQ(VipConfig::GetLevel(std::stoi((*match)[2])).goldPercent, std::stoi((*match)[1]))
            << text;
      }
    }
  }
  EXPECT_GE(promises, 2);
}

TEST_F(StandIn, ALoginFillsTheRecordsWithWhatFeaturesAdded) {
  // More than 32 bits hold, so an amount cut short on its way to the client would show.
  server.account().gold.Set(5'000'000'000);
  server.Extend("User.login", Json::Parse(R"({"reward": {"bankrupt": {"trigger_money": 7}}})"));
  SignIn();
  EXPECT_EQ(Player().playerId, server.account().id);
  EXPECT_EQ(Player().money, 5'000'000'000);
  EXPECT_EQ(Config().bankruptMoney, 7);
  // The fixture's other members stay. The client never reads this one, so the test reads a copy.
  EXPECT_EQ(Json::Parse(Config().reward.Dump())["bankrupt"]["grant_times"].Int(), 3);
  EXPECT_TRUE(server.Get(Player().avatar).value().body.starts_with("\x89PNG"));
  EXPECT_TRUE(server.Get(Config().GetImgRootUrl("banner.png")));
}

TEST_F(StandIn, RefusesAWrongTokenOnBothRoads) {
  SignIn();
  server.account().token = "newer";
  Ask("Base.gameinfo");
  EXPECT_EQ(CodeOf(answer), 401);

  int error = 0;
  Net().Listen<ErrorPushMsg>(scope, Error_Message_Push,
                             [&](const ErrorPushMsg& push) { error = push.error_code(); });
  // Sends the earlier login again, which still carries the token from before the change.
  Net().Send(Login_Game_Req, server.Last<LoginLobbyReqMsg>());
  Frame();
  EXPECT_EQ(error, ERROR_LOGIN_TOKEN_ERROR);
  EXPECT_FALSE(server.IsOnline(server.account()));
}

TEST_F(StandIn, KeepsAPlayerInTheRoomThroughARestartAndClosesItBehindThem) {
  std::string diary;
  server.rooms().OnGame(GameType::GameRemi, [&](Account&, standin::RoomSetup setup) {
    return std::make_unique<DiaryRoom>(server, setup, diary);
  });
  SignIn();
  EnterRoom(GameType::GameRemi, 77);

  RestartClient();
  int heldIn = 0;
  Net().Listen<LoginLobbySuccessRepMsg>(scope, Login_Game_Res,
                                        [&](const auto& login) { heldIn = login.room_id(); });
  SignIn();
  EnterRoom(GameType::GameLobby, heldIn);

  ChangeRoomReqMsg change;
  change.set_game_id(GameId(GameType::GameRemi));
  Net().Send(Change_Table_Req, change);
  Advance(11s);
  Net().Send(Logout_Room_Req);
  // Room 77 has no "deal", as the change of table closes it before its ten seconds are over. The
  // return through the lobby reaches it by its id alone, and 11 seconds in room 1001 are enough
  // for that room's deal.
  EXPECT_EQ(diary, "77:enter1 77:away 77:enter4 77:leave 1001:enter2 1001:deal 1001:leave ");
}

TEST_F(StandIn, AnswersCanBeRefusedDelayedLostOrFailed) {
  SignIn();
  int served = 0;
  server.OnMethod("Task.daily", [&](Account&, const Json&) { return Json{{"n", ++served}}; });

  server.Refuse("Task.daily", 7);
  Ask("Task.daily");
  EXPECT_EQ(CodeOf(answer), 7);

  server.Restore("Task.daily");
  server.Delay("Task.daily", 2s);
  Ask("Task.daily");
  EXPECT_TRUE(answer.IsAbsent());
  Advance(2s);
  EXPECT_EQ(answer["n"].Int(), 1);

  server.Drop("Task.daily");
  Ask("Task.daily");
  // The client gives up after 30 seconds: at 29 there is still no answer, and one second later the
  // failure arrives.
  Advance(29s);
  EXPECT_TRUE(answer.IsAbsent());
  Advance(1s);
  EXPECT_EQ(answer["code"].Int(), kTransportFailure);

  server.Fail("Task.daily");
  Ask("Task.daily");
  EXPECT_EQ(answer["code"].Int(), kTransportFailure);
  // All four requests are counted as calls, but the handler ran twice. The delayed answer carried
  // n = 1, so the refusal before it had not run the handler.
  EXPECT_EQ(served, 2);
  EXPECT_EQ(server.Calls("Task.daily"), 4);
}

}  // namespace
}  // namespace meja
