// The lottery played against the stand-in from the lobby's top bar: the hall on the stand-in's
// cycle, codes bought on an item's page through the ledger, from the hall and from a running entry
// of the records, the broadcasts that follow, and the prizes claimed in the records, with the gold
// shown always the ledger's.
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
  // The records from the hall's button, on the tab of running (1) or drawn (2) entries.
  void OpenRecords(int tab) {
    Tap("IndianaView/BtnRecord");
    Advance(1s);
    if (tab == 2) Tap("IndianaRecordView/Tab_2");
    Advance(1s);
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

TEST_F(LotteryPlay, BuysMoreFromTheRecordsAndClaimsAPrizeOfEachKindOnce) {
  // Codes of each item, bought on its page from the hall; the phone credit once it is on sale.
  EnterHall();
  const auto buyIn = [&](int slot, std::string_view count) {
    Tap(Row(slot));
    Advance(1s);
    ASSERT_TRUE(IsShown(kItem));
    BuyCodes(count);
    Tap(At("BtnClose"));
    Advance(1s);
  };
  buyIn(101, "1");
  buyIn(301, "28");
  AdvanceUntilShown(2, Lottery::Open);
  buyIn(201, "1");
  int64_t spent = 50'000 + 28 * 100'000 + 20'000;
  EXPECT_EQ(server.gold(), kStartGold - spent);
  ExpectGoldIsTheLedgers();

  // More codes of the running phone credit, from its entry in the records.
  const auto row = [](int tab, int number) {
    return Format("IndianaRecordView/Page_%s/Row_%s", tab, number);
  };
  OpenRecords(1);
  EXPECT_EQ(Label(row(1, 2) + "/LbTitle"),
            Format(_txt("【 %s · %s 期】"), Served("50,000 phone credit"), 45));
  Shot("Lottery-play-running");
  Tap(row(1, 2) + "/continueChange_btn");
  Advance(1s);
  EXPECT_FALSE(IsShown("IndianaRecordView"));
  ASSERT_TRUE(IsShown(kItem));
  EXPECT_EQ(Label(At("HaveLabel")), Format(_txt("已有 %s 个"), "1"));
  BuyCodes("2");
  spent += 2 * 20'000;
  EXPECT_EQ(Label(At("HaveLabel")), Format(_txt("已有 %s 个"), "3"));
  EXPECT_EQ(issue(2).CodesOf(server.account().id), 3);
  ExpectGoldIsTheLedgers();
  Tap(At("BtnClose"));
  Advance(1s);

  AdvanceUntilShown(2, Lottery::Show);
  EXPECT_EQ(server.gold(), kStartGold - spent);
  OpenRecords(2);
  // Prizes to claim come first, the latest draw last: the smartphone, the gold, the phone credit.
  EXPECT_EQ(Label(row(2, 2) + "/LbTitle"),
            Format(_txt("【 %s · %s 期】"), Served("500M gold"), 125));
  Shot("Lottery-play-records");

  // A second tap while the gold is claimed pays nothing more.
  Tap(row(2, 2) + "/BtnAward");
  TryTap(Widget(row(2, 2) + "/BtnAward"));
  Advance(3s);
  EXPECT_EQ(server.gold(), kStartGold - spent + 500'000'000);
  ExpectGoldIsTheLedgers();
  EXPECT_FALSE(Widget(row(2, 2) + "/BtnAward").IsEnabled());

  Tap(row(2, 3) + "/BtnAward");
  Advance(1s);
  Type("IndianaRecordView/ClaimForm/InputTelephone", "081234567890");
  Tap("IndianaRecordView/ClaimForm/BtnBill");
  Advance(500ms);
  Tap("ConfirmBox/BtnSubmit");
  Advance(1s);
  DismissAlert();

  Tap(row(2, 1) + "/BtnAward");
  Advance(1s);
  Type("IndianaRecordView/ClaimForm/InputName", "Sari Wulandari");
  Type("IndianaRecordView/ClaimForm/InputAddress", "Jl. Melati 7, Bandung");
  Shot("Lottery-play-claim-form");
  Tap("IndianaRecordView/ClaimForm/BtnReward");
  Advance(500ms);
  Tap("ConfirmBox/BtnSubmit");
  Advance(1s);
  DismissAlert();

  for (const auto& [key, claim] : lottery().claims) EXPECT_TRUE(claim.isTaken);
  EXPECT_EQ(lottery().claims.size(), 3u);
  EXPECT_EQ(Config().reddottips.Get("onetreasure"), 0);
  EXPECT_EQ(server.gold(), kStartGold - spent + 500'000'000);
  ExpectGoldIsTheLedgers();
  Shot("Lottery-play-claimed");

  // Opened again, the records read every prize as claimed from the server.
  Tap("IndianaRecordView/BtnClose");
  Advance(1s);
  OpenRecords(2);
  for (int number = 1; number <= 3; ++number) {
    EXPECT_EQ(Label(row(2, number) + "/BtnAward"), _txt("中奖已领取")) << number;
    EXPECT_FALSE(Widget(row(2, number) + "/BtnAward").IsEnabled()) << number;
  }
  Tap("IndianaRecordView/BtnClose");
  Advance(1s);
  CloseHall();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
