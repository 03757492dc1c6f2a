/*
 * Checks what the menu, the back key and a closing window do at a table: when they ask first, what
 * they send, and what is left on the screen. A test joins a room, sets the player's state with
 * Changes, acts, and counts the requests that reached the test server. No answer to a leave comes
 * by itself, so the table stays until a test plays the answer with Hear or lets the wait run out.
 * At an ordinary table USER_STATE_CALL stands for a bet that leaving would lose, and
 * USER_STATE_GIVEUP for none.
 */
#include "AppGame.h"
#include "Common/Destinations/Games.h"
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Controller/ErrorCtrl.h"
#include "Game99/ScriptedTable.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Support/FakePlatform.h"

namespace meja::game99 {
namespace {

using TableMenu = ScriptedTable;

TEST_F(TableMenu, AsksOnlyAPlayerWhoWouldLoseABet) {
  const struct {
    const char* entry;
    int command;
    const char* title;
  } kFlows[] = {{"BtnLeave", GameServerCmd::Logout_Room_Req, "离开游戏"},
                {"BtnStandup", CLIENT_MSG99_REQUEST_STANDUP, "站起"},
                {"BtnTable", GameServerCmd::Change_Table_Req, "换桌"}};
  // One table serves all three entries, because the requests are counted but not answered and the
  // player keeps his seat.
  Join(Room({Me(0), Other(3)}));
  for (const auto& flow : kFlows) {
    SCOPED_TRACE(flow.entry);
    Changes(Me(0, USER_STATE_CALL));
    TapInMenu(flow.entry);
    EXPECT_EQ(Label("ConfirmBox/LbTitle"), _txt(flow.title));
    Shot(std::string("table-ask-") + flow.entry);
    Choose("BtnCancel");
    EXPECT_EQ(server.Count(flow.command), 0);
    TapInMenu(flow.entry);
    Choose("BtnSubmit");
    EXPECT_EQ(server.Count(flow.command), 1);

    Changes(Me(0, USER_STATE_GIVEUP));
    TapInMenu(flow.entry);
    // The confirmed request and this one, which went out without a question.
    EXPECT_EQ(server.Count(flow.command), 2);
  }
}

TEST_F(TableMenu, AQuestionBeforeLeavingGoesWithTheStayAndLeavesTheReason) {
  Module<ErrorCtrl>().New();
  ErrorPushMsg idle;
  idle.set_error_code(ERROR_LONG_TIME_NO_ACTION);
  idle.set_show_type(MSG_SHOW_POPWIND_OK);
  TickoutRoomPushMsg kick;
  kick.set_reson(KICKOUT_TIMEOUT);
  // Each way ends the table while the question is open. The two messages carry codes and no text,
  // so the texts expected here are the client's own.
  const struct {
    const char* how;
    std::function<void()> end;
    const char* reason;  // The box that must stay, with its text.
    std::string text;
  } kEnds[] = {{"closed", [] { Games().Close(); }, nullptr, {}},
               {"error", [&] { Hear(GameServerCmd::Error_Message_Push, idle); }, "AlertBox",
                _txt("由于您长时间未操作,系统已将您移出赛事,你可以选择其他赛事重新参加")},
               {"kicked", [&] { Hear(GameServerCmd::Kickout_Room_Push, kick); }, "ConfirmBox",
                _txt("主人是否累了，回大厅休息下吧？")}};
  for (const char* entry : {"BtnLeave", "BtnStandup", "BtnTable"}) {
    for (const auto& end : kEnds) {
      SCOPED_TRACE(std::string(entry) + " " + end.how);
      // Joins anew in each of the nine rounds, since the round before ended its game.
      Join(Room({Me(0, USER_STATE_CALL), Other(3)}));
      TapInMenu(entry);
      ASSERT_TRUE(IsShown("ConfirmBox"));
      end.end();
      Advance(0.5s);
      if (end.reason) {
        // The notice of a kick is a ConfirmBox, as the question is, so finding one on the screen
        // would prove nothing; the text tells them apart.
        EXPECT_EQ(Label(std::string(end.reason) + "/LbMessage"), end.text);
        Choose(std::string(end.reason) + "/BtnSubmit");
      }
      EXPECT_FALSE(IsShown("ConfirmBox"));
      EXPECT_FALSE(IsShown("AlertBox"));
      EXPECT_EQ(Games().GetCurrentGame(), nullptr);
      // A question that is taken away must not count as a yes.
      EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0);
      EXPECT_EQ(server.Count(CLIENT_MSG99_REQUEST_STANDUP), 0);
      EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 0);
      ExpectNothingLeft();
    }
  }
}

