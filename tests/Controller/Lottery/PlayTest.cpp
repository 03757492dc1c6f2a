// The lottery played against the stand-in from the lobby's top bar: the hall on the stand-in's
// cycle, an item's codes bought through the ledger, the broadcasts that follow, and the prizes
// claimed in the records, with the gold shown always the ledger's.
#include "Controller/Lottery/LotteryTest.h"
#include "standin/Lottery.h"

namespace meja {
namespace {

using standin::Lottery;

class LotteryPlay : public LotteryTest {
 protected:
  static constexpr auto kItem = "IndianaMassegeView";
  static constexpr int64_t kStartGold = 50'000'000;

  void SetUp() override {
    lottery().doesCrowdBuy = false;
    server.account().gold.Set(kStartGold);
    LotteryTest::SetUp();
  }

  Lottery& lottery() { return server.State<Lottery>(); }
  Lottery::Issue& issue(int section) { return lottery().items.at(section - 1).current(); }

  void EnterHall() {
    Tap("BtnIndiana");
    Advance(1s);
    ASSERT_TRUE(IsShown(kHall));
  }
  static std::string At(std::string_view widget) { return Format("%s/%s", kItem, widget); }
  void BuyCodes(std::string_view count) {
    Type(At("OprationInput"), count);
    Tap(At("BtnExchange"));
    Advance(1s);
    EXPECT_EQ(Label("AlertBox/LbTitle"), _txt("兑换成功"));
    DismissAlert();
  }
  void AdvanceUntilShown(int section, Lottery::Status status) {
    AdvanceUntil([&] { return issue(section).status == status; }, 300s);
    Advance(100ms);
  }
};

TEST_F(LotteryPlay, BuysTheLastCodesOfAShareItemAndFollowsItsDrawAndNextIssue) {
  EnterHall();
  EXPECT_EQ(Label(Row(101) + "/Content/LbTitle"), Served("500M gold"));
  EXPECT_EQ(Label(Row(301) + "/Content/LbSold"), "12");
  Shot("Lottery-play-hall");

  Tap(Row(301));
  Advance(1s);
  ASSERT_TRUE(IsShown(kItem));
  EXPECT_EQ(Label(At("LbName")), Served("Smartphone"));
  BuyCodes("3");
  EXPECT_EQ(server.gold(), kStartGold - 300'000);
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(Label(At("HaveLabel")), Format(_txt("已有 %s 个"), "3"));
  // The hall beneath heard of the sale.
  EXPECT_EQ(Label(Row(301) + "/Content/LbSold"), "15");
  EXPECT_EQ(Label("IndianaView/LbGold"), numberFormat(server.gold()));

  // The rest close the sale, and the hall's row waits for the draw.
  BuyCodes("25");
  EXPECT_FALSE(Widget(At("BtnExchange")).IsEnabled());
  ExpectGoldIsTheLedgers();
  Shot("Lottery-play-sold-out");
  Tap(At("BtnClose"));
  Advance(1s);
  EXPECT_TRUE(IsShown(Row(301) + "/Content/Wait"));

  AdvanceUntilShown(3, Lottery::Show);
  EXPECT_TRUE(IsShown(Row(301) + "/Content/Show"));
  EXPECT_EQ(Label(Row(301) + "/Content/Show/LbCode"), "10000013");
  EXPECT_EQ(Config().reddottips.Get("onetreasure"), 1);
  Shot("Lottery-play-drawn");
  AdvanceUntilShown(3, Lottery::Preheat);
  EXPECT_EQ(Label(Row(301) + "/Content/LbSold"), "0");
  EXPECT_EQ(Label(Row(301) + "/Content/LbIssue"), Format(_txt("%s 期"), 10));
  CloseHall();
  ExpectGoldIsTheLedgers();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
