#include "GameSusun/ScriptedSusun.h"

namespace meja {
namespace {

class SusunRound : public ScriptedSusun {};

// The thirteen of a game that the player played are his no longer once it is over: a game that he
// watches or sits out opens no arrangement panel for them, and sends nothing for him.
TEST_F(SusunRound, AGameThatThePlayerIsNotDealtIntoOpensNoPanel) {
  struct Case {
    const char* what;
    bool standsUp;
  };
  for (const Case& next : {Case{"watching", true}, Case{"seated, not dealt in", false}}) {
    Join(UsualRoom());
    StartsGame();
    Deals();
    StartsArranging();
    ASSERT_TRUE(IsShown("PokerView")) << next.what;
    Finishes(kOwnSeat);
    EndsGame(Result(susun::VS_PROCESS_MONEY_FLUSH));
    Advance(10s);
    if (next.standsUp) HearStandUp(Player().playerId, kOwnSeat);
    Frame();

    const int submitted = server.Count(susun::CLIENT_MSGSU_FINISH_CHANGE);
    StartsGame({0, 1, 3});
    Deals({0, 1, 3});
    StartsArranging(kArrangeSeconds, {0, 1, 3});
    Frame();
    EXPECT_FALSE(IsShown("PokerView")) << next.what;
    Advance(std::chrono::seconds(kArrangeSeconds + 1));
    EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_FINISH_CHANGE), submitted) << next.what;
    EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_REQUEST_CHANGE), 0) << next.what;
    Leave();
    ExpectNothingLeft();
  }
}

// A special hand needs no arranging: its seat is done at once, and the panel stays shut.
TEST_F(SusunRound, AnOwnSpecialHandOpensNoPanel) {
  constexpr int kSixPairs = 3;
  Join(UsualRoom());
  StartsGame();
  Deals({0, 1, kOwnSeat, 3}, OwnHand(), kSixPairs);
  StartsArranging(kArrangeSeconds, {0, 1, kOwnSeat, 3}, {{kOwnSeat, kSixPairs}});
  Frame();
  EXPECT_FALSE(IsShown("OperatePanel"));
  EXPECT_EQ(Label("PlayerSeat_0/OrderState"), _txt("已完成"));
  Advance(std::chrono::seconds(kArrangeSeconds + 1));
  EXPECT_EQ(server.Count(susun::CLIENT_MSGSU_FINISH_CHANGE), 0);
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
