// The dealer of both dice games: anyone may tip, seated or not; every tip flies from where its
// tipper is, and the hand moves silently when the betting opens and when the result comes.
#include <algorithm>
#include <cmath>

#include "Common/SoundName.h"
#include "GameHilo/ScriptedDice.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

template <class Game>
class DiceDealer : public ScriptedDice<Game> {
 protected:
  using Base = ScriptedDice<Game>;
  using Base::Heard;

  // A room in which the player holds no seat.
  static LoginRoomSuccessRepMsg Unseated() { return Base::Room({Base::Other(1), Base::Other(4)}); }

  void Tips(int64_t uid, int seatId, int64_t money) {
    UserGiveTipsPushMsg push;
    push.set_uid(uid);
    push.set_seat_id(seatId);
    push.set_tip_money(10'000);
    push.set_user_money(money);
    this->Hear(GameServerCmd::Give_Tip_Res, push);
  }

  // Whether the tip's chip has just left `from`.
  bool LeavesFrom(std::string_view from) {
    const Vec2 gap = this->Widget("Dealer/ChipCard").Position() - this->Widget(from).Position();
    return std::hypot(gap.x, gap.y) < 40;
  }

  bool HandMoves() { return this->Widget("Dealer/Hand").Alpha() > 0; }
};

TYPED_TEST_SUITE(DiceDealer, DiceGames);

// Without a seat the player still tips. At sic-bo a tip from no seat, or from a seat id past the
// last, which would wrap onto a real seat, flies from nowhere.
TYPED_TEST(DiceDealer, APlayerWithoutASeatTipsAndATipFromNoSeatIsIgnoredAtTheTable) {
  this->Join(TestFixture::Unseated());
  this->Tap("IconLove");
  EXPECT_EQ(this->server.Count(GameServerCmd::Give_Tip_Req), 1);
  this->Tips(TestFixture::UidAt(4), 4, 2'000'000);
  // Without the player the table is not turned: seat 4 is on screen where the server puts it.
  EXPECT_TRUE(this->LeavesFrom("PlayerSeat_4"));
  this->Advance(1.6s);
  if (TestFixture::kAtTable) {
    for (const int seatId : {-1, 7}) {
      this->Tips(TestFixture::UidAt(1), seatId, 2'000'000);
      EXPECT_FALSE(this->IsShown("Dealer/ChipCard")) << seatId;
    }
  }
  this->Advance(5s);
  this->Leave();
  this->ExpectNothingLeft();
}

TYPED_TEST(DiceDealer, TheHandMovesSilentlyAtTheBettingAndTheResult) {
  this->Join(this->UsualRoom(TestFixture::kWaiting, 0));
  this->Advance(1s);
  EXPECT_FALSE(this->HandMoves());
  this->StartsBetting(15);
  this->Frame();
  EXPECT_TRUE(this->HandMoves());
  this->Advance(2s);
  EXPECT_FALSE(this->HandMoves());
  this->EndsRound(this->Result());
  this->Frame();
  EXPECT_TRUE(this->HandMoves());
  EXPECT_EQ(this->Heard(SoundName::Dealerhand), 0);
  this->Advance(10s);
  this->Leave();
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
