// Whole hands against the stand-in's bots, over the real wire.
#include "Common/Functions.h"
#include "Controller/GameCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Support/TableTest.h"
#include "Support/Window.h"
#include "standin/Tables/BettingTable.h"
#include "standin/Tables/QiuQiuHands.h"

namespace meja::game99 {
namespace {

using standin::Tile;

class QiuQiuPlay : public TableTest {
 protected:
  standin::TableScript& script() { return server.State<standin::TableScript>(); }

  void Await(std::string_view path) {
    AdvanceUntil([&] { return IsShown(path); });
  }
  void TapWhenOffered(std::string_view button) {
    Await(button);
    Choose(button);
  }
  // Checks or calls whatever is asked, and confirms the pairs as they lie.
  void PlayAlong(Duration time) {
    for (; time > 0s; time -= 0.5s) {
      for (const char* button : {"BtnCheck", "BtnCall", "BtnSure"}) {
        // A button may be on the screen and still refuse a tap; TryTap lets the loop go on and try
        // again half a second later.
        if (IsShown(button)) TryTap(Widget(button));
      }
      Advance(0.5s);
    }
  }
};

TEST_F(QiuQiuPlay, WinsAHandWithASidePotAndTakesTheGoldToTheLobby) {
  script().Calm({1, 2, 3, 4, 5, 6});
  // The tiles 0-6, 1-5, 2-4 and 3-3 have six pips each, which makes the special hand expected
  // below.
  script().hands.push_back({.cards = {{0, {Tile(0, 6), Tile(1, 5), Tile(2, 4), Tile(3, 3)}}}});
  // With only 5,000 chips seat 2 cannot match the raise, and that is what creates the second pot.
  script().chips[2] = 5'000;
  const int64_t before = Player().money;
  Enter(GameType::Game99, 0, 1);

  TapWhenOffered("BtnRaise");
  Shot("qiuqiu-play-raise");
  Choose("BtnRaise6");
  TapWhenOffered("BtnCheck");
  Await("BtnSure");
  EXPECT_EQ(Label("Poker_0/SpecialLabel"), "Sixdevils");
  Tap("BtnSure");
  Await("Pond_2");
  Advance(0.7s);
  Shot("qiuqiu-play-showdown");
  // No further hand may start, as its ante would change the balance while it is being compared.
  script().dealing = false;
  Advance(9s);
  EXPECT_GT(Player().money, before);
  EXPECT_EQ(Player().money, server.account().gold.balance());

  TapInMenu("BtnLeave");
  Choose("BtnSubmit");
  EXPECT_EQ(Games().GetCurrentGame(), nullptr);
  EXPECT_EQ(Player().money, server.account().gold.balance());
}

TEST_F(QiuQiuPlay, StandingUpInTheMiddleOfAHandLeavesTheBetBehind) {
  script().Calm({2, 5});
  Enter(GameType::Game99, 0, 1);
  TapWhenOffered("BtnRaise");
  Choose("BtnRaise6");
  TapInMenu("BtnStandup");
  Choose("BtnSubmit");
  Advance(1s);
  // The player has left his seat but not the table, so the game is still there and only his seat
  // is null. The bet stays lost on both sides of the wire.
  ASSERT_EQ(Games().GetCurrentGame()->GetSelfSeat(), nullptr);
  EXPECT_EQ(Player().money, server.account().gold.balance());
}

// The whole application, since only its own login answers a reconnection.
class QiuQiuFromTheLobby : public QiuQiuPlay {
  void SetUp() override {
    // Calls the base set-up by name, so that of TableTest is passed over and the lobby is entered
    // instead.
    OnlineTest::SetUp();
    EnterLobby();
  }
};

// The table covers the lobby, which meanwhile draws nothing and gives its pictures back.
TEST_F(QiuQiuFromTheLobby, TheLobbyHidesUnderTheTableAndComesBackAfterIt) {
  script().Calm({2, 5});
  Advance(1s);
  ASSERT_TRUE(IsShown("Game_8"));
  // Measured after the lobby has had a second to draw. At the end more than nine tenths must be
  // held again: of 1,000,000 bytes, over 900,000.
  const std::size_t lobbyPictures = window::HeldPictureBytes();
  Enter(GameType::Game99, 0, 1);
  Await("BtnCheck");
  EXPECT_FALSE(IsShown("Game_8"));
  EXPECT_FALSE(IsShown("PlayerView"));

  script().dealing = false;
  TapInMenu("BtnLeave");
  Choose("BtnSubmit");
  ExpectLeftWithTheGold();
  Advance(1s);
  EXPECT_TRUE(IsShown("Game_8"));
  // Painted again: a changed caption or two aside, the same pictures.
  EXPECT_GT(window::HeldPictureBytes(), lobbyPictures * 9 / 10);
}

TEST_F(QiuQiuFromTheLobby, RejoinsItsHandAfterALostConnection) {
  script().Calm({2, 5});
  Enter(GameType::Game99, 0, 1);
  Await("BtnCheck");
  const int roomId = Games().GetCurrentGame()->RoomId();
  const std::string point = Label("Poker_0/Point_1");
  const auto rejoin = [&] {
    // Counted before the connection drops, so that the wait ends on a new login and not on the one
    // that opened the table.
    const int logins = server.Count(GameServerCmd::Login_Room_Req);
    server.DropConnection();
    AdvanceUntil([&] { return server.Count(GameServerCmd::Login_Room_Req) > logins; });
    Advance(1s);
    EXPECT_EQ(Games().GetCurrentGame()->RoomId(), roomId);
  };

  rejoin();
  EXPECT_EQ(Label("Poker_0/Point_1"), point);
  EXPECT_TRUE(IsShown("Rounder"));
  Tap("BtnCheck");

  // This time the hand goes on meanwhile, so the fourth tile is known only from the sync.
  Await("BtnPrePass");
  // Makes sure that the fourth tile is still unknown here; otherwise the check after the sync
  // would prove nothing.
  ASSERT_EQ(Label("Poker_0/Point_2"), "?");
  rejoin();
  EXPECT_NE(Label("Poker_0/Point_2"), "?");

  script().dealing = false;
  // Long enough to play the hand out and see its tiles cleared away.
  PlayAlong(30s);
  EXPECT_FALSE(IsShown("Poker_0/PokerScore"));
  EXPECT_EQ(Player().money, server.account().gold.balance());
}

TEST_F(QiuQiuPlay, KeepsItsGoldInStepThroughSeveralHandsWithLivelyBots) {
  // No bot is calmed here, so they may raise or give up as they like, and the player sits at seat
  // 4 instead of the usual place.
  script().playerSeat = 4;
  const int64_t experience = server.account().exp;
  Enter(GameType::Game99, 0, 1);
  PlayAlong(200s);
  script().dealing = false;
  // Lets the last hand finish, so that no bet is still on the table when the balances are
  // compared.
  PlayAlong(80s);
  // Experience is earned by the hand, so a gain of at least two hands' worth proves that the long
  // run did not stall in the first.
  EXPECT_GE(server.account().exp, experience + 2 * standin::kExpForAHand);
  EXPECT_EQ(Player().money, server.account().gold.balance());
}

}  // namespace
}  // namespace meja::game99
