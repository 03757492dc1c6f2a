// Buying lucky codes on the item page: the count sent, the gold and codes after the answer, the
// failure box, and the hall's row when a buy closes the sale.
#include "Common/Destinations/Store.h"
#include "Controller/Dialog/Lottery/LotteryText.h"
#include "Controller/Lottery/ItemTest.h"

namespace meja {
namespace {

using lottery::TransNumber;

class ItemBuy : public ItemTest {};

TEST_F(ItemBuy, ABoughtCodeCountsAtTheAnswerHoweverTheAlertGoes) {
  Scope scope;
  int updates = 0;
  Bus().Listen(scope, EventMessage::Update_Player, [&] { ++updates; });
  OpenItem(kFour, State::Open, 2);
  Tap(At("BtnPlus"));
  ScriptBuy(200, 995'000);
  Buy();
  EXPECT_EQ(server.LastParams(kBuy)["num"].Int(), 2);
  EXPECT_EQ(server.LastParams(kBuy)["gid"].Int(), 500 + kFour);
  EXPECT_EQ(server.LastParams(kBuy)["bid"].Int(), 1230 + kFour % 100);
  EXPECT_EQ(server.LastParams(kBuy)["pos"].Int(), 9000 + kFour);
  EXPECT_TRUE(IsShown("AlertBox"));
  EXPECT_EQ(Label("AlertBox/LbTitle"), _txt("兑换成功"));
  Shot("Lottery-item-bought");
  // Before the alert goes: the gold, the codes and a count of one.
  EXPECT_EQ(Player().money, 995'000);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Shown("HaveLabel"), Format(_txt("已有 %s 个"), "4"));
  EXPECT_EQ(Count(), "1");
  EXPECT_FALSE(IsShown(At("ExchangeLoading")));
  Back();
  Advance(500ms);
  EXPECT_FALSE(IsShown("AlertBox"));
  EXPECT_EQ(Player().money, 995'000);
  EXPECT_EQ(Shown("HaveLabel"), Format(_txt("已有 %s 个"), "4"));
  ClosePage();
  scope.Clear();
  ExpectNothingLeft();
}

TEST_F(ItemBuy, TheQuantityRuleRunsAtTheBuy) {
  Player().money = 100'000;  // Forty codes of 2,500.
  OpenItem(kFour, State::Open);
  struct Case {
    const char* typed;
    int64_t sent;
  };
  for (const Case& c : {Case{"0", 1}, Case{"1000000", 40}, Case{"7", 7}}) {
    Type(At("OprationInput"), c.typed);
    // Before any submit, the button shows the price of what the buy sends.
    EXPECT_EQ(BuyLabel(), TransNumber(c.sent * 2'500)) << c.typed;
    EXPECT_EQ(Count(), c.typed);
    ScriptBuy(200, Player().money);
    Buy();
    EXPECT_EQ(server.LastParams(kBuy)["num"].Int64(), c.sent) << c.typed;
    DismissAlert();
  }
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemBuy, ATapWhileABuyIsOnItsWayBuysNothing) {
  OpenItem(kFour, State::Open);
  ScriptBuy(200, 997'500);
  server.Delay(kBuy, 3s);
  Tap(At("BtnExchange"));
  Advance(100ms);
  EXPECT_TRUE(IsShown(At("ExchangeLoading")));
  for (int tap = 0; tap < 4; ++tap) {
    Advance(600ms);
    Tap(At("BtnExchange"));
  }
  Advance(3s);
  EXPECT_EQ(server.Calls(kBuy), 1);
  EXPECT_FALSE(IsShown(At("ExchangeLoading")));
  DismissAlert();
  // Once answered, the next tap buys again.
  server.Restore(kBuy);
  ScriptBuy(200, 995'000);
  Buy();
  EXPECT_EQ(server.Calls(kBuy), 2);
  DismissAlert();
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemBuy, ABuyThatClosesTheSaleGreysTheButtonAndTellsTheHall) {
  const auto closed = Watch<IndianaSaleClosedStep>();
  OpenItem(kShare, State::Open);
  ScriptBuy(200, 997'500, 1);
  Buy();
  ASSERT_EQ(closed->size(), 1u);
  EXPECT_EQ(closed->at(0).slot, kShare);
  EXPECT_EQ(BuyLabel(), _txt("等待开奖"));
  EXPECT_FALSE(IsBuyEnabled());
  DismissAlert();
  // The count still changes; the button keeps its label.
  Tap(At("BtnPlus"));
  Submit(At("OprationInput"), "3");
  EXPECT_EQ(Count(), "3");
  EXPECT_EQ(BuyLabel(), _txt("等待开奖"));
  ClosePage();

  // Opened from the records the page has no hall row to switch, and no limit by the codes left.
  OpenItem(kShare, Item(kShare, State::Open, {{"buy_times", 199}}), 0, true);
  Submit(At("OprationInput"), "5");
  EXPECT_EQ(Count(), "5");
  ScriptBuy(200, 985'000, 1);
  Buy();
  EXPECT_EQ(closed->size(), 1u);
  DismissAlert();
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemBuy, ARefusedBuyOffersGoldAndTheBackKeyTakesTheOffer) {
  const auto stores = Watch<StoreScreen>();
  Player().money = 50;
  OpenItem(kFour, State::Open);
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(Sprite("BtnPlus"), "add_btn_gray");
  EXPECT_EQ(Sprite("BtnMinus"), "sub_btn_gray");
  EXPECT_EQ(BuyLabel(), TransNumber(2'500));
  for (const int sts : {300, 0}) {
    ScriptBuy(sts, 50);
    Buy();
    EXPECT_EQ(Label("ConfirmBox/LbTitle"), _txt("兑换失败")) << sts;
    Shot("Lottery-item-refused");
    Back();
    Advance(500ms);
  }
  ASSERT_EQ(stores->size(), 2u);
  EXPECT_EQ(stores->at(0).scene, PaymentScene::Store_Indiana);
  EXPECT_EQ(Player().money, 50);

  // A server error shows its own message, and the indicator goes at once.
  server.Refuse(kBuy, 1, "The sale has ended.");
  Buy();
  EXPECT_FALSE(IsShown(At("ExchangeLoading")));
  EXPECT_FALSE(IsShown("ConfirmBox"));
  DismissAlert();
  EXPECT_EQ(stores->size(), 2u);
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemBuy, AnAnswerAfterTheCloseStillPaysAndTellsTheHall) {
  const auto closed = Watch<IndianaSaleClosedStep>();
  OpenItem(kFour, State::Open);
  ScriptBuy(200, 990'000, 1);
  server.Delay(kBuy, 2s);
  Tap(At("BtnExchange"));
  Advance(100ms);
  ClosePage();
  Advance(2s);
  EXPECT_EQ(Player().money, 990'000);
  EXPECT_EQ(closed->size(), 1u);
  DismissAlert();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
