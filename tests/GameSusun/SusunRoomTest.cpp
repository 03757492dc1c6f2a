// What the Susun table shows of the room around the seats: the waiting notice for a seated player
// who waits for the next game, the change-table box for a spectator at a full table, and the game's
// result for the rewards that count games.
#include <algorithm>

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "GameSusun/ScriptedSusun.h"
#include "Host/Runtime/EventBus.h"

namespace meja {
namespace {

class SusunRoom : public ScriptedSusun {
 protected:
  bool Waits() { return IsShown("RoomLayer/WaitGame"); }
  std::string WaitText() { return Label("RoomLayer/WaitGame/Label"); }
  bool OffersAnotherTable() { return IsShown("RoomLayer/BtnTable"); }

  void SitsDown(int seatId) {
    susun::SomeSitDownPushMsg push;
    *push.mutable_player_info() = Other(seatId);
    Hear(susun::SERVER_MSGSU_USER_SITDOWN, push);
  }
  void StandsUp(int seatId, int64_t uid) {
    SomeStandUpPushMsg push;
    push.set_seat_id(seatId);
    push.set_uid(static_cast<int>(uid));
    Hear(GameServerCmd::Player_StandUp_Push, push);
  }
};

TEST_F(SusunRoom, TheWaitingNoticeAndTheChangeTableBoxFollowTheSeats) {
  Join(LonelyRoom());
  ASSERT_TRUE(Waits());
  EXPECT_EQ(WaitText(), _txt("等待开局中..."));
  EXPECT_FALSE(OffersAnotherTable());
  Shot("susun-waiting-alone");
  SitsDown(0);
  EXPECT_EQ(WaitText(), _txt("请等待下一局开始！"));
  StandsUp(0, UidAt(0));
  EXPECT_EQ(WaitText(), _txt("等待开局中..."));

  // A spectator sees neither while a seat is free, and the box once the table is full.
  Join(WatchedRoom());
  EXPECT_FALSE(Waits());
  EXPECT_FALSE(OffersAnotherTable());
  SitsDown(kOwnSeat);
  EXPECT_FALSE(Waits());
  EXPECT_TRUE(OffersAnotherTable());
  Shot("susun-full-table");
  Tap("RoomLayer/BtnTable");
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 1);

  // The box stays through the others' game; a player who arranges waits for nothing.
  Join(FullRoom());
  EXPECT_TRUE(OffersAnotherTable());
  StartsGame({0, 1, 2, 3}, 0, /*watching=*/true);
  Deals({0, 1, 2, 3}, {});
  StartsArranging();
  Advance(3s);
  EXPECT_TRUE(OffersAnotherTable());
  Shot("susun-full-table-game");
  Join(ArrangingRoom());
  EXPECT_FALSE(Waits());
  EXPECT_FALSE(OffersAnotherTable());
  Leave();
  ExpectNothingLeft();
}

// The rewards that count games hear of each one that the player played: won when he lost nothing.
TEST_F(SusunRoom, AGamePlayedCountsAsWonUnlessItLostGold) {
  Scope scope;
  std::vector<std::pair<bool, GameType>> results;
  Bus().Listen(scope, EventMessage::Game_Result,
               [&](bool isWin, GameType type) { results.emplace_back(isWin, type); });
  struct Case {
    int64_t ownGain;
    bool won;
  };
  for (const Case c : {Case{-3 * kAnte, false}, Case{0, true}, Case{9 * kAnte, true}}) {
    Join(ArrangingRoom());
    susun::GameOverPushMsg result = Result(susun::VS_PROCESS_MONEY_FLUSH);
    for (susun::PlayerInfo& player : *result.mutable_player_info()) {
      if (player.seat_id() == kOwnSeat) player.mutable_money_info()->set_all_addmoney(c.ownGain);
    }
    results.clear();
    EndsGame(result);
    ASSERT_EQ(results.size(), 1u) << c.ownGain;
    EXPECT_EQ(results.front(), std::pair(c.won, GameType::GameSusun)) << c.ownGain;
  }

  // A spectator's table ends its game without him.
  Join(WatchedRoom());
  results.clear();
  EndsGame(Result(susun::VS_PROCESS_MONEY_FLUSH, {0, 1, 3}));
  EXPECT_TRUE(results.empty());
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
