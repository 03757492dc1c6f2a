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

// Leaving asks while the player has a bet in the round, and no longer once a new round has
// cleared it; in the hall standing up never asks.
TYPED_TEST(DiceMenu, LeavingAsksOnlyWhileABetStands) {
  this->Join(TestFixture::kIsHall ? this->Room({this->Other(1), this->Me(2)}) : this->UsualRoom());
  BetMoneyRepMsg answer;
  answer.set_bet_ret(1);
  answer.set_bet_area(1);
  answer.set_bet_money(50'000);
  answer.set_ownbet_money(50'000);
  answer.set_user_money(Player().money - 50'000);
  answer.set_remain_bet(1'000'000);
  this->Hear(GameServerCmd::Player_Bet_Res, answer);
  const auto leave = [this] {
    if (TestFixture::kIsHall) {
      this->TapInMenu("BtnLeave");
    } else {
      this->Tap("BtnBack");
    }
  };

  leave();
  EXPECT_TRUE(this->Sees(_txt("现在离开已下注的金币将不会返回\n是否退出?")));
  this->Advance(0.5s);
  this->Shot(Format("dice-%s-leave-asks", GameCode(TypeParam::kGame)));
  this->Choose("BtnCancel");
  EXPECT_EQ(this->server.Count(GameServerCmd::Logout_Room_Req), 0);
  if (TestFixture::kIsHall) {
    this->TapInMenu("BtnStandup");
    EXPECT_EQ(this->server.Count(GameServerCmd::User_StandUp_Req), 1);
    EXPECT_FALSE(this->IsShown("BtnCancel"));
  }

  this->StartsGame();
  leave();
  EXPECT_FALSE(this->IsShown("BtnCancel"));
  EXPECT_EQ(this->server.Count(GameServerCmd::Logout_Room_Req), 1);
  LeaveRoomRepMsg reply;
  reply.set_money(Player().money);
  this->Hear(GameServerCmd::Logout_Room_Res, reply);
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
