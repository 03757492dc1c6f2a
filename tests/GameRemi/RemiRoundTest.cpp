// A Remi hand's end at the table: whether the player won, and the timed show that a sync or the
// next start stops.
#include "Common/EventMessage.h"
#include "Common/SoundName.h"
#include "GameRemi/ScriptedRemi.h"
#include "Host/Runtime/EventBus.h"
#include "Support/HeardSounds.h"
#include "Support/RoundResults.h"

namespace meja {
namespace {

class RemiRound : public RoundResults<ScriptedRemi> {};

// Only a player whom the result lists as playing has won or lost; nothing lost counts as won.
TEST_F(RemiRound, TheEndTellsWhetherThePlayerWon) {
  Join(PlayingRoom());
  EndsGame(Result(remi::TYPE_WIN));
  EXPECT_EQ(game().phase(), Phase::Result);
  EndsGame(Result(remi::TYPE_FINISH));

  remi::GameOverPushMsg watched = Result(remi::TYPE_WIN);
  watched.mutable_end_info()->DeleteSubrange(kOwnSeat, 1);
  EndsGame(watched);
  remi::GameOverPushMsg stood = Result(remi::TYPE_FINISH);
  stood.mutable_end_info(kOwnSeat)->mutable_base_info()->set_user_status(remi::USER_STATE_STAND);
  EndsGame(stood);
  EXPECT_EQ(results_, (std::vector<std::pair<bool, GameType>>{{false, GameType::GameRemi},
                                                              {true, GameType::GameRemi}}));

  // An own entry without a status counts by the seat, which played the hand.
  results_.clear();
  StartsGame();
  remi::GameOverPushMsg bare = Result(remi::TYPE_WIN);
  bare.mutable_end_info(kOwnSeat)->clear_base_info();
  EndsGame(bare);
  ASSERT_EQ(results_.size(), 1u);
  Leave();
  ExpectNothingLeft();
}

// The show's money sound comes once the hands are open and the scores shown; a sync or a start
// before it stops the show, so the old hand clears nothing of the new table later.
TEST_F(RemiRound, ASyncOrAStartDuringTheResultStopsItsShow) {
  Join(PlayingRoom());
  EndsGame(Result(remi::TYPE_FINISH, /*showTime=*/6));
  EXPECT_TRUE(game().IsShowingResult());
  Advance(20s);
  EXPECT_EQ(Heard(SoundName::RstMoney4K), 1);
  EXPECT_FALSE(game().IsShowingResult());

  EndsGame(Result(remi::TYPE_WIN, /*showTime=*/6));
  Advance(1s);
  Hear(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, PlayingRoom());
  EXPECT_FALSE(game().IsShowingResult());
  EXPECT_EQ(game().phase(), Phase::Result);  // A sync changes no phase.

  EndsGame(Result(remi::TYPE_WIN, /*showTime=*/6));
  Advance(1s);
  StartsGame();
  EXPECT_FALSE(game().IsShowingResult());
  EXPECT_EQ(game().phase(), Phase::Start);
  Advance(20s);
  EXPECT_EQ(Heard(SoundName::RstMoney4K), 1);

  // A show time that is no time at all ends the show after its fixed steps.
  EndsGame(Result(remi::TYPE_FINISH, /*showTime=*/-5));
  Advance(20s);
  EXPECT_FALSE(game().IsShowingResult());
  Leave();
  ExpectNothingLeft();
}

// The show's steps keep their times: the hands open half a second after the push, the scores
// after the hand 2.5 s later, the money sound a second after that, and the settlement box 7.5 s
// after the push. A winner's own opening takes 3 s more.
TEST_F(RemiRound, TheEndsShowKeepsItsTimes) {
  Join(PlayingRoom());
  struct Case {
    int overType;
    double scoresAt;
  };
  for (const Case& end : {Case{remi::TYPE_FINISH, 3.0}, Case{remi::TYPE_WIN, 6.0}}) {
    SCOPED_TRACE(testing::Message() << "over type " << end.overType);
    const long heard = Heard(SoundName::RstMoney4K);
    EndsGame(Result(end.overType));
    double now = 0;
    const auto AdvanceTo = [&](double at) {
      Advance(Duration(at - now));
      now = at;
    };
    AdvanceTo(end.scoresAt - 0.1);
    EXPECT_EQ(Label("PlayerSeat_0/TotalScore"), "+10") << "the score before the hand";
    AdvanceTo(end.scoresAt + 0.1);
    EXPECT_EQ(Label("PlayerSeat_0/TotalScore"), "+5") << "the score after it";
    AdvanceTo(end.scoresAt + 0.9);
    EXPECT_EQ(Heard(SoundName::RstMoney4K), heard);
    AdvanceTo(end.scoresAt + 1.1);
    EXPECT_EQ(Heard(SoundName::RstMoney4K), heard + 1);
    // The chips fly for 2.5 s, and the settlement box follows a second later.
    AdvanceTo(end.scoresAt + 4.4);
    EXPECT_FALSE(IsShown("AccountRemiView"));
    AdvanceTo(end.scoresAt + 4.6);
    EXPECT_TRUE(IsShown("AccountRemiView"));
    Advance(20s);
  }
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
