// The room activity's button at the QiuQiu table's menu.
#include "Common/Destinations/Rewards.h"
#include "Common/EventMessage.h"
#include "Controller/Dialog/Rewards/RoomActivityCtrl.h"
#include "Game99/ScriptedTable.h"
#include "Http/Data/GameConfig.h"
#include "Http/Http.h"
#include "standin/FreeGold.h"
#include "standin/Luckwheel.h"

namespace meja::game99 {
namespace {

constexpr auto kButton = "BtnRoomActivity/RoomActivityButton";
constexpr auto kLabel = "BtnRoomActivity/RoomActivityButton/Label";
constexpr auto kReady = "BtnRoomActivity/RoomActivityButton/Icon";
constexpr auto kPicture = "BtnRoomActivity/RoomActivityButton/Picture";

// The tests drive the button through two inputs, the activity's switch and its record in the game
// config, and then read the result back from the table's widgets. Because both live in the config
// and not in the table, they outlast a closed table, which several tests rely on.
class RoomActivity : public ScriptedTable {
 protected:
  void SetUp() override {
    ScriptedTable::SetUp();
    Config().switches.Set("luckywheel", 0);
  }
  // Replaces the whole record, so nothing from an earlier case stays in it. The tests call it
  // before sitting down, so that the table finds the activity already running.
  void Runs(std::string_view activity, const char* record) {
    Config().switches.Set(activity, 1);
    Config().*RecordOf(activity) = Json::Parse(record);
  }
  // Any name other than the wheel's or the scratch cards' falls through to the monopoly record, so
  // a misspelt activity would fill that one without an error.
  static Json GameConfig::*RecordOf(std::string_view activity) {
    if (activity == "luckywheel") return &GameConfig::wheelRoomData;
    return activity == "scratch" ? &GameConfig::scratchRoomData : &GameConfig::monopolyRoomData;
  }
  void Sit() { Join(Room({Me(0), Other(1)})); }
  // The win is announced on the event bus, without a hand being played; the frame that follows
  // comes before any label is read.
  void Result(bool isWin) {
    Bus().Publish(EventMessage::Game_Result, isWin, GameType::Game99);
    Frame();
  }
};

TEST_F(RoomActivity, ShowsTheFirstRunningActivityOnlyWhenThisGameHasPlaysLeftToEarn) {
  // One of six plays is earned and two of the three wins for the next are in, which the label
  // shows as 2/3.
  constexpr auto kHalfway = R"({"game_id": [8, 9], "times": 1, "maxtimes": 6, "num": 2, "cnt": 3})";
  const struct {
    const char* name;
    // The order here is only the order of switching on. The first case lists the scratch cards
    // first and still expects the wheel.
    std::vector<std::pair<const char*, const char*>> activities;
    const char* picture;  // Null: no button.
    // Left out together with the picture when no button is expected; both are then null, and the
    // label is not read.
    const char* label;
  } cases[] = {
      {"the wheel before the scratch cards",
       {{"scratch", kHalfway}, {"luckywheel", kHalfway}},
       "room_luckwheel",
       "2/3"},
      {"the dice board alone", {{"monopoly", kHalfway}}, "room_monopoly", "2/3"},
      {"numbers as text",
       {{"scratch",
         R"({"game_id": ["8"], "times": "1", "maxtimes": "6", "num": "1", "cnt": "3"})"}},
       "room_scratch",
       "1/3"},
      {"progress that is no number",
       {{"luckywheel", R"({"game_id": [8], "times": 0, "maxtimes": 6, "num": "x", "cnt": 3})"}},
       "room_luckwheel",
       "0/3"},
      {"every play earned",
       {{"luckywheel", R"({"game_id": [8], "times": 6, "maxtimes": 6, "num": 0, "cnt": 3})"}}},
      {"another game's activity",
       {{"luckywheel", R"({"game_id": [9, 13], "times": 0, "maxtimes": 6, "num": 0, "cnt": 3})"}}},
      {"no earned count", {{"luckywheel", R"({"game_id": [8], "maxtimes": 6, "cnt": 3})"}}},
      {"an empty record", {{"luckywheel", "{}"}}},
      {"a running activity whose record is empty, before one that has plays",
       {{"monopoly", kHalfway}, {"luckywheel", "{}"}}},
      {"no activity", {}},
  };
  for (const auto& [name, activities, picture, label] : cases) {
    // The switches outlast a case, so all three go off before the case's own activities go on. Old
    // records may stay behind, since an activity that is switched off is passed over.
    for (const char* activity : {"luckywheel", "scratch", "monopoly"}) {
      Config().switches.Set(activity, 0);
    }
    for (const auto& [activity, record] : activities) Runs(activity, record);
    Sit();
    // An assertion and not an expectation, because the checks below need the button's parts to be
    // there.
    ASSERT_EQ(IsShown(kButton), picture != nullptr) << name;
    if (picture) {
      EXPECT_EQ(Widget(kPicture).Sprite(), picture) << name;
      EXPECT_EQ(Label(kLabel), label) << name;
      EXPECT_FALSE(IsShown(kReady)) << name;
    }
    // Each case needs a newly entered table, so the old one is closed before the next config is
    // written.
    Games().Close();
    Frame();
  }
}

TEST_F(RoomActivity, WonGamesFillItAndTheNextTableGoesOnFromThere) {
  Runs("luckywheel", R"({"game_id": [8], "times": 1, "maxtimes": 6, "num": 1, "cnt": 3})");
  // Has to be in place before the tap, as it collects the openings of the wheel from here on.
  const auto opened = Watch<LuckwheelScreen>();
  Sit();
  Result(true);
  Result(false);
  // The record starts at 1, the win makes it 2 and the loss leaves it there.
  EXPECT_EQ(Label(kLabel), "2/3");
  EXPECT_FALSE(IsShown(kReady));
  Shot("table-room-activity");
  Tap(kButton);
  EXPECT_EQ(opened->size(), 1u);

  Games().Close();
  Frame();
  Result(true);  // In the lobby nothing follows the activity.
  EXPECT_EQ(Config().wheelRoomData["num"].Int(), 2);

  // The new table reads the stored 2, and the next win brings it to 3 of 3, where the finished
  // text replaces the figures and the icon appears.
  Sit();
  EXPECT_EQ(Label(kLabel), "2/3");
  Result(true);
  EXPECT_EQ(Label(kLabel), _txt("已完成"));
  EXPECT_TRUE(IsShown(kReady));
  Shot("table-room-activity-ready");
  // A win beyond the full count must not turn the label into something like 4/3.
  Result(true);
  EXPECT_EQ(Label(kLabel), _txt("已完成"));
}

TEST_F(RoomActivity, ATournamentTableHasNoButtonAndItsWinsDoNotCount) {
  const int sng = GameId(GameType::Game99Sng);
  // The tournament's own id is put among the record's games, so a missing button must come from
  // the kind of table and not from the list. The formatted text is a temporary that lives until
  // Runs has parsed it.
  Runs("luckywheel",
       Format(R"({"game_id": [8, %s], "times": 0, "maxtimes": 6, "num": 1, "cnt": 3})", sng)
           .c_str());
  Join(Room({Me(0), Other(1)}, GameType::Game99Sng));
  EXPECT_FALSE(IsShown(kButton));
  Bus().Publish(EventMessage::Game_Result, true, GameType::Game99Sng);
  Frame();
  Games().Close();
  Frame();
  EXPECT_EQ(Config().wheelRoomData["num"].Int(), 1);

  // At an ordinary table the same record does give a button, still at 1/3 after the tournament
  // win.
  Sit();
  EXPECT_EQ(Label(kLabel), "1/3");
}

TEST_F(RoomActivity, IsDrawnDisabledWhileItsActivityIsNotInThisClient) {
  // Done before sitting down, so that the table draws the button with no wheel screen to open. It
  // is shown all the same but takes no tap.
  Navigate().Forget<LuckwheelScreen>();
  Runs("luckywheel", R"({"game_id": [8], "times": 0, "maxtimes": 6, "num": 0, "cnt": 3})");
  Sit();
  ASSERT_TRUE(IsShown(kButton));
  EXPECT_FALSE(TryTap(Widget(kButton)));
  Shot("table-room-activity-disabled");
}

TEST_F(RoomActivity, TheActivitysOwnAnswersRedrawItOnlyAtTheTable) {
  // The count is full, 3 of 3, while no play is used yet (0 of 2), so the button starts out
  // finished.
  Runs("scratch", R"({"game_id": [8], "times": 0, "maxtimes": 2, "num": 3, "cnt": 3})");
  auto& activity = Module<RoomActivityCtrl>();
  // No table is open yet, so the answer is dropped and the record keeps its 0.
  activity.UpdateRoomActivityProgress(Json::Parse(R"({"times": 1, "num": 0, "cnt": 3})"));
  EXPECT_EQ(Config().scratchRoomData["times"].Int(), 0);

  Sit();
  EXPECT_EQ(Label(kLabel), _txt("已完成"));
  activity.UpdateRoomActivityProgress(Json::Parse(R"({"times": 1, "num": 0, "cnt": 4})"));
  EXPECT_EQ(Label(kLabel), "0/4");
  EXPECT_FALSE(IsShown(kReady));
  // The 2 comes as text and still counts as a number: it reaches the maximum of 2 and the button
  // goes. The answer names no maximum, so the record has to keep its own.
  activity.UpdateRoomActivityProgress(Json::Parse(R"({"times": "2", "num": 0, "cnt": 4})"));
  EXPECT_FALSE(IsShown(kButton));
  EXPECT_EQ(Config().scratchRoomData["maxtimes"].Int(), 2);

  // An answer that comes after the table has closed changes nothing.
  Games().Close();
  Frame();
  activity.UpdateRoomActivityProgress(Json::Parse(R"({"times": 0, "num": 1, "cnt": 2})"));
  EXPECT_EQ(Config().scratchRoomData["times"].Text(), "2");
}

TEST_F(RoomActivity, TheStandInCountsTodaysWonQiuQiuHandsTowardTheWheel) {
  Json rounds = Json::Parse(R"([{"gameid": 8, "won_times": 0, "lost_times": 0}])");
  server.account().rounds = rounds;
  // Midnight passes while the account has no wins, so the four set below all belong to the new
  // day.
  server.PassMidnight();
  EXPECT_EQ(standin::WinsToday(server, server.account(), GameId(GameType::Game99)), 0);
  server.account().rounds = Json::List({Json(rounds.At(0)).Set("won_times", 4)});
  // One spin was earned with three of them at the wheel.
  auto& wheel = server.State<standin::Luckwheel>().byPlayer[server.account().id];
  wheel.day = server.Today();
  wheel.earnedToday = 1;
  Scope scope;
  Http().Request(scope, "Base.init", Json::Object(),
                 [](const Json& answer) { Config().SetStartData(answer); });
  Advance(100ms);
  Config().switches.Set("luckywheel", 1);  // As the login has it.
  Sit();
  EXPECT_EQ(Widget(kPicture).Sprite(), "room_luckwheel");
  // Four wins today less the three that paid for the earned spin leave 1 of 3.
  EXPECT_EQ(Label(kLabel), "1/3");
}

}  // namespace
}  // namespace meja::game99
