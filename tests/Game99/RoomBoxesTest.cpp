// The shared boxes, opened from a real table as a player does.
#include "Game99/ScriptedTable.h"
#include "Http/Data/GameConfig.h"

namespace meja::game99 {
namespace {

class RoomBoxes : public ScriptedTable {
 protected:
  // The half second lets the box finish opening before it is checked and drawn.
  void Open(std::string_view button, std::string_view box, std::string_view shot) {
    Tap(button);
    Advance(500ms);
    EXPECT_TRUE(IsShown(box)) << box;
    Shot(shot);
  }
};

TEST_F(RoomBoxes, EachOpensFromTheTableAndTheBackKeyClosesOnlyIt) {
  // The player sits in seat 0, so the cases can open both his own box and that of another player,
  // in seat 2.
  Join(Room({Me(0), Other(1), Other(2, USER_STATE_WAITOTHER, 4), Other(5)}));
  const struct {
    std::string button;
    const char* box;
    const char* shot;
  } cases[] = {
      {Seat(2), "UserBox/Props", "table-player-box"},
      {Seat(0), "UserBox", "table-own-box"},
      {"Dealer", "DealerBox", "table-dealer-box"},
      {"BtnChat", "ChatPanel", "table-chat-panel"},
      {"BtnChest", "RewardsPanel/Reward_4", "table-rewards"},
  };
  for (const auto& [button, box, shot] : cases) {
    Open(button, box, shot);
    Back();
    Advance(500ms);
    EXPECT_FALSE(IsShown(box)) << box;
  }
  // With a box open the back key must stop at the box; a logout request would mean that it also
  // reached the table.
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0);
}

TEST_F(RoomBoxes, AWatcherCarriesGoldInAndTheTableTakesEveryBoxWithIt) {
  // The player is not among the seated, so a tap on the empty seat 3 offers to carry gold in.
  Join(Room({Other(1), Other(2), Other(5)}));
  Open(Seat(3), "BuyingView", "table-carry-in");
  Tap("BtnSitdown");
  Advance(500ms);
  const auto request = server.Last<UserSitDownReqMsg>(CLIENT_MSG99_REQUEST_SIT);
  EXPECT_EQ(request.seat_id(), 3);

  Tap(Seat(4));
  SitsDown(Me(3));
  const int playtime = Config().playbox.playtime;
  Advance(10s);
  Games().Close();
  // Ten seconds in the seat take about ten off the play time; the margin of 2 allows for
  // whole-second steps.
  EXPECT_NEAR(Config().playbox.playtime, playtime - 10, 2);
  for (const char* view : {"BuyingView", "ChatView"}) EXPECT_FALSE(IsShown(view)) << view;
}

}  // namespace
}  // namespace meja::game99
