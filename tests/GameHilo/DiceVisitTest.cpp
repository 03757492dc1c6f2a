// Both dice games: the entry, the sync, the phases and the leave.
#include "GameHilo/ScriptedDice.h"
#include "standin/Tables/DiceRoom.h"

namespace meja {
namespace {

template <class Game>
class DiceVisit : public ScriptedDice<Game> {};

TYPED_TEST_SUITE(DiceVisit, DiceGames);

TYPED_TEST(DiceVisit, EntersSyncsAndLeaves) {
  this->Join(this->UsualRoom(TestFixture::kBetting, 12));
  EXPECT_TRUE(this->game().IsReady());
  EXPECT_EQ(this->game().phase(), TestFixture::Phase::Bet);
  EXPECT_EQ(this->server.Count(GameServerCmd::Lottery_Histroy_Req), 1);
  this->Shot(Format("dice-%s-entry", GameCode(TypeParam::kGame)));

  this->Leave();
  EXPECT_EQ(this->server.Count(GameServerCmd::Logout_Room_Req), 1);
  this->ExpectNothingLeft();
}

// What arrives while the scene loads follows the sync; a close during the load drops it.
TYPED_TEST(DiceVisit, APushDuringTheLoadFollowsTheSync) {
  this->AskForRoom(TypeParam::kGame, TestFixture::kRoomId);
  this->server.Push(TypeParam::kLogin, this->UsualRoom(TestFixture::kWaiting, 0));
  this->StartsBetting(12);
  EXPECT_FALSE(this->game().IsReady());
  this->AdvanceUntil([this] { return this->game().IsReady(); });
  EXPECT_EQ(this->game().phase(), TestFixture::Phase::Bet);
  this->Leave();
  this->ExpectNothingLeft();

  this->server.Push(TypeParam::kLogin, this->UsualRoom());
  this->StartsGame();
  Games().Close();
  this->Advance(1s);
  EXPECT_EQ(this->game().phase(), TestFixture::Phase::None);
  this->ExpectNothingLeft();
}

// Both games through the stand-in's own rooms, from the lobby: a round runs its phases, and the
// leave returns there.
template <class Game>
class DiceRoomVisit : public TableTest {
 protected:
  using Phase = dice::DiceCtrl::Phase;

  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    script().chatter = false;
  }

  standin::DiceScript& script() { return server.State<standin::DiceScript>(); }
  typename Game::Ctrl& game() { return Module<typename Game::Ctrl>(); }
};

TYPED_TEST_SUITE(DiceRoomVisit, DiceGames);

TYPED_TEST(DiceRoomVisit, PlaysARoundAndLeaves) {
  this->Enter(TypeParam::kGame, 0, 1);
  ASSERT_TRUE(this->game().IsReady());
  for (const auto phase : {TestFixture::Phase::Start, TestFixture::Phase::Bet,
                           TestFixture::Phase::Result, TestFixture::Phase::Start}) {
    EXPECT_TRUE(this->AdvanceUntil([&] { return this->game().phase() == phase; }, 60s))
        << static_cast<int>(phase);
  }
  this->game().OnLeaveClick();
  this->AdvanceUntil([this] { return !Games().GetCurrentGame(); });
  EXPECT_EQ(Player().money, this->server.gold());
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
