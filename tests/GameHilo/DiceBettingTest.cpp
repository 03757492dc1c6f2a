// Both dice games' betting at the table: taps and the chip selector, the bet answer and the others'
// bets with their chips and own totals, the payout's legs, and what a cut-short result still owes
// the seats, and what the server tells of a player between bets.
#include <algorithm>

#include "Common/Amount.h"
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Navigator.h"
#include "Common/SoundName.h"
#include "GameBase/Hall/AreaChipsControl.h"
#include "GameBase/Hall/BetControl.h"
#include "GameHilo/DiceTotalControl.h"
#include "GameHilo/ScriptedDice.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

template <class Game>
class DiceBetting : public ScriptedDice<Game> {
 protected:
  using Base = ScriptedDice<Game>;
  using Base::Heard;
  using Base::kAtTable;

  void SetUp() override {
    Base::SetUp();
    quickPays_ = std::make_shared<std::vector<QuickPayScreen>>();
    Navigate().Register<QuickPayScreen>(
        [pays = quickPays_](const QuickPayScreen& asked) { pays->push_back(asked); });
  }

  dice::DiceTotalControl& totals() { return this->game().totals(); }

  // The gold that a seat shows: at the table its seat turned towards the player at seat 3.
  std::string GoldOf(int seatId) {
    if (kAtTable) return this->Label(Format("PlayerSeat_%d/PlayerGold", (seatId + 4) % 7));
    return this->Label(Format("PlayerSeat_%d/LbChips", seatId));
  }
  static std::string Shown(int64_t gold) {
    return kAtTable ? numberFormat(gold) : numberString(gold);
  }

  int ShownChips() {
    int shown = 0;
    for (const Node& chip : this->Widget("Bet_Chips").Children()) shown += chip.IsShown();
    return shown;
  }

  void Answers(int area, int64_t money, int64_t ownTotal, int64_t remain, int ret = 1) {
    BetMoneyRepMsg answer;
    answer.set_bet_area(area);
    answer.set_bet_money(money);
    answer.set_bet_ret(ret);
    answer.set_user_money(Player().money - money);
    answer.set_ownbet_money(ownTotal);
    answer.set_remain_bet(remain);
    this->Hear(GameServerCmd::Player_Bet_Res, answer);
  }

  void OtherBets(int seatId, int area, int64_t money, int64_t moneyAfter) {
    SomeOneBetPushMsg push;
    push.set_uid(Base::UidAt(seatId));
    push.set_seat_id(seatId);
    push.set_bet_area(area);
    push.set_bet_money(money);
    push.set_user_money(moneyAfter);
    this->Hear(GameServerCmd::Player_Bet_Push, push);
  }

  void Modifies(UserInfo info, int64_t remainBet) {
    ModifyUserInfoPushMsg push;
    *push.mutable_new_info() = std::move(info);
    push.set_remain_bet(remainBet);
    this->Hear(GameServerCmd::User_Info_Modify, push);
  }

  static void AddWinner(WinAreaInfo& area, int64_t uid, int seatId, int64_t win, int64_t after) {
    WinUserInfo& winner = *area.add_winuser_info();
    winner.set_uid(uid);
    winner.set_seatid(seatId);
    winner.set_win_momey(win);
    winner.set_add_momey(win / 2);
    winner.set_all_momey(after);
  }

