// Both dice games: what the server tells of a player between bets, and the player's record.
#include "Common/Amount.h"
#include "GameBase/Hall/BetControl.h"
#include "GameHilo/ScriptedDice.h"
#include "Http/Data/PlayerPublicInfo.h"

namespace meja {
namespace {

template <class Game>
class DiceUpdates : public ScriptedDice<Game> {
 protected:
  using Base = ScriptedDice<Game>;
  static constexpr bool kAtTable = Game::kGame == GameType::BigSmall;

  // The gold that a seat shows: at the table its seat turned towards the player at seat 3.
  std::string GoldOf(int seatId) {
    if (kAtTable) return this->Label(Format("PlayerSeat_%d/PlayerGold", (seatId + 4) % 7));
    return this->Label(Format("PlayerSeat_%d/LbChips", seatId));
  }
  static std::string Shown(int64_t gold) {
    return kAtTable ? numberFormat(gold) : numberString(gold);
  }

  void Modifies(UserInfo info, int64_t remainBet) {
    ModifyUserInfoPushMsg push;
    *push.mutable_new_info() = std::move(info);
    push.set_remain_bet(remainBet);
    this->Hear(GameServerCmd::User_Info_Modify, push);
  }
};

TYPED_TEST_SUITE(DiceUpdates, DiceGames);

// Another's update moves only his gold; the player's own also sets what he may still bet.
TYPED_TEST(DiceUpdates, OnlyThePlayersOwnUpdateSetsHisLimit) {
  Player().money = 1'000'000;
  this->Join(this->UsualRoom());
  ASSERT_EQ(this->game().selector().GetCurrentBet(), 50'000);

  auto other = TestFixture::Other(1);
  other.set_user_money(1'234'000);
  this->Modifies(other, 500);
  this->Frame();
  EXPECT_EQ(this->GoldOf(1), TestFixture::Shown(1'234'000));
  EXPECT_EQ(this->game().selector().GetCurrentBet(), 50'000);

  auto own = TestFixture::Me(3);
  if (!TestFixture::kAtTable) own.set_seat_id(-1);  // In the hall he has no seat.
  this->Modifies(own, 500);
  EXPECT_EQ(this->game().selector().GetCurrentBet(), 0) << "below the smallest chip";
  this->Modifies(own, 2'000'000);
  EXPECT_EQ(this->game().selector().GetCurrentBet(), 50'000);
  this->Leave();
  this->ExpectNothingLeft();
}

// The player's wins and losses in the game are his record at once, before the cup opens.
TYPED_TEST(DiceUpdates, AResultSetsThePlayersRecordAtOnce) {
  this->Join(this->UsualRoom());
  this->EndsRound(this->Result());
  const auto record = GetGameData(Player().gameInfo, TypeParam::kGame);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->won_times, 3);
  EXPECT_EQ(record->lost_times, 2);
  this->Advance(10s);
  this->Leave();
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
