// The dice cup of both dice games: whatever cuts its shake short, it opens upright.
#include "GameHilo/ScriptedDice.h"

namespace meja {
namespace {

template <class Game>
class DiceCup : public ScriptedDice<Game> {};

TYPED_TEST_SUITE(DiceCup, DiceGames);

// A result while the cup is tipped and its lid rattles.
TYPED_TEST(DiceCup, AResultDuringTheShakeOpensTheCupUpright) {
  this->Join(this->UsualRoom(TestFixture::kWaiting, 0));
  this->StartsGame(6);
  this->Advance(3s);
  EXPECT_NE(this->Widget("DiceCup").Rotation(), 0);
  this->EndsRound(this->Result());
  this->Advance(5s);
  EXPECT_EQ(this->Widget("DiceCup").Rotation(), 0);
  EXPECT_EQ(this->Widget("DiceCup").Scale(), 1);
  EXPECT_EQ(this->Widget("DiceCup/Lid").Rotation(), 0);
  this->Leave();
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
