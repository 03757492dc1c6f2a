// Betting in both banker halls: the chips of the room, a tap on an area, the server's answer, the
// refused taps, and the history of the rounds.
#include "Common/Destinations/Store.h"
#include "Game99H/ScriptedHall.h"
#include "GameBase/Hall/AreaChipsControl.h"

namespace meja {
namespace {

// Runs each test once for every hall in BankerHalls, taking message types and command numbers from
// the hall. Since the base depends on the template parameter, its members have to be reached
// through this-> or Base.
template <class Hall>
class HallBetting : public ScriptedHall<Hall> {
 protected:
  using Base = ScriptedHall<Hall>;

  void SetUp() override {
    Base::SetUp();
    quickPays_ = std::make_shared<std::vector<PaymentScene>>();
    // Stands in for the real payment screen and notes the scene of each offer. The lambda holds
    // its own share of the list, so the list lives as long as the registration does, even past the
    // fixture.
    Navigate().Register<QuickPayScreen>(
        [pays = quickPays_](const QuickPayScreen& offer) { pays->push_back(offer.scene); });
  }

  // The limit is what the player may still bet; the tests use it to decide which chips he can
  // choose.
  auto RoomWithLimit(int64_t remainBet) {
    auto room = this->Room({this->Other(2)});
    room.set_remain_bet(remainBet);
    return room;
  }

  typename Hall::BetMoneyReqMsg LastBet() {
    return this->server.template Last<typename Hall::BetMoneyReqMsg>(this->kCommands.bet);
  }

  // Forty thousand of the area's total belongs to others: a bet of 5,000 reports 45,000 in all and
  // 5,000 of his own. The caller chooses the result and the limit left, so refusals can be sent
  // too.
  void Answers(int area, int64_t money, int bet_ret, int64_t remainBet) {
    typename Hall::BetMoneyRepMsg answer;
    answer.set_bet_area(area);
    answer.set_bet_money(money);
    answer.set_bet_ret(bet_ret);
    answer.set_user_money(Player().money - money);
    answer.set_allbet_money(money + 40'000);
    answer.set_ownbet_money(money);
    answer.set_remain_bet(remainBet);
    this->Hear(this->kCommands.betResult, answer);
  }

  // Counts the chips that are shown, as hidden ones may stay in the layer.
  std::size_t FlyingChips() {
    std::size_t shown = 0;
    for (const Node& chip : this->Widget("ChipsLayer").Children()) shown += chip.IsShown();
    return shown;
  }

  std::shared_ptr<std::vector<PaymentScene>> quickPays_;
};

TYPED_TEST_SUITE(HallBetting, BankerHalls);

TYPED_TEST(HallBetting, ATapBetsTheChosenChipAndTheAnswerFliesItIn) {
  Player().money = 50'000'000;
  this->Join(this->RoomWithLimit(2'000'000));
  EXPECT_EQ(this->Label("BtnBet_2/LbChips"), "5K");
  this->Tap("BtnBet_2");
  this->Tap("Area_3");
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.bet), 1);
  EXPECT_EQ(this->LastBet().bet_area(), 3);
  EXPECT_EQ(this->LastBet().bet_money(), 5'000);
  // Nothing moves before the answer.
  EXPECT_EQ(this->FlyingChips(), 0);

  // Three answers to one bet: a refusal, a success, and a success for an area the hall does not
  // have. Only the second may bring in a chip and count towards the player's 5,000.
  this->Answers(3, 5'000, 0, 2'000'000);
  this->Answers(3, 5'000, 1, 1'995'000);
  this->Answers(9, 5'000, 1, 1'990'000);
  this->Advance(600ms);
  EXPECT_EQ(this->FlyingChips(), 1);
  EXPECT_EQ(this->Label("ChipsTotal_3/MyNumber"), Figures("5,000"));

  // The chips stay on the area while the hands open.
  this->EndsRound(this->Result());
  this->Advance(7.2s);
  EXPECT_EQ(this->FlyingChips(), 1);

  // Outside the betting a tap sends nothing.
  this->StartsGame();
  // The new game has started but its betting has not, so the count of requests stays at 1. The
  // last round's chip is gone by now as well.
  this->Tap("Area_3");
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.bet), 1);
  EXPECT_EQ(this->FlyingChips(), 0);
  this->Leave();
  this->ExpectNothingLeft();
}

TYPED_TEST(HallBetting, WithNoChipATapSendsNothingAndBelowTheSmallestChipOffersGold) {
  // The default chip for this money is above the limit, so none is selected.
  Player().money = 50'000'000;
  this->Join(this->RoomWithLimit(3'000));
  // A limit of 3,000 still covers a smaller chip, so the taps bring no offer of gold, although
  // nothing is chosen and nothing is sent.
  for (int tap = 0; tap < 3; ++tap) this->Tap("Area_1");
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.bet), 0);
  EXPECT_TRUE(this->quickPays_->empty());
  EXPECT_FALSE(this->Widget("BtnBet_2").IsEnabled());

  // A second login lowers the limit to 500, below the smallest chip. Now the taps offer gold, but
  // three of them must give one offer, not three.
  this->Hear(TestFixture::kCommands.loginSuccess, this->RoomWithLimit(500));
  for (int tap = 1; tap <= 3; ++tap) this->Tap("Area_2");
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.bet), 0);
  const PaymentScene scene = TypeParam::kGame == GameType::Game99H
                                 ? PaymentScene::Fastpay_99HBet
                                 : PaymentScene::Fastpay_SakongHBet;
  EXPECT_EQ(*this->quickPays_, std::vector{scene});
  this->Leave();
  this->ExpectNothingLeft();
}

TYPED_TEST(HallBetting, TheHistoryListsTheServersRoundsAndEachNewOne) {
  this->Join(this->Room({}, TypeParam::TABLE_STATE_BETTING, 1));
  // Joining alone asks for the history; the box has not been opened yet.
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.history), 1);
  typename TypeParam::LotteryHistroyPushMsg history;
  for (int round = 1; round <= 3; ++round) {
    auto& row = *history.add_his_info();
    row.set_gambling_id(Format("R-%d", -round));
    // Only round 3 wins on area 4, which marks it out from the other two rows.
    for (const int won : {1, 0, 0, round == 3 ? 1 : 0}) row.add_result(won);
  }
  this->Hear(TestFixture::kCommands.historyPush, history);
  this->Tap("BtnRecord");
  this->Advance(500ms);
  // Round 3 was sent last and stands in the first row, so the newest round comes first.
  EXPECT_EQ(this->Widget("Records").Child("Record1/Record_4").Sprite(), "record_win");
  EXPECT_TRUE(this->IsShown("Records/Record3"));
  EXPECT_FALSE(this->IsShown("Records/Record4"));
  this->Shot(Format("hall-%s-history", GameCode(TypeParam::kGame)));

  // The back key closes the history before it asks to leave.
  this->Back();
  this->Advance(500ms);
  EXPECT_FALSE(this->IsShown("ConfirmBox"));

  // A round cut short by the next still adds its row.
  this->EndsRound(this->Result());
  // Three seconds is less than the opening of the hands takes, so the next game starts in the
  // middle of the result.
  this->Advance(3s);
  this->StartsGame();
  this->Tap("BtnRecord");
  this->Advance(500ms);
  // The first row had a loss on area 2 before, so a win there shows that the new round was put on
  // top and the other three moved down to make four.
  EXPECT_EQ(this->Widget("Records").Child("Record1/Record_2").Sprite(), "record_win");
  EXPECT_TRUE(this->IsShown("Records/Record4"));
  this->Back();
  this->Advance(500ms);
  this->Leave();
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
