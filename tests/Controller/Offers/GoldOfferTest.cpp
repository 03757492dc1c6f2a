/*
 * Checks the gold offers from their arithmetic to the paid order: quick, cheap, banker and first
 * pay, and the chest that follows a first purchase. The figures are tested as plain functions, and
 * the rest runs in the lobby with a seasoned player. Tests open a screen, buy through billing or a
 * web page, and compare the player's money with the sum promised. bankruptChecks counts how often
 * the bankruptcy check is reached, which shows whether an offer passed control on when it closed
 * or could not open.
 */
#include "Controller/Dialog/Offers/GoldOffer.h"

#include "Common/ActionQueue.h"
#include "Controller/Offers/OfferTest.h"

namespace meja {
namespace {

using enum PaymentScene;
// The seasoned player, past a newcomer's rewards and offers.
class GoldOffers : public OfferTest {
 protected:
  // A fixture's constructor runs before SetUp, so the player is already seasoned by the time the
  // fixture's setup begins.
  GoldOffers() { server.MakeSeasoned(); }
};

TEST(OfferFigures, ShowABonusOnlyWhereThereIsOne) {
  const StoreGoods plain{.num_origin = 300, .num_real = 300};
  const StoreGoods raised{.num_origin = 300, .num_real = 400};
  const struct {
    OfferFigures figures;
    double gold;
    std::optional<double> percent;
    double bonusGold;
  } cases[] = {
      {SingleFigures(plain, 500), 500, 66, 198}, {SingleFigures(plain, 300), 300, {}, 0},
      {SingleFigures(plain, 302), 302, {}, 0},   {SingleFigures({}, 500), 500, {}, 0},
      {MultiFigures(raised, 0.07), 321, 7, 21},  {MultiFigures(raised, 0), 400, 33, 0},
      {MultiFigures(plain, 0), 300, {}, 0},
  };
  for (const auto& [figures, gold, percent, bonusGold] : cases) {
    EXPECT_EQ(figures.gold, gold);
    EXPECT_EQ(figures.percent, percent) << gold;
    EXPECT_EQ(figures.bonusGold, bonusGold) << gold;
  }
}

TEST_F(GoldOffers, TheQuickPayBuysAtOnceStaysOpenAndChecksBankruptcyAtItsClose) {
  Config().switches.Set("event", 1);
  Open(QuickPayScreen{Fastpay_99Bankrupt});
  // The struck-out 8M is the amount without the bonus, and 50% on top of it makes the 12M.
  EXPECT_EQ(Label("QuickPayView/LbGold"), "12M");
  EXPECT_EQ(Label("DeletedLabel"), "8M");
  EXPECT_EQ(Label("MultipleLabel"), "50%");
  EXPECT_EQ(Label("BtnBuy"), "IDR12K");
  EXPECT_FALSE(IsShown("BtnSwitch"));
  const auto reports = platform().analytics.Of(AnalyticsRecord::Kind::Report);
  EXPECT_NE(reports.at(0).value.find("Fastpay99Bankrupt"), std::string::npos);
  Shot("offer-quick");

  const int64_t before = Player().money;
  Choose("BtnBuy");
  EXPECT_EQ(LastOrder()["scene"].Text(), "Fastpay99Bankrupt");
  billing().Finish(PaymentCode::Success);
  Advance(6s);
  EXPECT_EQ(Player().money, before + 12'000'000);
  // The offer stays open after the purchase, so the check waits for the close and then runs once.
  EXPECT_EQ(bankruptChecks, 0);
  Choose("QuickPayView/BtnClose");
  EXPECT_EQ(bankruptChecks, 1);
}

TEST_F(GoldOffers, TheQuickPaySaysWhyItCame) {
  const char* winItBack = "您的金币不足，请购买金币，把失去的赢回来！";
  const std::pair<PaymentScene, const char*> cases[] = {
      {Fastpay_99HBet, winItBack},
      {Fastpay_99AutoSit, "您的金币不足，请购买金币，才能在此房间玩！"},
      {Fastpay_Tips, "您的金币不足，无法打赏，请购买金币！"},
      {Fastpay_RoomPlayer, winItBack},
  };
  for (const auto& [scene, prompt] : cases) {
    Open(QuickPayScreen{scene});
    EXPECT_EQ(Label("PromptBack/Label"), _txt(prompt));
    // Fastpay_RoomPlayer gets the win-it-back prompt too, but leaves one entry in errors(), where
    // the other scenes leave none.
    EXPECT_EQ(errors().size(), scene == Fastpay_RoomPlayer ? 1u : 0u);
    // The tip's offer carries no bonus, so it has no percentage to show.
    EXPECT_EQ(IsShown("MultipleLabel"), scene != Fastpay_Tips);
    if (scene == Fastpay_Tips) Shot("offer-quick-no-bonus");
    GoBack();
  }
}

TEST_F(GoldOffers, AnOfferKeepsItsBonusInWhicheverWayItIsPaid) {
  const int64_t before = Player().money;
  Open(QuickPayScreen{Fastpay_99HBet});
  Choose("BtnBuy");
  EXPECT_EQ(Label("GoodInfo/LbName"), Format(_txt("%s金币"), "10M"));
  EXPECT_EQ(Label("RecommendPay/BtnPay"), "IDR12000");
  Choose("PayMode_2");
  // The page names the offer's gold, not that of the store's row at the same price.
  const auto page = server.Get(platform().webView.openedUrls.at(0));
  ASSERT_TRUE(page);
  EXPECT_NE(page->body.find(Served("10M gold")), std::string::npos);
  EXPECT_EQ(page->body.find("8.8M"), std::string::npos);
  // The order is settled while the web page is still open. The gold arrives then, and the reward
  // effect is looked for only after the page has closed.
  orders().Settle(orders().all().at(0).dealno);
  Advance(2s);
  EXPECT_EQ(Player().money, before + 10'000'000);
  platform().webView.close();
  Advance(1100ms);
  EXPECT_TRUE(IsShown("RewardEffectView"));
}

TEST_F(GoldOffers, TheCheapPayStepsThroughItsPrices) {
  Open(CheapPayScreen{Fastpay_99PayBtn});
  EXPECT_EQ(Label("MoneyLabel"), Format(_txt("需要花费%s"), "IDR12K"));
  Shot("offer-cheap");
  // Each pass reads the price and then moves on, so the last pass has already tapped beyond 4.5M
  // and back to 12M.
  for (const char* gold : {"12M", "60M", "135M", "360M", "750M", "4.5M"}) {
    EXPECT_EQ(Label("CheapPayView/LbGold"), Figures(gold));
    Tap("BtnSwitch");
  }
  // One tap past the first price chooses the second, the 60M offer at 55,000 IDR.
  Tap("BtnSwitch");
  Choose("BtnBuy");
  EXPECT_EQ(Label("GoodInfo/LbPrice"), Figures("55,000 IDR"));
  Choose("PayMode_1");
  EXPECT_EQ(LastAttach()["giftmulti"].Text(), "discount");
  EXPECT_FALSE(LastAttach().Has("giftId"));
  // The order names the goods' own 40M. The bonus that makes it 60M goes along as giftmulti, with
  // no giftId.
  EXPECT_EQ(orders().all().at(0).goods.num_origin, 40'000'000);
}

TEST_F(GoldOffers, TheBankerPayShowsTheAppStoresOwnPrice) {
  const StoreGoods goods =
      standin::ShelfOf(server).GoodsOf(Paymode::GooglePay, goodType::gold).back();
  // The price is keyed by the goods' identifier and must be known before the offer opens. The
  // button then shows the text as it stands, not the IDR form of the other offers.
  billing().prices[goods.identifier] = "Rp 549.000";
  Open(BankerPayScreen{Fastpay_99HBanker});
  EXPECT_EQ(Label("BtnBuy"), "Rp 549.000");
  Shot("offer-banker");
  GoBack();
  EXPECT_FALSE(IsShown("BankerPayView"));
  // Unlike the quick pay, this offer closes without a bankruptcy check.
  EXPECT_EQ(bankruptChecks, 0);
}

TEST_F(GoldOffers, TheFirstPurchaseIsHadOnce) {
  const int64_t before = Player().money;
  Choose("BtnFirstPay");
  EXPECT_EQ(Label("left_numberLabel"), Figures("8,000,000"));
  EXPECT_EQ(Label("right_numberLabel"), Figures("8,000,000"));
  EXPECT_EQ(Label("BtnBuy"), "IDR 12K");
  EXPECT_TRUE(Sees("100%"));
  Shot("offer-first");
  Choose("BtnBuy");
  billing().Finish(PaymentCode::Success);
  Advance(6s);
  // Both halves are paid: 8M for the purchase and 8M more as its 100% bonus.
  EXPECT_EQ(Player().money, before + 16'000'000);
  EXPECT_FALSE(IsShown("FirstPayView") || IsShown("BtnFirstPay"));

  // A fresh client has lost its own memory of the purchase, so the offer must stay shut on what
  // the server tells it at login.
  RestartClient();
  EnterLobby();
  Open(FirstPayScreen{});
  EXPECT_FALSE(IsShown("FirstPayView"));
}

TEST_F(GoldOffers, AShortPlayerMeetsTheDaysOfferFourTimesAndThenOnlyTheBankruptCheck) {
  // paysum decides the offer: 0 brings the first purchase, and a player who has paid gets the
  // chest. Each has its own four showings, for the chest still comes four times after the other is
  // used up.
  for (const auto& [paysum, view] : {std::pair{0, "FirstPayView"}, {5, "MysteriousChestView"}}) {
    Player().paysum = paysum;
    bankruptChecks = 0;
    for (int time = 0; time < 4; ++time) {
      EXPECT_FALSE(Config().CheckMoneyEnough(Player().money + 1));
      Advance(kAnimation);
      EXPECT_TRUE(IsShown(view)) << view;
      // The check runs as each offer is closed, not as it opens: none at the first showing, three
      // at the fourth. The fourth close makes it four, and the fifth shortage, with no offer left,
      // goes straight to the check and makes it five.
      EXPECT_EQ(bankruptChecks, time);
      GoBack();
    }
    Config().CheckMoneyEnough(Player().money + 1);
    EXPECT_FALSE(IsShown(view)) << view;
    EXPECT_EQ(bankruptChecks, 5);
  }
}

TEST_F(GoldOffers, WithoutItsGoodsAnOfferOpensNothingAndTheQueueGoesOn) {
  // Either list being empty is enough to stop the offers, so the whole course is run once for
  // each.
  for (const char* missing : {"goodslist", "giftlist"}) {
    SCOPED_TRACE(missing);
    server.Answer("Store.goodsList",
                  standin::ShelfOf(server).GoodsList().Set(missing, Json::List()));
    Goods().LoadGoodsList();
    Advance(100ms);
    bankruptChecks = 0;
    for (const int paysum : {0, 5}) {
      Player().paysum = paysum;
      Config().CheckMoneyEnough(Player().money + 1);
    }
    // With nothing to sell, both kinds of player go straight to the check, once each.
    EXPECT_EQ(bankruptChecks, 2);

    bool reachedTheEnd = false;
    AddOpenAction(CheapPayScreen{Fastpay_99PayBtn});
    AddOpenAction(BankerPayScreen{Fastpay_99HBanker});
    AddOpenAction(FirstPayScreen{});
    AddOpenAction(MysteriousChestScreen{});
    AddOpenAction(QuickPayScreen{Fastpay_LogoutGame});
    AddAction([&] {
      reachedTheEnd = true;
      // An action has to call DoAction itself to hand the queue on.
      DoAction();
    });
    DoAction();
    // No time is advanced after the queue starts, so an offer that cannot open must pass the turn
    // on at once. One that kept it would leave the last action unreached.
    EXPECT_TRUE(reachedTheEnd);
    EXPECT_EQ(bankruptChecks, 3);
    EXPECT_FALSE(IsShown("BtnBuy") || IsShown("MysteriousChestView"));
  }
}

}  // namespace
}  // namespace meja
