// A Gaple game's course at the table: the start, the turns, the lays and passes, and the end with
// its timed show.
#include <algorithm>

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "GameGaple/ScriptedGaple.h"
#include "Host/Runtime/EventBus.h"
#include "Support/HeardSounds.h"
#include "Support/RoundResults.h"

namespace meja {
namespace {

class GapleRound : public RoundResults<ScriptedGaple> {};

// The result tells the rest of the client whether the player won, by the result's own list; one
// who sat the game out is not in it, and has neither won nor lost.
TEST_F(GapleRound, TheEndTellsWhetherThePlayerWon) {
  for (const GameType type : {GameType::GameGaple, GameType::GameGapleNew}) {
    Join(UsualRoom(type));
    StartsGame();
    Advance(3s);
    gaple::GameOverPushMsg result = Result(/*overType=*/2);
    if (type == GameType::GameGapleNew) {
      for (gaple::WinInfo& win : *result.mutable_win_info()) {
        win.set_is_win(win.uid() == Player().playerId ? 1 : 0);
      }
    }
    EndsGame(result);
    EXPECT_EQ(game().phase(), Phase::Result);
    EXPECT_EQ(Heard(SoundName::RstMoney4K), 1);
    Leave();
    ExpectNothingLeft();
    heard_->effects.clear();
  }
  Join(UsualRoom());
  gaple::GameOverPushMsg result = Result();
  result.mutable_win_info()->DeleteSubrange(kOwnSeat, 1);
  EndsGame(result);
  EXPECT_EQ(results_, (std::vector<std::pair<bool, GameType>>{{false, GameType::GameGaple},
                                                              {true, GameType::GameGapleNew}}));
  Leave();
  ExpectNothingLeft();
}

// A start that comes while the last game's result still shows ends that show.
TEST_F(GapleRound, AStartDuringTheResultEndsItsShow) {
  Join(UsualRoom());
  StartsGame();
  Advance(3s);
  EndsGame(Result(1, /*showTime=*/8));
  Advance(1s);
  EXPECT_TRUE(IsShown("AccountType"));
  StartsGame();
  EXPECT_EQ(game().phase(), Phase::Start);
  EXPECT_TRUE(IsShown("BtnNoteCard"));
  EXPECT_FALSE(IsShown("AccountType"));
  Advance(10s);
  EXPECT_EQ(game().phase(), Phase::Start);
  EXPECT_TRUE(IsShown("BtnNoteCard"));
  EXPECT_FALSE(game().account().GetIsHideView()) << "the stopped show opens no result";
  Leave();
  ExpectNothingLeft();
}

// An end type that the client does not know shows no banner; the game ends all the same.
TEST_F(GapleRound, AnUnknownEndTypeShowsNoBanner) {
  Join(UsualRoom());
  for (const int overType : {0, 6, -3}) {
    StartsGame();
    Advance(3s);
    EndsGame(Result(overType));
    EXPECT_FALSE(IsShown("AccountType")) << overType;
    EXPECT_EQ(game().phase(), Phase::Result);
    Advance(3s);
    EXPECT_TRUE(game().account().GetIsHideView()) << overType;
    Advance(10s);
  }
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