TEST_F(TableMenu, AsksWhoeverIsStillInATournament) {
  // Giving up a hand does not end a tournament for the player, so the question still comes; it
  // falls away with USER_STATE_OUT.
  Join(Room({Me(0, USER_STATE_GIVEUP)}, GameType::Game99Sng));
  Tap("MatchBar/BtnClose");
  Advance(0.5s);
  EXPECT_EQ(Label("ConfirmBox/LbTitle"), _txt("退出比赛"));
  Shot("table-ask-tournament");
  Choose("BtnCancel");
  Changes(Me(0, USER_STATE_OUT));
  Tap("MatchBar/BtnClose");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
}

TEST_F(TableMenu, RunsTheEntryUnderTheLiftedFinger) {
  Join(Room({Other(3), Other(5)}));
  Tap("BtnMenu");
  Advance(0.5s);
  // The room holds no seat of the player's own, so there is nothing to stand up from.
  EXPECT_FALSE(Widget("BtnStandup").IsEnabled());

  Press(Widget("BtnLeave").Position());
  // Off the entries nothing is selected, so lifting here runs nothing and leaves the menu open for
  // the next press.
  SlideTo({0, 0});
  EXPECT_FALSE(IsShown("ListMenu/Selected"));
  Release();
  Advance(0.5s);
  Press(Widget("BtnLeave").Position());
  SlideTo(Widget("ListMenu/BtnTable").Position());
  EXPECT_EQ(Widget("ListMenu/Selected").Position(), Widget("ListMenu/BtnTable").Position());
  Shot("table-menu");
  Release();
  Advance(0.5s);
  EXPECT_FALSE(IsShown("ListMenu"));
  // The press began on BtnLeave, yet the entry under the lift is the one that ran.
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 1);
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0);

  TapInMenu("BtnSound");
  EXPECT_FALSE(soundMgr().isPlayEffect());
  EXPECT_EQ(Label("BtnSound/Label"), "OFF");
  // A tap that begins outside the entries closes the menu, unlike the slide to this same point
  // above.
  TapAt({0, 0});
  Advance(0.5s);
  EXPECT_FALSE(IsShown("ListMenu"));
}

TEST_F(TableMenu, TheBackKeyClosesWhatIsOpenBeforeItLeaves) {
  Join(Room({}));
  TapInMenu("BtnPokers");
  Shot("table-rules");
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown("PokerDesc"));
  // Each back must be used up by what the button opened; one that passed through to the table
  // would show in the logout count below.
  for (const char* button : {"BtnMenu", "BtnChat", "BtnChest", "Dealer"}) {
    Tap(button);
    Advance(0.5s);
    Back();
    Advance(0.5s);
  }
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0);
  Back();
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
}

// Closing the window is a leave, with the same question, and the game ends with the table.
TEST_F(TableMenu, AClosingWindowAsksWhatLeavingAsks) {
  AppGame& app = Module<AppGame>();
  Join(Room({Me(0, USER_STATE_CALL), Other(3)}));
  // False keeps the window open while the table deals with the leave.
  EXPECT_FALSE(app.OnCloseRequest());
  Advance(0.5s);
  EXPECT_EQ(Label("ConfirmBox/LbTitle"), _txt("离开游戏"));
  // A second close request during the question adds no other box: one cancel clears the screen.
  EXPECT_FALSE(app.OnCloseRequest());
  Choose("BtnCancel");
  EXPECT_FALSE(IsShown("ConfirmBox"));
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0);

  EXPECT_FALSE(app.OnCloseRequest());
  Choose("BtnSubmit");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  // Sending the leave is not enough to quit; the game ends after the server's answer and one more
  // frame.
  EXPECT_EQ(platform().app.quits, 0);
  Hear(SERVER_MSG99_REP_LEAVE_ROOM, LeaveRoomRepMsg());
  Frame();
  EXPECT_EQ(Games().GetCurrentGame(), nullptr);
  EXPECT_EQ(platform().app.quits, 1);
}

