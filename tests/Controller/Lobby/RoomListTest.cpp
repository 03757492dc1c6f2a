/*
 * The room list that a game's button opens in the lobby is driven through its widgets and checked
 * by what it shows and by what reaches the fake server. Each test goes in through Open, which logs
 * in, taps a game's TableSelect and waits a second. PushLevels then replaces the rows where a test
 * needs known levels. Room logins are silenced by the base fixture, so an entry stops at its
 * request, which the tests read back.
 */
#include "Common/Destinations/Games.h"
#include "Common/Functions.h"
#include "Controller/GameLoadingCtrl.h"
#include "LobbyTest.h"
#include "Net/BroadcastType.h"

namespace meja {
namespace {

class RoomList : public LobbyTest {
 protected:
  void Open(const std::string& button) {
    EnterProduct();
    Tap(button + "/TableSelect");
    Advance(1s);
  }
  // Levels that are numbered 10, 20, ...
  void PushLevels(int count, int recommended) {
    // A row's level is ten times its position, so a recommended 30 means row 3 and 400 means row
    // 40. Position and level can therefore never be mistaken for each other.
    OnlineUserCntPushMsg list;
    list.set_game_id(99);
    list.set_recommend_level(recommended);
    for (int row = 1; row <= count; ++row) list.add_place_info()->set_level(10 * row);
    server.Push(GameServerCmd::Online_User_Push, list);
    Frame();
  }
  int AskedGame() {
    return server.Last<GetOnlineUserCntReqMsg>(GameServerCmd::Online_User_Req).game_id();
  }
};

TEST_F(RoomList, TakesTheLobbysPlaceAndGivesItBack) {
  int rules = 0;
  Navigate().Register<RulesScreen<GameType::Game99>>([&](const auto&) { ++rules; });
  Open("GamePlayNow");
  EXPECT_FALSE(IsShown("MenuView") || IsShown("PlayerView") || IsShown("RankView"));
  EXPECT_EQ(Label("TableView/LbTitle"), _txt("QiuQiu"));
  EXPECT_EQ(Label("Table_2/LbStake"), Format(_txt("底注 %s"), Figures("5,000")));
  server.Broadcast(MsgType::SendHorn, {{"mid", 42}, {"nick", "Budi"}, {"msg", "Ayo main!"}});
  Advance(5s);
  Shot("room-list");
  Tap("BtnHelp");
  EXPECT_EQ(rules, 1);

  Tap("TableView/BtnClose");
  Advance(1s);
  EXPECT_FALSE(IsShown("TableView"));
  EXPECT_TRUE(IsShown("MenuView") && IsShown("PlayerView") && IsShown("RankView"));
  // The second game reuses the view that the first one left, so its title and stakes must be
  // filled anew: here a pair of blinds in place of one base stake.
  Tap("Game_14/TableSelect");
  Advance(1s);
  EXPECT_EQ(Label("Table_2/LbStake"),
            Format(_txt("小盲/大盲 %s/%s"), Figures("5,000"), Figures("10,000")));
  EXPECT_FALSE(IsShown("BtnSwitch"));
  Drag("TableList", {0, 200});
  Shot("room-list-holdem");

  // A logout with the list still open has to take it down, without BtnClose being tapped.
  Navigate().Open(LogoutStep{});
  EXPECT_FALSE(IsShown("TableView"));
}

TEST_F(RoomList, ARowEntersByItsPositionAndSharesItsGuardWithQuickPlay) {
  Open("Game_3");
  EXPECT_FALSE(IsShown("BtnHelp"));
  PushLevels(5, 30);
  EXPECT_EQ(Label("TableView/LbTitle"), _txt("游戏场"));
  // Row 3 holds level 30, yet the request carries game_level 3, the position.
  Tap("Table_3");
  Module<GameLoadingCtrl>().Close();
  // The tap on quick play 1.5 s after the row's is still swallowed, so the count stays at one. A
  // second later it passes and sends level 0, which names no row.
  Advance(1500ms);
  Tap("BtnQuickPlay");
  EXPECT_EQ(RoomLogins(), 1);
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_id(), 3);
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_level(), 3);
  Advance(1s);
  Tap("BtnQuickPlay");
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_level(), 0);
}

TEST_F(RoomList, MarksTheRecommendedRowAndScrollsToALateOne) {
  Open("Game_8");
  PushLevels(5, 30);
  EXPECT_TRUE(IsShown("Table_3/Recommend"));
  // Recommended level 400 would be row 40, but not even a thirteenth row is shown, so no mark
  // appears.
  PushLevels(40, 400);
  EXPECT_FALSE(IsShown("Recommend") || IsShown("Table_13"));
  PushLevels(12, 70);
  EXPECT_TRUE(IsShown("Table_7/Recommend"));
  EXPECT_TRUE(Widget("TableList").IsScrollViewBottomBound());
  Tap("Table_7");
}

TEST_F(RoomList, SwitchesBetweenTheTwoGaples) {
  Open("Game_9");
  // Starting from game 9, the first tap asks for 21 and the second for 9 again. The opening
  // request and these two make three.
  for (const auto& [game, name] : {std::pair{21, "多倍玩法"}, std::pair{9, "经典玩法"}}) {
    Tap("BtnSwitch");
    Advance(1s);
    EXPECT_EQ(AskedGame(), game);
    EXPECT_EQ(Label("BtnSwitch"), _txt(name));
  }
  EXPECT_EQ(server.Count(GameServerCmd::Online_User_Req), 3);
  Shot("room-list-gaple");
  Tap("Table_1");
}

TEST_F(RoomList, TellsOfASilentServerUnlessItWasClosed) {
  server.Silence(GameServerCmd::Online_User_Req);
  Open("Game_8");
  Advance(30500ms);
  EXPECT_TRUE(Sees(_txt("网络无响应，请重试")));
  Back();
  // The message of the first wait must be gone by the last check, which looks for the same text.
  Advance(3s);

  Tap("Game_8/TableSelect");
  Advance(1s);
  ASSERT_TRUE(IsShown("LoadingView"));
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("TableView") || IsShown("LoadingView"));
  // Since the tap 1 + 1 + 29.5 = 31.5 s have passed, as many as the 1 + 30.5 s after which the
  // first opening complained.
  Advance(29500ms);
  EXPECT_FALSE(Sees(_txt("网络无响应，请重试")));
}

}  // namespace
}  // namespace meja
