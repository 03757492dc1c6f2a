/*
 * Opens the store in different states of account, market and catalogue, and compares its tabs,
 * rows and pay ways with the goods that the test server sells. Most tests enter the lobby first,
 * which loads the goods, and then open the store; whatever shapes the login or the catalogue must
 * be set before that. The expected figures come from the server's shelf or from fixed prices, and
 * several tests follow a purchase on to the player's balance or to the order's parameters. The
 * rest cover the wait for the app store's prices, the card field, the VIP notice and the purchase
 * record.
 */
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/Functions.h"
#include "Common/PlayerCache.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/GoodsCatalog.h"
#include "Net/BroadcastType.h"
#include "Support/StoreTest.h"

namespace meja {
namespace {

using namespace Paymode;

class StoreScreenTest : public StoreTest {
 protected:
  // At VIP 5, whose extra gold the rows promise.
  StoreScreenTest() { server.account().vip = server.account().vipMax = 5; }

  void Open(StoreScreen screen = {}) {
    Navigate().Open(screen);
    Advance(400ms);
  }
  void Close() {
    Back();
    Advance(400ms);
  }
};

TEST_F(StoreScreenTest, ShowsTheGoodsOfEachTabAndPayMode) {
  // Undone before the login, so that the rows carry no VIP gold and the figures below are those of
  // the goods and the pay mode alone.
  server.account().vip = server.account().vipMax = 0;
  EnterLobbyWithPrices();
  // Only the cheapest goods get a price from the app store; the second row falls back to the list
  // price.
  billing().prices[Cheapest(GooglePay).identifier] = "Rp 5.500";
  Open();
  EXPECT_EQ(Label("Goods_1/BtnBuy"), "Rp 5.500");
  EXPECT_FALSE(IsShown("Goods_1/MultipleLabel") || IsShown("Goods_1/DeletedLabel"));
  EXPECT_EQ(Label("Goods_2/BtnBuy"), Figures("IDR 12,000"));
  // The row shows the raised amount, the original crossed out and the rate: 8M and 10 percent more
  // make 8.8M.
  EXPECT_EQ(Label("Goods_2/LbGold"), Figures("8.8M"));
  EXPECT_EQ(Label("Goods_2/DeletedLabel"), "8M");
  EXPECT_EQ(Label("Goods_2/MultipleLabel"), "+10%");
  EXPECT_TRUE(IsShown("Paymode_210/HotIcon") && IsShown("Paymode_210/MultpleLabel"));
  EXPECT_FALSE(IsShown("Paymode_117/HotIcon") || IsShown("Paymode_117/MultpleLabel"));
  Shot("store-gold");

  Tap("tab_2");
  Tap("Paymode_102");
  Frame();
  // This pay way sells nothing on the second tab, so a notice takes the place of the rows. The
  // gold bonus beside the other way is gone as well, as it does not count for tools.
  EXPECT_TRUE(IsShown("Comesoon"));
  EXPECT_FALSE(IsShown("Goods_1") || IsShown("Paymode_210/MultpleLabel"));
  Shot("store-empty");

  Tap("Paymode_117");
  Frame();
  EXPECT_TRUE(Sees(Figures("60,000,000")));
  Shot("store-items");
  // The sixth row lies below the visible part of the list and must be moved into view before the
  // tap.
  Drag("PropList", {0, 300});
  const int tools = Player().notetoolGaple;
  Tap("Goods_6/BtnBuy");
  Advance(100ms);
  EXPECT_EQ(billing().payments.at(0).channel, PayChannel::Mimopay);
  // For this carrier the order's transactionId is an address on the test server, and fetching it
  // settles the order as the carrier would.
  server.Get(billing().payments[0].order["transactionId"].Text());
  Advance(100ms);
  EXPECT_EQ(Player().notetoolGaple, tools + 20);
}

// The row's gold, its pay mode's bonus and the VIP centre's extra gold are what the ledger credits.
TEST_F(StoreScreenTest, CreditsWhatTheRowAndTheVipCentrePromise) {
  EnterLobbyWithPrices();
  Cache().SetValue("IsShowVipHelp", "1");
  Navigate().Open(VipCenterScreen{});
  Advance(700ms);
  EXPECT_EQ(Label("Level_5/GoldBonus"), Format(_txt("商城购买金币赠送%s%%"), 5));
  Close();

  Open({.payMode = Codapay_Gopay});
  // Index 1 is the second goods, the one shown as Goods_2.
  const StoreGoods goods = standin::ShelfOf(server).GoodsOf(Codapay_Gopay, goodType::gold).at(1);
  EXPECT_EQ(Label("Paymode_210/MultpleLabel"), "50%");
  // The two rates are added, not multiplied: 50 percent for the pay way and 10 for the goods make
  // 60, so an original 1,000,000 is shown as 1,600,000.
  EXPECT_EQ(Label("Goods_2/MultipleLabel"), "+60%");
  EXPECT_EQ(Label("Goods_2/LbGold"), numberString(goods.num_origin * 160 / 100));
  const int64_t before = server.gold();
  Tap("Goods_2/BtnBuy");
  Advance(100ms);
  const auto page = server.Get(platform().webView.openedUrls.at(0));
  ASSERT_TRUE(page);
  EXPECT_NE(page->body.find(Served(numberString(goods.num_real) + " gold")), std::string::npos);
  orders().Settle(orders().all().back().dealno);
  Advance(2s);
  // VIP gold is not part of the row's figure and comes on top of it at 5 percent: 1,600,000 bought
  // would credit 1,680,000.
  EXPECT_EQ(server.gold() - before, goods.num_real + goods.num_real * 5 / 100);
  EXPECT_EQ(Player().money, server.gold());
  // The gold is already in the ledger, but the reward appears only after the payment page has
  // closed.
  platform().webView.close();
  Advance(1100ms);
  EXPECT_TRUE(IsShown("RewardEffectView"));
}

// A Thai product's store sells in baht, in the ways that Thailand pays.
TEST_F(StoreScreenTest, ShowsTheMarketOfTheProduct) {
  // The client and the server must agree on the product before the login, because the goods are
  // loaded for it then.
  platform().settings.productId = "17";
  server.SetProduct("17");
  EnterLobbyWithPrices();
  Open({.payMode = BlueSmsTH});
  EXPECT_EQ(Label("Goods_2/BtnBuy"), "THB 35");
  EXPECT_TRUE(IsShown("Paymode_104") && IsShown("Paymode_1"));
  EXPECT_FALSE(IsShown("Paymode_101") || IsShown("Paymode_117"));
  Shot("store-thailand");
}

TEST_F(StoreScreenTest, WaitsAtMostFiveSecondsForTheAppStoresPrices) {
  // Enters without answering the price query, so the store has something to wait for.
  EnterLobby();
  Open();
  // With the 400 ms in Open this makes 4.4 seconds, just short of the limit. One second more
  // passes it, and the list prices are used.
  Advance(4s);
  EXPECT_FALSE(IsShown("Goods_1"));
  Advance(1s);
  EXPECT_EQ(Label("Goods_1/BtnBuy"), Figures("IDR 5,000"));

  Close();
  // A new goods list needs its prices again, so the store waits once more.
  Goods().SetGoodsList(standin::ShelfOf(server).GoodsList());
  Open();
  EXPECT_FALSE(IsShown("Goods_1"));
  billing().Report(PayChannel::AppStore, {{"code", 100}});
  EXPECT_EQ(billing().queries.at(0).skus.at(0), Cheapest(GooglePay).identifier);
  // The answer is given by hand and no time passes, so the goods must appear through the answer
  // and not through the time limit.
  billing().queries[0].done();
  EXPECT_TRUE(IsShown("Goods_1"));
}

TEST_F(StoreScreenTest, TakesNewPayWaysOnlyOnceItHasClosed) {
  EnterLobbyWithPrices();
  const std::vector<PriceGroup> groups = Goods().GetMultiGoodsInfoList(goodType::horn);
  ASSERT_EQ(groups.size(), 2u);
  // The groups are ordered by price, and each gathers the ways to pay for the same goods; the
  // first holds four.
  EXPECT_EQ(groups[0].front().mode_id, Mimopay_TelkomselAirtime);
  EXPECT_EQ(groups[0].size(), 4u);
  EXPECT_LT(groups[0][0].price, groups[1][0].price);
  Open();

  server.Extend("Store.goodsList", Json{{"store", {{"modes", Json::List().Push(GooglePay)}}}});
  // Two broadcasts in a row lead to one reload: the second call follows the one made on entering
  // the lobby.
  for (int times = 0; times < 2; ++times)
    server.Broadcast(MsgType::UpdateSwitch, {{"otherpay", 1}});
  Advance(200ms);
  EXPECT_EQ(server.Calls("Store.goodsList"), 2);
  EXPECT_EQ(server.LastParams("Store.goodsList")["apiversion"].Int(), 1);
  // The new list has arrived, but the open store keeps its old rows, so that goods do not change
  // under the player's finger. The list is swapped when the store closes.
  EXPECT_TRUE(Goods().HasSimplePay());

  Close();
  EXPECT_EQ(Goods().GetMultiGoodsInfoList(goodType::horn).at(0).at(0).mode_id, GooglePay);
  Open();
  // Waits out the time limit for the prices of the new goods.
  Advance(5s);
  // With one way left there is nothing to choose, so the list of pay ways is not shown.
  EXPECT_FALSE(IsShown("PaymodeList") || IsShown("Serial2Input"));
  Shot("store-one-mode");
}

TEST_F(StoreScreenTest, LoadsTheGoodsItselfAndStaysEmptyWhenThatFails) {
  // Signs in without entering the lobby, so no goods are loaded yet and the store has to ask for
  // them.
  SignIn();
  server.Refuse("Store.goodsList", 3);
  Open();
  // After a refusal the store shows no tabs, but it must not keep its loading sign either. Opening
  // it again tries anew.
  EXPECT_FALSE(IsShown("tab_1") || IsShown("StoreView/Loading"));
  Close();
  server.Restore("Store.goodsList");
  Open({.tabId = StoreScreen::kToolsTab, .payMode = BlueSmsID});
  EXPECT_EQ(Label("Goods_1/LbTitle"), Served("Horn") + "  ×5");
  EXPECT_TRUE(IsShown("Paymode_101/Selected"));
}

TEST_F(StoreScreenTest, RedeemsAPrepaidCardWithoutTheOverlay) {
  EnterLobbyWithPrices();
  Open({.payMode = MogPlay});
  // The card field is still empty, so no order may be created, not even after two seconds.
  Tap("BtnSend");
  Advance(2100ms);
  EXPECT_EQ(server.Calls("Pay.createOrder"), 0);
  Type("Serial2Input", "4417-2290");
  Tap("BtnSend");
  Advance(100ms);
  EXPECT_EQ(server.LastParams("Pay.createOrder")["goods_id"].Int(), 1);
  EXPECT_EQ(LastAttach(), (Json{{"cardNo", "4417-2290"}, {"mode_id", MogPlay}}));
  EXPECT_EQ(platform().webView.openedUrls.size(), 1u);
  // The card is redeemed on a web page, so no payment is left to wait for.
  EXPECT_FALSE(IsShown("PayLoadingView"));
}

// The field takes a press while the store closes, and is put away before the finger lifts. The
// sanitizer's leak check at exit fails if the field kept its copy of the press.
TEST_F(StoreScreenTest, ClosesUnderAFingerOnItsCardField) {
  EnterLobbyWithPrices();
  Open({.payMode = MogPlay});
  Tap("StoreView/BtnClose");
  // The store is already closing when the finger lands. It lifts only after the view is gone, so
  // the field never hears the end of this press.
  Press(Widget("Serial2Input").Position());
  Advance(400ms);
  EXPECT_FALSE(IsShown("StoreView"));
  Release();
  // The next tap must reach the menu, which shows that the hidden field no longer holds the touch.
  Tap("MenuView/BtnVip");
}

// The store is kept after it closes: opened again, its card field takes a new press while it may
// still hold the one that the closing store never heard end.
TEST_F(StoreScreenTest, TakesANewPressOnItsCardFieldAfterClosingUnderAFinger) {
  EnterLobbyWithPrices();
  Open({.payMode = MogPlay});
  Tap("StoreView/BtnClose");
  Press(Widget("Serial2Input").Position());
  Advance(400ms);
  Release();
  Open({.payMode = MogPlay});
  // Must replace whatever press the field still remembers, and not be lost or mixed up with it.
  Press(Widget("Serial2Input").Position());
  Release();
  Tap("StoreView/BtnClose");
  Advance(1s);
}

TEST_F(StoreScreenTest, LeadsALapsedVipToTheVipCentre) {
  // Only the current level is taken away. The highest level ever reached stays at 5 from the
  // constructor, and this difference makes the player a lapsed VIP.
  server.account().vip = 0;
  EnterLobbyWithPrices();
  bool opened = false;
  // Takes the place of the real VIP centre, so the test sees only that it was asked for.
  Navigate().Register<VipCenterScreen>([&](const auto&) { opened = true; });
  Open();
  EXPECT_TRUE(Sees(_txt("充值[58F9FF]任意金额[-]，即可恢复VIP身份")));
  Tap("BtnDetaile");
  EXPECT_TRUE(opened);
  EXPECT_FALSE(IsShown("StoreView"));
}

TEST_F(StoreScreenTest, ListsPastPurchasesAndDeletesThem) {
  EnterLobbyWithPrices();
  // Settling these orders would otherwise broadcast each payment to the client and disturb the
  // screen.
  server.Drop(GameServerCmd::Broadcast_Push);
  for (const StoreGoods& goods : standin::ShelfOf(server).GoodsOf(GooglePay, goodType::gold)) {
    // Orders are created and settled on the server directly, so a history exists without a single
    // purchase through the client.
    orders().Settle(orders().Create(server.account(), goods, "", {})->dealno);
  }
  Open();
  Tap("StoreView/BtnRecord");
  Advance(400ms);
  EXPECT_EQ(Label("Good_1/Money"), Figures("IDR 550,000"));
  EXPECT_EQ(Label("Good_1/Time"), "2024-05-15 12:00");
  Shot("store-record");

  // Runs the whole question once; answer names the button of the box to press.
  const auto askToDelete = [&](const char* answer) {
    Tap("BtnDelete");
    Advance(400ms);
    Tap(answer);
    Advance(600ms);
  };
  askToDelete("ConfirmBox/BtnCancel");
  EXPECT_EQ(server.Calls("Store.DelPaylog"), 0);
  server.Refuse("Store.DelPaylog", 3);
  askToDelete("ConfirmBox/BtnSubmit");
  // A refused deletion must leave the list as it was.
  EXPECT_TRUE(IsShown("Good_1"));
  server.Restore("Store.DelPaylog");
  askToDelete("ConfirmBox/BtnSubmit");
  EXPECT_TRUE(IsShown("NoRecord"));
  EXPECT_FALSE(IsShown("Good_1") || IsShown("BtnDelete"));
  // The record is loaded once. After the deletion the client empties the list itself and does not
  // ask again.
  EXPECT_EQ(server.Calls("Store.paylog"), 1);
  Shot("store-record-empty");
}

}  // namespace
}  // namespace meja
