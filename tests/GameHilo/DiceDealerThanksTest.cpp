// The dice dealer's thanks: the rose that answers every tip, the bubble now and then, and a tip
// that the player cannot afford.
#include <cmath>

#include "Common/Destinations/Store.h"
#include "Controller/Dialog/Room/TableTalk.h"
#include "GameHilo/ScriptedDice.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {
namespace {

template <class Game>
class DiceDealerThanks : public ScriptedDice<Game> {
 protected:
  static constexpr bool kIsHall = Game::kGame == GameType::ExtendH;
  // Where the player's tip starts: his seat at the bottom of the table, or his panel in the hall.
  static constexpr const char* kOwnPlace = kIsHall ? "PlayerSeat_6" : "PlayerSeat_0";
  // Another player: at sic-bo on seat 1, five places on from the player's seat 3; in the hall
  // among those without a seat.
  static constexpr int kOtherSeat = kIsHall ? -1 : 1;
  static constexpr const char* kOtherPlace = kIsHall ? "NoSeatUsers" : "PlayerSeat_5";

  void Tips(int64_t uid, int seatId, int64_t money) {
    UserGiveTipsPushMsg push;
    push.set_uid(uid);
    push.set_seat_id(seatId);
    push.set_tip_money(2'000);
    push.set_user_money(money);
    this->Hear(GameServerCmd::Give_Tip_Res, push);
  }

  bool LeavesFrom(std::string_view what, std::string_view from) {
    const Vec2 gap = this->Widget(what).Position() - this->Widget(from).Position();
    return std::hypot(gap.x, gap.y) < 40;
  }
};

TYPED_TEST_SUITE(DiceDealerThanks, DiceGames);

TYPED_TEST(DiceDealerThanks, TipsFlyToTheDealerWhoThanksWithARose) {
  const auto offers = this->template Watch<QuickPayScreen>();
  this->Join(this->UsualRoom(TestFixture::kBetting, 12));
  this->Advance(1s);
  this->Tap("IconLove");
  EXPECT_EQ(this->server.Count(GameServerCmd::Give_Tip_Req), 1);

  const int ownSeat = TestFixture::kIsHall ? -1 : 3;
  this->Tips(Player().playerId, ownSeat, 700'000);
  EXPECT_EQ(Player().money, 700'000);
  EXPECT_TRUE(this->LeavesFrom("Dealer/ChipCard", TestFixture::kOwnPlace));
  this->Advance(1.6s);
  EXPECT_FALSE(this->IsShown("Dealer/ChipCard"));
  EXPECT_EQ(this->Widget("PropLayer/PropAnimat").Sprite(), PropSprite(kPropRose));
  this->Advance(3s);

  this->Tips(this->UidAt(TestFixture::kOtherSeat), TestFixture::kOtherSeat, 900'000);
  EXPECT_TRUE(this->LeavesFrom("Dealer/ChipCard", TestFixture::kOtherPlace));
  // About one tip in ten brings a bubble.
  EXPECT_TRUE(this->AdvanceUntil([this] {
    this->Tips(this->UidAt(TestFixture::kOtherSeat), TestFixture::kOtherSeat, 900'000);
    this->Advance(0.2s);
    return this->IsShown("Thanks");
  }));
  this->Shot(Format("dice-%s-tip", GameCode(TypeParam::kGame)));
  this->Advance(5s);
  EXPECT_FALSE(this->IsShown("Thanks"));

  Player().money = 9'999;
  this->Tap("IconLove");
  EXPECT_EQ(this->server.Count(GameServerCmd::Give_Tip_Req), 1);
  ASSERT_EQ(offers->size(), 1u);
  EXPECT_EQ(offers->front().scene, PaymentScene::Fastpay_Tips);
  this->Leave();
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
