// The Remi table in the stand-in's own rooms, reached as a player reaches it: by the lobby's tile
// and by a row of the game's room list. The leave gives the seat back with the gold.
#include <algorithm>
#include <functional>

#include "Common/Functions.h"
#include "Controller/GameCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "GameRemi/OperateControl.h"
#include "GameRemi/PokerControl.h"
#include "GameRemi/ScriptedRemi.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "standin/Tables/RemiRoom.h"

namespace meja {
namespace {

class RemiRoom : public ScriptedRemi {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    script().chatter = false;
    script().thinkSeconds = 0.5;
  }

  standin::RemiScript& script() { return server.State<standin::RemiScript>(); }
  standin::RemiRoom* room() { return standin::RemiRoom::Of(server, server.account()); }

  void LeaveRoom() {
    TapInMenu("BtnLeave");
    ASSERT_TRUE(AdvanceUntil([] { return !Games().GetCurrentGame(); }));
    EXPECT_FALSE(room());
    ExpectLeftWithTheGold();
  }
};

TEST_F(RemiRoom, TheLobbysTileLeadsToARemiRoom) {
  ASSERT_TRUE(EnterByLobbyTile(GameType::GameRemi));
  EXPECT_TRUE(room());
  EXPECT_EQ(game().config().game_id(), GameId(GameType::GameRemi));
  Shot("remi-room");
  LeaveRoom();
}

TEST_F(RemiRoom, ARowOfTheRoomListLeadsToARemiRoomOfItsLevel) {
  ASSERT_TRUE(EnterByRoomList(GameType::GameRemi, _txt("Remi")));
  EXPECT_TRUE(room());
  LeaveRoom();
}

// The player sorts his hand both ways, opens the record with a counter from his stock, lets a turn
// run out and takes his turns back from hosted play.
TEST_F(RemiRoom, SortsCountsAndHandsTheTurnsBackAfterHostedPlay) {
  // The stock on both sides, as a delivery would leave it.
  server.account().remiNotes = 2;
  Player().notetoolRemi = 2;
  script().turnSeconds = 4;
  Enter(GameType::GameRemi);
  ASSERT_TRUE(room());
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown("BtnsMyOperate"); }, 30s));
  Advance(3s);  // The deal.

  const auto ranks = [this] {
    std::vector<int> ranks;
    for (const auto& card : game().poker().GetHandPoker(0).pokers()) {
      ranks.push_back(card->number() % 256);
    }
    return ranks;
  };
  Tap("BtnSamevalue");
  ASSERT_TRUE(
      AdvanceUntil([this] { return server.Count(remi::CLIENT_MSG_REMI_REQ_CHANGE_MODEL) == 1; }));
  Advance(1s);
  const std::vector<int> byValue = ranks();
  EXPECT_TRUE(std::ranges::is_sorted(byValue) || std::ranges::is_sorted(byValue, std::greater{}))
      << testing::PrintToString(byValue);
  Tap("BtnStraight");
  Advance(1s);
  EXPECT_EQ(ranks().size(), byValue.size());

  const int stock = Player().notetoolRemi;
  ASSERT_GT(stock, 0);
  Tap("BtnCardtool");
  ASSERT_TRUE(AdvanceUntil([this] { return game().operate().IsRecordOpen(); }));
  EXPECT_EQ(Player().notetoolRemi, stock - 1);
  EXPECT_EQ(server.account().remiNotes, stock - 1);
  EXPECT_EQ(Label("CardtoolNum"), std::to_string(stock - 1));

  // The player lets his turn run out: the server plays for him from then on.
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown("Hosting"); }, 60s));
  EXPECT_FALSE(IsShown("BtnCard") || IsShown("OperateLayer/Prompt"));
  Tap("BtnHostingCancel");
  EXPECT_TRUE(AdvanceUntil([this] { return !IsShown("Hosting"); }, 5s));
  EXPECT_FALSE(game().operate().IsHosted());
  LeaveRoom();
}

}  // namespace
}  // namespace meja