  // Area 1 pays the player's seat (none in the hall) and seat 1, twice their stakes.
  LotteryPushMsg Paying(const std::string& gamblingId = "D-1") {
    LotteryPushMsg result = Base::Result(gamblingId);
    result.set_is_show(0);
    result.set_remain_bet(1'500'000);
    WinAreaInfo& area = *result.mutable_winarea_info(0);
    area.set_area_momey(70'000);
    AddWinner(area, Player().playerId, kAtTable ? 3 : kNoSeat, 100'000, Player().money + 50'000);
    AddWinner(area, Base::UidAt(1), 1, 40'000, 3'000'000);
    return result;
  }

  std::shared_ptr<std::vector<QuickPayScreen>> quickPays_;
};

TYPED_TEST_SUITE(DiceBetting, DiceGames);

TYPED_TEST(DiceBetting, ATapBetsTheChipAndTheAnswerAndOthersBetsFlyIn) {
  Player().money = 1'000'000;
  this->Join(this->UsualRoom());
  // Forty times 10,000 is reached, and forty times 50,000 is not: the fourth chip.
  EXPECT_EQ(this->game().selector().GetCurrentBet(), 50'000);
  EXPECT_EQ(this->Label("BtnBet_1/LbChips"), "1K");
  this->Tap("BtnBet_2");
  this->Tap("Area_2");
  const auto asked = this->server.template Last<BetMoneyReqMsg>(GameServerCmd::Player_Bet_Req);
  EXPECT_EQ(asked.bet_area(), 2);
  EXPECT_EQ(asked.bet_money(), 5'000);
  EXPECT_EQ(this->ShownChips(), 0) << "nothing moves before the answer";

  this->Answers(2, 5'000, 5'000, 1'995'000);
  this->Answers(3, 5'000, 5'000, 1'000, /*ret=*/0);
  this->OtherBets(1, 4, 10'000, 2'540'000);
  this->OtherBets(5, 4, 10'000, 2'000'000);  // No such bettor on seat 5 in the hall.
  this->Advance(600ms);
  EXPECT_EQ(this->Label("ChipsTotal_2/Number"), "5K");
  EXPECT_FALSE(this->IsShown("ChipsTotal_3"));
  EXPECT_EQ(this->totals().ownBetMoney(), 5'000);
  EXPECT_EQ(this->GoldOf(1), this->Shown(2'540'000));
  if (TypeParam::kGame == GameType::ExtendH) {
    EXPECT_EQ(this->Label("PlayerSeat_6/LbChips"), numberFormat(995'000));
    // The players without a seat: 250 flies as 200 and 50, and 30 as nothing.
    NoSeatUserBetPushMsg crowd;
    for (const auto& [area, money] : {std::pair{5, 250}, {6, 30}}) {
      NosetUserBetInfo& bet = *crowd.add_bet_info();
      bet.set_area_id(area);
      bet.set_all_money(money);
    }
    this->Hear(GameServerCmd::NoSeat_UserBet_Push, crowd);
  }
  this->Advance(600ms);
  EXPECT_EQ(this->ShownChips(), TypeParam::kGame == GameType::ExtendH ? 4 : 3);
  // Once for each bet that flies, and for each area of the players without a seat.
  EXPECT_EQ(this->Heard(SoundName::Call), TypeParam::kGame == GameType::ExtendH ? 4 : 3);
  this->Shot(Format("dice-%s-bets", GameCode(TypeParam::kGame)));

  // An area that the table lacks takes the gold from the player, and shows nothing.
  this->Answers(99, 5'000, 5'000, 1'990'000);
  this->Advance(600ms);
  EXPECT_EQ(this->ShownChips(), TypeParam::kGame == GameType::ExtendH ? 4 : 3);
  EXPECT_EQ(this->totals().ownBetMoney(), 5'000);
  this->Leave();
  this->ExpectNothingLeft();
}

// Below the smallest chip the selector holds none: a tap shows the limit while the money would
// reach it, and otherwise counts towards the quick pay, which every third such tap offers.
TYPED_TEST(DiceBetting, ALimitBelowTheSmallestChipShowsTheLabelOrCountsTowardsTheQuickPay) {
  Player().money = 1'000'000;
  this->Join(this->UsualRoom());
  this->Answers(1, 50'000, 50'000, 500);
  EXPECT_EQ(this->game().selector().GetCurrentBet(), 0);
  EXPECT_FALSE(this->Widget("BtnBet_1").IsEnabled());
  const int sent = this->server.Count(GameServerCmd::Player_Bet_Req);
  this->Tap("Area_1");
  this->Frame();
  EXPECT_TRUE(this->IsShown("Prompt/PromptLabel1"));
  EXPECT_TRUE(this->quickPays_->empty());

  Player().money = 600;
  Bus().Publish(EventMessage::Update_Player);
  for (int tap = 1; tap <= 6; ++tap) {
    this->Tap("Area_3");
    EXPECT_EQ(this->quickPays_->size(), static_cast<std::size_t>(tap / 3)) << tap;
  }
  EXPECT_EQ(this->quickPays_->back().scene, TypeParam::kGame == GameType::BigSmall
                                                ? PaymentScene::Fastpay_HiloBet
                                                : PaymentScene::Fastpay_HiloHBet);
  EXPECT_EQ(this->server.Count(GameServerCmd::Player_Bet_Req), sent);
  this->Leave();
  this->ExpectNothingLeft();
}

// The stakes fly to the dealer, who lays the winning area's pay; the area pays its winners, whose
// seats show their gold as the chips land. Then the chip selector takes the result's limit.
TYPED_TEST(DiceBetting, ThePayoutGoesThroughTheDealerToTheWinners) {
  Player().money = 1'000'000;
  this->Join(this->UsualRoom());
  this->Answers(1, 50'000, 50'000, 1'950'000);
  this->OtherBets(1, 1, 20'000, 2'530'000);
  this->OtherBets(1, 2, 10'000, 2'520'000);
  this->Advance(1s);
  this->EndsRound(this->Paying());
  this->Advance(4.6s);  // The dice show.
  EXPECT_EQ(this->Widget("Bet_Table").Child("Area_1/Sprite").Alpha(), 1);
  EXPECT_EQ(this->GoldOf(1), this->Shown(2'520'000)) << "the win waits for its chips";
  this->Advance(1.6s);
  EXPECT_FALSE(this->IsShown("ChipsTotal_1")) << "cleared as the stakes leave";
  this->Advance(0.9s);
  EXPECT_EQ(this->Label("ChipsTotal_1/Number"), "100K");
  EXPECT_EQ(this->Label("ChipsTotal_1/Multiple"), "*1");
  this->Shot(Format("dice-%s-payout", GameCode(TypeParam::kGame)));
  this->Advance(1.2s);
  EXPECT_EQ(this->GoldOf(1), this->Shown(3'000'000));
  EXPECT_EQ(this->Heard(SoundName::Chipmove), 3);
  this->Advance(1.5s);
  EXPECT_EQ(this->game().selector().GetCurrentBet(), 50'000);
  EXPECT_EQ(this->totals().ownBetMoney(), 0);
  EXPECT_FALSE(this->IsShown("ChipsTotal_1"));
  this->Leave();
  this->ExpectNothingLeft();
}

// A round start or a sync before the dice show, or a second result during the payout, drops the
// flights; the winners' seats still show their gold, the totals clear and the limit is the
// result's.
TYPED_TEST(DiceBetting, ACutShortPayoutStillSettlesTheSeatsTotalsAndLimit) {
  enum class Cut { Start, Sync, SecondResult };
  // At one second the cup is still opening; at six the payout flies.
  const std::pair<Cut, ClientTest::Duration> cases[] = {{Cut::Start, 1s},
                                                        {Cut::Start, 6s},
                                                        {Cut::Sync, 1s},
                                                        {Cut::Sync, 6s},
                                                        {Cut::SecondResult, 6s}};
  for (const auto& [cut, after] : cases) {
    Player().money = 1'000'000;
    this->Join(this->UsualRoom());
    this->Answers(1, 50'000, 50'000, 500);
    this->EndsRound(this->Paying());
    this->Advance(after);
    switch (cut) {
      case Cut::Start:
        this->StartsGame();
        break;
      case Cut::Sync:
        this->Hear(TypeParam::kLogin, this->UsualRoom());
        break;
      case Cut::SecondResult:
        this->EndsRound(this->Result("D-2"));
        break;
    }
    // A sync tells the seats' gold itself.
    EXPECT_EQ(this->GoldOf(1), this->Shown(cut == Cut::Sync ? 2'550'000 : 3'000'000))
        << static_cast<int>(cut) << " after " << after.count();
    EXPECT_EQ(this->totals().ownBetMoney(), 0)
        << static_cast<int>(cut) << " after " << after.count();
    EXPECT_EQ(this->game().chips().ChipCount(), 0u)
        << static_cast<int>(cut) << " after " << after.count();
    EXPECT_EQ(this->game().selector().GetCurrentBet(), 50'000)
        << static_cast<int>(cut) << " after " << after.count();
    this->Advance(10s);
    this->Leave();
    this->ExpectNothingLeft();
  }
}

// A huge amount on an area draws a bounded pile, and its payout ends on time.
TYPED_TEST(DiceBetting, AHugeAmountDrawsABoundedPileAndPaysOutOnTime) {
  auto room = this->UsualRoom();
  AreaInfo& area = *room.add_area_info();
  area.set_area_id(1);
  area.set_all_money(kMostGold);
  area.set_own_money(kMostGold);
  // An area named again in the same sync adds no more to its pile.
  *room.add_area_info() = area;
  this->Join(room);
  EXPECT_EQ(this->game().chips().ChipCount(), kMostChipsOfASplit);
  EXPECT_EQ(this->Label("ChipsTotal_1/Number"), numberString(kMostGold));
  auto result = this->Paying();
  result.mutable_winarea_info(0)->set_area_momey(kMostGold);
  result.mutable_winarea_info(0)->mutable_winuser_info(0)->set_win_momey(kMostGold);
  this->EndsRound(result);
  this->Advance(10s);
  EXPECT_LE(this->game().chips().ChipCount(), 4 * kMostChipsOfASplit);
  EXPECT_EQ(this->totals().ownBetMoney(), 0);
  this->Leave();
  this->ExpectNothingLeft();
}

// Another's update moves only his gold; the player's own also sets what he may still bet.
TYPED_TEST(DiceBetting, OnlyThePlayersOwnUpdateSetsHisLimit) {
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
TYPED_TEST(DiceBetting, AResultSetsThePlayersRecordAtOnce) {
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
