// The dice games' menu bars: the table's leave button, the hall's list, and the back key.
#include "GameHilo/ScriptedDice.h"

namespace meja {
namespace {

template <class Game>
class DiceMenu : public ScriptedDice<Game> {
 protected:
  static constexpr bool kIsHall = Game::kGame == GameType::ExtendH;
};

TYPED_TEST_SUITE(DiceMenu, DiceGames);

TYPED_TEST(DiceMenu, TheBarHasItsGamesButtons) {
  this->Join(this->UsualRoom());
  EXPECT_EQ(this->IsShown("BtnBack"), !TestFixture::kIsHall);
  EXPECT_EQ(this->IsShown("BtnMenu"), TestFixture::kIsHall);
  EXPECT_EQ(this->IsShown("BtnRecord"), TestFixture::kIsHall);
  EXPECT_FALSE(this->IsShown("BtnPay"));
  EXPECT_TRUE(this->IsShown("BtnChat"));
  EXPECT_TRUE(this->IsShown("BtnChest"));
  if (TestFixture::kIsHall) {
    this->Tap("BtnMenu");
    this->Advance(0.4s);
    for (const char* entry : {"BtnLeave", "BtnStandup", "BtnFeedBack", "BtnSound"}) {
      EXPECT_TRUE(this->IsShown(Format("ListMenu/%s", entry))) << entry;
    }
    for (const char* entry : {"BtnPokers", "BtnTable"}) {
      EXPECT_FALSE(this->IsShown(Format("ListMenu/%s", entry))) << entry;
    }
    this->Shot("dice-ExtendH-menu");
    // The back key closes the list first, then leaves.
    this->Back();
    this->Advance(0.4s);
    EXPECT_FALSE(this->IsShown("ListMenu/BtnLeave"));
    EXPECT_EQ(this->server.Count(GameServerCmd::Logout_Room_Req), 0);
  }
  this->Back();
  EXPECT_EQ(this->server.Count(GameServerCmd::Logout_Room_Req), 1);
  LeaveRoomRepMsg reply;
  reply.set_money(Player().money);
  this->Hear(GameServerCmd::Logout_Room_Res, reply);
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