TEST_F(TableMenu, AClosingWindowLeavesAFreePlayerAtOnceAndEndsAnywhereElse) {
  AppGame& app = Module<AppGame>();
  // No table is joined yet, so there is nothing to leave and the window may close at once.
  EXPECT_TRUE(app.OnCloseRequest());
  Join(Room({Me(0, USER_STATE_GIVEUP), Other(3)}));
  EXPECT_FALSE(app.OnCloseRequest());
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  EXPECT_FALSE(IsShown("ConfirmBox"));
  // A server that never answers the leave is not waited for.
  Advance(3s);
  EXPECT_EQ(platform().app.quits, 1);
}

TEST_F(TableMenu, TheRulesAlsoOpenAwayFromTheTable) {
  ASSERT_TRUE(OpenRules(GameType::Game99));
  Choose("PokerDesc");
  EXPECT_FALSE(IsShown("PokerDesc"));
}

TEST_F(TableMenu, ShowsTheTimeTheSignalTheRewardsAndTheOffer) {
  const auto offers = Watch<CheapPayScreen>();
  // Starts with no reward marked, so that the dot seen later comes from the value set below.
  Config().reddottips.Clear();
  Join(Room({}));
  EXPECT_EQ(Label("Time"), "12:00");
  EXPECT_EQ(Widget("Wifi").Sprite(), "wifi_2");
  EXPECT_FALSE(IsShown("BtnChest/RedDot"));
  Tap("MenuLayer/BtnPay");
  ASSERT_EQ(offers->size(), 1u);
  EXPECT_EQ(offers->front().scene, PaymentScene::Fastpay_99PayBtn);

  Config().reddottips.Set("welfare", 1);
  Bus().Publish(EventMessage::Update_Reddot, false);
  // Short enough to catch the chest in the middle of its shake, when its rotation is not 0.
  Advance(0.06s);
  EXPECT_TRUE(IsShown("BtnChest/RedDot"));
  EXPECT_NE(Widget("BtnChest").Rotation(), 0);

  // The delay is added on the way there and on the way back.
  server.Delay(GameServerCmd::Heart_Beat_Req, 0.1s);
  // 0.1 s each way makes a round trip of 0.2 s, enough to lose the best mark; 0.6 s makes 1.2 s
  // and brings the lowest.
  AdvanceUntil([&] { return Widget("Wifi").Sprite() == "wifi_1"; });
  server.Delay(GameServerCmd::Heart_Beat_Req, 0.6s);
  AdvanceUntil([&] { return Widget("Wifi").Sprite() == "wifi_0"; });
}

// Two heartbeats left unanswered count as a lost connection: the mark, the notice and the way out
// are those of a lost socket, while the renewed connection is still being made.
TEST_F(TableMenu, UnansweredHeartbeatsCountAsALostConnection) {
  Join(Room({Me(0, USER_STATE_CALL), Other(3)}));
  // Keeps the new connection unfinished for the 10 s that the test waits; otherwise the notice
  // could be gone before it is looked for.
  server.SetConnectTime(30);
  server.Drop(GameServerCmd::Heart_Beat_Req);
  // The heartbeats go out after 3 and 6 s of silence, and the table may have been silent for up to
  // 3 s already.
  Advance(5s);
  // The silence is now 5 to 8 s long, so a second heartbeat may be out but is not yet given up.
  // After 5 s more it is at least 10 s, and both count as unanswered.
  EXPECT_FALSE(IsShown("ConnectionNotice"));
  Advance(5s);
  EXPECT_TRUE(IsShown("ConnectionNotice"));
  EXPECT_EQ(Widget("Wifi").Sprite(), "wifi_0");
  // Staying would save no bet that the server cannot hear of: no question holds him.
  TapInMenu("BtnLeave");
  EXPECT_FALSE(IsShown("ConfirmBox"));
  // The table closes without waiting for the server's word, which could not come.
  EXPECT_EQ(Games().GetCurrentGame(), nullptr);
  EXPECT_FALSE(IsShown("ConnectionNotice"));
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja::game99
