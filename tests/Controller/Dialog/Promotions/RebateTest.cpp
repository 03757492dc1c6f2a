/*
 * Covers the recharge rebate, where the day's payments reach tiers and each tier pays a reward
 * once. The first test checks the progress bar's arithmetic alone; the others recharge through
 * orders, claim rows in the view and follow the red dot that leads to it. Claims are refused,
 * delayed or tapped twice to show that the gold is credited exactly once, whether the view is open
 * or not.
 */
#include "Controller/Dialog/Promotions/RechargeDay.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/StoreTest.h"

namespace meja {
namespace {

constexpr auto kClaim = "PayMoney.reward";

TEST(RebateBar, RunsBetweenTheAnchorsOfTheTiers) {
  const struct {
    std::vector<int64_t> nums;
    // How many tiers, from the lowest, count as reached; the bar takes this from the tiers' states
    // and not from the total.
    std::size_t reached;
    double total;
    double value;
  } cases[] = {
      {{100, 300, 600, 900, 1200}, 0, 50, 0.0765}, {{100, 300, 600, 900, 1200}, 2, 450, 0.441},
      {{100, 300, 600, 900, 1200}, 4, 9000, 1},    {{100, 300, 600, 900, 1200}, 5, 1200, 1},
      {{100, 100, 600, 900, 1200}, 1, 100, 0.153}, {{}, 0, 50, 0},
  };
  // The first tier's anchor is at 0.153, so 50 of 100 gives half of it, 0.0765. In the same way
  // 450 lies halfway between 300 and 600, and 0.441 halfway between their anchors. A total past
  // the last tier stops at 1, two equal tiers cause no division by zero, and no tiers give 0.
  for (const auto& [nums, reached, total, value] : cases) {
    RechargeDay day{.total = total};
    for (const int64_t num : nums) {
      // The size before the insertion is the new tier's index, so the first "reached" tiers become
      // Got.
      day.tiers.push_back(
          {num, 1, day.tiers.size() < reached ? TierState::Got : TierState::CanPay});
    }
    EXPECT_NEAR(day.Progress(), value, 1e-9) << total;
  }
}

class Rebate : public StoreTest {
 protected:
  // The seasoned player, past a newcomer's rewards and offers.
  Rebate() { server.MakeSeasoned(); }

  void SetUp() override {
    StoreTest::SetUp();
    EnterLobbyWithPrices();
    Open();
    // The explanation opens by itself on the first visit of the day and covers the rows until it
    // is dismissed.
    Tap("Help/Mask");
    Advance(400ms);
  }

  void Open() {
    Tap("BtnMore");
    Advance(500ms);
    Tap("BtnRebate");
    Advance(500ms);
  }
  // Rp67,000, which reaches two tiers.
  void Recharge() {
    const auto goods = standin::ShelfOf(server).GoodsOf(Paymode::Codapay_Gopay, goodType::gold);
    // Two separate orders are settled, so the total has to be a sum and not the last payment.
    for (const int level : {1, 2}) {
      orders().Settle(orders().Create(server.account(), goods.at(level), "Store", {})->dealno);
    }
    Advance(4s);
  }
  // Gives -1 where there is no entry, which keeps a missing mark apart from a cleared one, 0.
  static int RedDot() { return Config().reddottips.Group("activity")["pay-reback-money"].Int(-1); }
};

TEST_F(Rebate, FollowsTheDaysRechargesAndPaysEachTierOnce) {
  EXPECT_FALSE(IsShown("Bar/Knob"));
  Recharge();
  EXPECT_EQ(RedDot(), 1);
  // Both rows can be claimed, but the particles mark the higher one alone.
  EXPECT_TRUE(IsShown("Tiers/Row_2/Particle") && !IsShown("Tiers/Row_1/Particle"));
  EXPECT_EQ(Label("LbTotal"), Format(_txt("已充值\n%s"), Figures("Rp67,000")))
      << "grouped as the tiers are";
  const int64_t before = Player().money;

  server.Refuse(kClaim, 1);
  Tap("Tiers/Row_1/BtnClaim");
  Advance(200ms);
  server.Restore(kClaim);
  Tap("Tiers/Row_1/BtnClaim");
  Tap("Tiers/Row_1/BtnClaim");
  Advance(4s);
  // One refused claim and one paid. The refusal left the row open for another try, and the third
  // tap, made while a claim was under way, sent nothing.
  EXPECT_EQ(server.Calls(kClaim), 2);
  EXPECT_EQ(Player().money, before + 1'000'000);
  Shot("rebate-tiers");

  Tap("Tiers/Row_2/BtnClaim");
  Advance(200ms);
  EXPECT_TRUE(IsShown("RewardEffectView"));
  // The mark goes out with the last reached tier, not with the first claim.
  EXPECT_EQ(RedDot(), 0);
  // The third tier is not reached, so its button leads to the store and the rebate view makes way.
  Tap("Tiers/Row_3/BtnRecharge");
  Advance(500ms);
  EXPECT_TRUE(IsShown("StoreView") && !IsShown("SumRechargeView"));
}

TEST_F(Rebate, MarksItsEntryWhileARewardWaits) {
  EXPECT_FALSE(IsShown("BtnMore/RedDot"));
  Recharge();
  Back();
  Advance(400ms);
  Tap("BtnMore");
  Advance(500ms);
  EXPECT_TRUE(IsShown("BtnMore/RedDot") && IsShown("BtnRebate/RedDot"));
  Shot("rebate-entry");
}

TEST_F(Rebate, CreditsAClaimThatIsAnsweredAfterTheClose) {
  Recharge();
  const int64_t before = Player().money;
  server.Delay(kClaim, 2s);
  Tap("Tiers/Row_2/BtnClaim");
  Back();
  Advance(2500ms);
  EXPECT_EQ(Player().money, before + 5'000'000);
  // The gold is credited without the view, but the effect has no place to play once it is closed.
  EXPECT_FALSE(IsShown("RewardEffectView"));
}

TEST_F(Rebate, ClaimsATierThatCostsLessThanOneUnit) {
  server.Answer("PayMoney.index", Json::Parse(R"({"unit": "$", "total": 0.99,
    "list": [{"num": 0.99, "reward": 1000000, "sts": 2}]})"));
  Recharge();
  EXPECT_EQ(Label("Tiers/Row_1/LbAmount"), Figures("$0.99"));
  Tap("Tiers/Row_1/BtnClaim");
  Advance(200ms);
  // The claim names its tier by the amount. As a whole number 0.99 would turn into 0 and match no
  // tier.
  EXPECT_EQ(server.LastParams(kClaim)["num"].Number(), 0.99);
}

TEST_F(Rebate, ExplainsItselfOnceADayAndStampsClosedTiers) {
  Back();
  Advance(400ms);
  server.Answer("PayMoney.index", Json::Parse(R"({"start": "01/03", "end": "07/03", "unit": "Rp",
    "list": [{"num": 12000, "reward": 1000000, "sts": 4}, {"num": 55000, "reward": 5000000, "sts": 4},
      {"num": 110000, "reward": 12000000, "sts": 5}, {"num": 275000, "reward": 35000000, "sts": 5},
      {"num": 550000, "reward": 80000000, "sts": 5}]
  })"));
  Open();
  // The fixture has already opened the view once today, so the explanation stays away now.
  EXPECT_FALSE(IsShown("Help"));
  EXPECT_EQ(Label("Tiers/Row_1/Stamp"), _txt("Ended"));
  Shot("rebate-closed-tiers");
  Tap("SumRechargeView/BtnHelp");
  Advance(400ms);
  Shot("rebate-help");
}

}  // namespace
}  // namespace meja
