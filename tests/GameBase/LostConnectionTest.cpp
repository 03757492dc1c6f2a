// A table whose server is gone: the signal mark and a notice say so, the way back to the lobby
// stays open, and the table comes back with the server.
#include "Common/PlayerCache.h"
#include "Controller/GameCtrl.h"
#include "GameSlotMachines/MenuControl.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/TableTest.h"

namespace meja {
namespace {

class LostConnection : public TableTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
  }

  void ExpectToldOfTheLoss(bool isTold) {
    EXPECT_EQ(IsShown("ConnectionNotice"), isTold);
    if (isTold) {
      EXPECT_EQ(Label("ConnectionNotice/LbMessage"), _txt("与服务器的连接已断开，正在重新连接…"));
    }
  }
};

TEST_F(LostConnection, TheMarkAndTheNoticeFollowTheConnectionAndTheTableComesBack) {
  Enter(GameType::Game99, 0, 1);
  Advance(1s);
  EXPECT_EQ(Widget("Wifi").Sprite(), "wifi_2");
  ExpectToldOfTheLoss(false);
  const int entries = server.Count(GameServerCmd::Login_Room_Req);

  server.SetReachable(false);
  Advance(0.1s);
  EXPECT_EQ(Widget("Wifi").Sprite(), "wifi_0");
  EXPECT_TRUE(Widget("Wifi").Get("blinking").Bool());
  ExpectToldOfTheLoss(true);
  Shot("table-connection-lost");
  // Still being restored, while the client keeps trying.
  const int attempts = server.connectAttempts();
  Advance(20s);
  EXPECT_GT(server.connectAttempts(), attempts);
  EXPECT_EQ(Widget("Wifi").Sprite(), "wifi_0");
  ExpectToldOfTheLoss(true);

  server.SetReachable(true);
  AdvanceUntil([&] { return server.Count(GameServerCmd::Login_Room_Req) > entries; }, 10s);
  Advance(6s);
  ExpectToldOfTheLoss(false);
  ASSERT_NE(Games().GetCurrentGame(), nullptr);
  EXPECT_TRUE(Games().GetCurrentGame()->IsReady());
  EXPECT_EQ(Widget("Wifi").Sprite(), "wifi_2");
  EXPECT_FALSE(Widget("Wifi").Get("blinking").Bool());
}

TEST_F(LostConnection, ALeaveOrTheBackKeyReachesTheLobbyAtOnceAtEveryKindOfTable) {
  const struct {
    const char* kind;
    GameType game;
    std::function<void()> leave;
  } kCases[] = {
      {"ring table by the menu", GameType::Game99, [&] { TapInMenu("BtnLeave"); }},
      {"hall by the back key", GameType::Game99H, [&] { Back(); }},
      {"turn table by the menu", GameType::GameGaple, [&] { TapInMenu("BtnLeave"); }},
      {"turn table by the back key", GameType::GameGaple, [&] { Back(); }},
      {"dice table by the back key", GameType::BigSmall, [&] { Back(); }},
      {"slot room by its button", GameType::GameSlotMachines, [&] { Tap("MenuLayer/BtnLeave"); }},
  };
  Cache().SetValue(slot::MenuControl::kHelpShownKey, "1");  // The room's help would cover it.
  for (const auto& leaving : kCases) {
    SCOPED_TRACE(leaving.kind);
    Enter(leaving.game, 0, 1);
    Advance(2s);
    server.SetReachable(false);
    Advance(0.1s);
    ExpectToldOfTheLoss(true);
    leaving.leave();
    EXPECT_EQ(Games().GetCurrentGame(), nullptr);
    Advance(0.5s);
    ExpectToldOfTheLoss(false);
    EXPECT_TRUE(IsShown("Game_8"));
    server.SetReachable(true);
    AdvanceUntil([&] { return server.IsConnected(); }, 10s);
    // The server may still hold the player at the table, which he is then shown again.
    Advance(3s);
    Games().Close();
    Advance(1s);
  }
}

}  // namespace
}  // namespace meja
