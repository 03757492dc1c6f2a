/*
 * Drives purchases from the tap on the goods to the credited reward, and checks at each stage what
 * the player sees, what the server is told and which receipts are stored. A purchase creates an
 * order and shows the waiting overlay; then either the billing reports a result or the server
 * broadcasts a confirmation, and the tests vary the order, the delay and the loss of these. Time
 * moves only through Advance, so the waits are chosen to fall just before or just after a
 * deadline. The last two tests use a plainer fixture for price texts and picked photos.
 */
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Store/External.h"
#include "Controller/Dialog/Store/PayOffer.h"
#include "Controller/Dialog/Store/PriceText.h"
#include "Controller/LoginCtrl.h"
#include "Host/Io/KeyValueStore.h"
#include "Host/Sdk/Desktop/SimulatedServices.h"
#include "Host/Sdk/SimulatedReceipt.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/BroadcastType.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/StoreTest.h"

namespace meja {
namespace {

using namespace Paymode;
using Kind = AnalyticsRecord::Kind;

// Every test starts signed in, in the lobby, with the app store's prices already answered. Tests
// that need another account state or switch change it afterwards.
class Purchase : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    EnterLobbyWithPrices();
  }

  // A confirmation whose step writes its letter into `delivered_`.
  void Confirm(char letter) {
    // Stands for the server's confirmation without touching the ledger. The step is run by the
    // payment code when the overlay allows it, which may be much later than this call.
    Navigate().Open(PaySuccessStep{{scope_, [this, letter] { delivered_ += letter; }}});
  }
  // The box needs time to appear before it takes a tap, and time to go before the next check.
  void CloseBox() {
    Advance(400ms);
    Tap("AlertBox/BtnSubmit");
    Advance(400ms);
  }
  // The id comes from the server's account and not from the client's player, so the receipts are
  // found even after the client has signed out. Covers Google Play only.
  std::string StoredReceipts() {
    return Module<KeyValueStore>().Get(Format("googlepay_result_%s", server.account().id));
  }

  Scope scope_;
  // Collects the letters in the order in which the steps ran, so a lost, repeated or swapped step
  // shows in a single comparison.
  std::string delivered_;
};

TEST_F(Purchase, GoesFromTheOrderThroughTheOverlayToTheReward) {
  platform().settings.productId = "14";
  Buy(GooglePay);
  const StoreGoods goods = Cheapest(GooglePay);
  EXPECT_EQ(server.LastParams("Pay.createOrder")["scene"].Text(), "StoreTask");
  EXPECT_EQ(LastAttach(), (Json{{"identifier", goods.identifier}, {"currency", "IDR"}}));
  // The order handed to the billing carries the player's id, so that a receipt can be assigned to
  // its buyer later.
  const Json order = billing().payments.at(0).order;
  EXPECT_EQ(order["identifier"].Text(), goods.identifier);
  EXPECT_EQ(order["playerId"].Int(), server.account().id);
  // Going back must not close the overlay while the payment is open; its text is read again below.
  Back();
  Advance(400ms);
  Shot("pay-waiting");

  billing().Finish(PaymentCode::Success);
  Advance(500ms);
  EXPECT_EQ(Label("PayLoadingView/lbText"), _txt("支付成功"));
  // The reward waits for the overlay, which shows the success for one second: still hidden after
  // 500 ms, shown after 1100 ms.
  EXPECT_FALSE(IsShown("RewardEffectView"));
  Shot("pay-success");
  Advance(600ms);
  EXPECT_FALSE(IsShown("PayLoadingView"));
  EXPECT_TRUE(IsShown("RewardEffectView"));

  // Leaves time for a second delivery, which must not come: the call count stays at 1 once the
  // server has confirmed.
  Advance(16s);
  const FakeAnalytics& analytics = platform().analytics;
  EXPECT_EQ(server.Calls("Pay.googlePay"), 1);
  EXPECT_TRUE(analytics.Of(Kind::Error).empty());
  EXPECT_EQ(analytics.Of(Kind::Purchase).at(0).key, "IDR");
  for (const char* event : {"PurchaseStart", "PurchaseComplete"}) {
    EXPECT_EQ(analytics.Named(event).at(0).value, order["orderId"].Text());
  }
}

// A VIP's extra gold is credited, named in the delivery's message, and shown in the reward.
TEST_F(Purchase, CreditsAndShowsAVipsStoreBonus) {
  server.account().vip = server.account().vipMax = 5;
  std::string message;
  Net().Listen<BroadcastPushMsg>(scope_, GameServerCmd::Broadcast_Push,
                                 [&](const BroadcastPushMsg& push) {
                                   // Other broadcasts share this command, and only the one about
                                   // money carries the delivery's message.
                                   if (push.msg_type() != MsgType::UpdateMoney) return;
                                   message = Json::Parse(push.msg_info())["msg"].Text();
                                 });
  const int64_t before = server.gold();
  const int64_t bought = Cheapest(GooglePay).num_real;
  // The percentage is taken of the bought gold in whole numbers, rounded down. At 5 percent,
  // 1,000,000 becomes 1,050,000.
  const int64_t gold = bought + bought * VipConfig::GetLevel(5).goldPercent / 100;
  // Without a real bonus the checks below would pass and prove nothing.
  ASSERT_GT(gold, bought);
  Buy(GooglePay);
  billing().Finish(PaymentCode::Success);
  Advance(1200ms);
  EXPECT_EQ(server.gold(), before + gold);
  EXPECT_EQ(message, "Your " + numberString(gold) + " gold has arrived, VIP bonus included.");
  ASSERT_TRUE(IsShown("RewardEffectView"));
  const std::vector<Node> items = Widget("RewardEffectView/Items").Children();
  // Bought gold and bonus appear as one item with their sum, not as two.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Child("LbReward").Label(), numberFormat(gold));
}

TEST_F(Purchase, RunsEveryDeliveryStepOnceAndInOrder) {
  // With no purchase waiting there is no overlay to wait for, so the step runs at once.
  Confirm('a');
  EXPECT_EQ(delivered_, "a");

  // Two confirmations in the overlay's one second.
  Buy(GooglePay);
  // The first confirmation starts the overlay's second and the next one joins it. Nothing runs at
  // 900 ms; at 1100 ms both have run, in the order of their arrival.
  Confirm('b');
  Confirm('c');
  Advance(900ms);
  EXPECT_EQ(delivered_, "a");
  Advance(200ms);
  EXPECT_EQ(delivered_, "abc");

  // Paid on a page that covers the game: the success shows once the page closes, with a
  // confirmation that follows it.
  Advance(2s);
  Buy(Codapay_Gopay);
  Confirm('d');
  // Three seconds are well past the overlay's one, so only the open page can be holding the step
  // back.
  Advance(3s);
  EXPECT_EQ(delivered_, "abc");
  platform().webView.close();
  Confirm('e');
  // The second starts when the page closes, and the step that arrived behind it runs in the same
  // round.
  Advance(1100ms);
  EXPECT_EQ(delivered_, "abcde");

  // The billing reports a failure, but the server was paid.
  Advance(2s);
  Buy(GooglePay);
  billing().Finish(PaymentCode::Failure);
  Confirm('f');
  // The confirmation overrules the failure, but its step runs later than after a plain success:
  // not within 1.9 seconds, yet within 4.9.
  Advance(1900ms);
  EXPECT_EQ(delivered_, "abcde");
  Advance(3s);
  EXPECT_EQ(delivered_, "abcdef");
}

TEST_F(Purchase, IsNotConfirmedByABankTransfer) {
  Buy(GooglePay);
  // A transfer from another player uses the same message type as a paid order and differs by its
  // scene. Its text is shown, but the overlay must go on waiting for the payment.
  server.Broadcast(MsgType::UpdateMoney,
                   {{"scene", "BankTransfer"}, {"money", 5}, {"msg", "Budi sent you gold"}});
  Advance(3s);
  EXPECT_TRUE(Sees("Budi sent you gold"));
  EXPECT_EQ(Label("PayLoadingView/lbText"), _txt("Processing your payment…"));
}

TEST_F(Purchase, ExplainsAFailureAndReportsItOnce) {
  platform().settings.customerServicePhone = "021-555";
  Buy(Mimopay_TelkomselAirtime);
  // The outcome is in code, while result and msg hold the carrier's own reason. It is these two
  // that are passed on to the server, with 409 as a number.
  billing().Report(PayChannel::Mimopay, {{"code", 1}, {"result", "409"}, {"msg", "barred"}});
  Advance(500ms);
  EXPECT_EQ(Label("PayLoadingView/lbText"), _txt("支付失败"));
  Shot("pay-failure");
  Advance(1s);
  EXPECT_TRUE(Sees("021-555"));
  Shot("pay-failure-text");
  CloseBox();

  // By now no purchase is waiting. The player still gets the general text, but the server is not
  // told a second time.
  billing().Report(PayChannel::Mimopay, {{"code", 1}});
  EXPECT_TRUE(Sees(_txt("支付失败！\n请稍候再试！")));
  EXPECT_EQ(server.Calls("Pay.sdkCode"), 1);
  EXPECT_EQ(server.LastParams("Pay.sdkCode"),
            (Json{{"msg", "barred"}, {"dealno", orders().all().back().dealno}, {"code", 409}}));
}

// The first purchase is paid and done, the second times out. Nothing may be reported then; a
// report made against the finished order would show as a call. Only the third, a Google Play
// purchase that times out itself, is reported, with code 702.
TEST_F(Purchase, ReportsATimeOutOnlyAgainstItsOwnOrder) {
  Buy(GooglePay);
  billing().Finish(PaymentCode::Success);
  Advance(6s);
  Buy(Codapay_Gopay);
  Advance(120s);
  EXPECT_EQ(Label("PayLoadingView/lbText"), _txt("支付超时"));
  EXPECT_EQ(server.Calls("Pay.sdkCode"), 0);

  Advance(2s);
  Buy(GooglePay);
  Advance(120s);
  EXPECT_EQ(server.LastParams("Pay.sdkCode")["code"].Int(), 702);
}

TEST_F(Purchase, CancelledInTheAppStoreEndsAtOnceAndIsNoFailure) {
  Buy(GooglePay);
  billing().Finish(PaymentCode::Cancel);
  EXPECT_FALSE(IsShown("PayLoadingView"));
  // Runs past the overlay's 120 seconds, so a timer left over from the cancelled purchase would
  // raise its alert or its report here.
  Advance(122s);
  EXPECT_FALSE(IsShown("AlertBox"));
  EXPECT_EQ(server.Calls("Pay.sdkCode"), 0);

  // A stray cancel ends neither a purchase that no app store has, nor a success.
  const Json cancel{{"code", static_cast<int>(PaymentCode::Cancel)}};
  Buy(Codapay_Gopay);
  // Google Play reports a cancel while the open purchase is paid on a web page, so the overlay
  // must stay.
  billing().Report(PayChannel::GooglePlay, cancel);
  EXPECT_TRUE(IsShown("PayLoadingView"));
  Confirm('a');
  Advance(3s);
  Buy(GooglePay);
  Confirm('b');
  // The confirmation came first, so the purchase counts as paid and the overlay stays to show its
  // success.
  billing().Report(PayChannel::GooglePlay, cancel);
  EXPECT_TRUE(IsShown("PayLoadingView"));
}

TEST_F(Purchase, AsksBeforeAnSmsAndIsPaidOnThePage) {
  Buy(BlueSmsID);
  Advance(400ms);
  EXPECT_TRUE(Sees("5KIDR"));
  Shot("pay-sms-confirmation");
  // Going back declines the question, so no order may be created.
  Back();
  Advance(2s);
  EXPECT_EQ(server.Calls("Pay.createOrder"), 0);

  const int horns = Player().horn;
  Buy(BlueSmsID, goodType::horn);
  CloseBox();
  // An SMS purchase is paid on a web page and never reaches the app store's billing.
  EXPECT_TRUE(billing().payments.empty());
  const auto page = server.Get(platform().webView.openedUrls.at(0));
  const std::string link = "settle?order=" + orders().all().back().dealno;
  ASSERT_TRUE(page && page->body.find(link) != std::string::npos);
  // The payment link is followed twice, as when a player reloads the page. The goods must be
  // credited once: five horns, not ten.
  server.Get(server.Url("/pay/" + link));
  server.Get(server.Url("/pay/" + link));
  // Paid while the page covers the game: the success waits for the player to come back to it.
  Advance(3s);
  // The goods are credited while the page is still open; only the overlay's success and the reward
  // wait for the player's return.
  EXPECT_EQ(Player().horn, horns + 5);
  EXPECT_FALSE(IsShown("RewardEffectView"));
  platform().webView.close();
  Advance(500ms);
  EXPECT_EQ(Label("PayLoadingView/lbText"), _txt("支付成功"));
  Advance(600ms);
  EXPECT_TRUE(IsShown("RewardEffectView"));
  EXPECT_FALSE(Sees(_txt("请在购买页购买，如果购买成功，金币将稍后发放，请耐心等待")));
  Advance(3s);

  // A page that closes before the payment arrives leaves the player a word on when it will.
  Buy(BlueSmsID, goodType::horn);
  CloseBox();
  platform().webView.close();
  EXPECT_FALSE(IsShown("PayLoadingView"));
  EXPECT_TRUE(Sees(_txt("请在购买页购买，如果购买成功，金币将稍后发放，请耐心等待")));
  CloseBox();

  Advance(2s);
  // With this switch off the question is skipped and the order is created straight away: the
  // third, after the two for horns.
  Config().switches.Set("payconfirm", 0);
  Buy(BlueSmsID);
  EXPECT_EQ(server.Calls("Pay.createOrder"), 3);
}

TEST_F(Purchase, ByTheSimulatedCarrierReachesTheServer) {
  const int64_t before = server.gold();
  Buy(Mimopay_TelkomselAirtime);
  // The test's own billing only records payments. The order is therefore handed on to a simulated
  // carrier, whose sheet lets the player choose the outcome.
  SimulatedBilling carrier;
  carrier.Pay(PayChannel::Mimopay, billing().payments.at(0).order);
  Tap("PlatformSheet/BtnSuccess");
  Advance(200ms);
  EXPECT_EQ(Player().money, before + StoreGold(Mimopay_TelkomselAirtime));
}

TEST_F(Purchase, ASimulatedDeclineReadsAsAnOrdinaryFailedPayment) {
  Buy(Mimopay_TelkomselAirtime);
  const Json order = billing().payments.at(0).order;
  // Uses the receipt that the simulation itself builds for a decline, so its form must be one that
  // the payment code can read. The server is told code 703.
  billing().Report(PayChannel::Mimopay,
                   SimulatedReceipt(PayChannel::Mimopay, order, PaymentCode::Failure));
  Advance(1500ms);
  EXPECT_TRUE(Sees(_txt("支付失败！\n请稍候再试！")));
  EXPECT_EQ(server.LastParams("Pay.sdkCode")["code"].Int(), 703);
}

TEST_F(Purchase, CanBeCancelledForThreeSecondsAndIgnoresADoubleTap) {
  Config().switches.Set("paycancel", 1);
  Buy(GooglePay);
  Advance(1s);
  // One of the three seconds has passed, so the button counts 2.
  EXPECT_EQ(Label("PayLoadingView/BtnCancel"), Format(_txt("取消%s"), 2));
  Shot("pay-cancel-window");
  Tap("PayLoadingView/BtnCancel");
  // A second tap within the window of the cancelled purchase must start nothing. Four seconds
  // later the window is over and there is still no order.
  Buy(GooglePay);
  Advance(4s);
  EXPECT_FALSE(IsShown("PayLoadingView"));
  EXPECT_EQ(server.Calls("Pay.createOrder"), 0);

  Buy(Mimopay_TelkomselAirtime);
  Advance(3200ms);
  EXPECT_FALSE(IsShown("PayLoadingView/BtnCancel"));
  // The order is created only when the window has passed, so a purchase cancelled within it leaves
  // no trace on the server.
  EXPECT_EQ(server.Calls("Pay.createOrder"), 1);
  billing().Finish(PaymentCode::Cancel);
  EXPECT_FALSE(IsShown("PayLoadingView"));
}

TEST_F(Purchase, RetriesAndReportsReceiptsAndDeliversThemOneByOneAtTheNextLogin) {
  const int64_t before = server.gold();
  server.Refuse("Pay.googlePay", 9);
  for (int bought = 1; bought <= 2; ++bought) {
    Buy(GooglePay);
    billing().Finish(PaymentCode::Success);
    Advance(4900ms);
    // Each purchase makes one attempt at once and one retry later than 4.9 seconds: the count is 1
    // then 2 for the first, 3 then 4 for the second. Each receipt that fails both adds one error
    // to the analytics.
    EXPECT_EQ(server.Calls("Pay.googlePay"), 2 * bought - 1);
    Advance(20s);
    EXPECT_EQ(server.Calls("Pay.googlePay"), 2 * bought);
    EXPECT_EQ(std::ssize(platform().analytics.Of(Kind::Error)), bought);
  }
  server.Restore("Pay.googlePay");
  RestartClient();
  EnterLobby();
  // Four refused attempts, and one more for each of the two stored receipts at the login.
  EXPECT_EQ(server.Calls("Pay.googlePay"), 6);
  EXPECT_EQ(StoredReceipts(), "[]");
  EXPECT_EQ(Player().money, before + 2 * StoreGold(GooglePay));
}

TEST_F(Purchase, DeliversTheReceiptsBehindOneThatTheServerRefuses) {
  const int64_t before = server.gold();
  server.Fail("Pay.googlePay");
  // The app store restores a purchase that another account made on this device.
  billing().Report(PayChannel::GooglePlay, {{"code", 0}, {"orderId", "880000"}});
  Buy(GooglePay);
  billing().Finish(PaymentCode::Success);
  Advance(16s);
  server.Restore("Pay.googlePay");
  RestartClient();
  EnterLobby();
  Advance(17s);
  EXPECT_EQ(server.gold(), before + StoreGold(GooglePay));
  EXPECT_EQ(Player().money, server.gold());
  const Json stored = Json::Parse(StoredReceipts());
  // The receipt that the server will not take remains stored, but it must not hold back the one
  // behind it.
  ASSERT_EQ(stored.Items().size(), 1u);
  EXPECT_EQ(stored.At(0)["orderId"].Text(), "880000");
}

TEST_F(Purchase, KeepsAReceiptForABuyerWhoWasSignedOutMeanwhile) {
  Buy(GooglePay);
  // The client forgets the player while the app store is still busy. The receipt must be filed
  // under the buyer named in the order, not under the player now signed in, whose id is 0.
  Player().ClearLogin();
  Player().playerId = 0;
  billing().Finish(PaymentCode::Success);
  Advance(6s);
  // Without a signed-in player nothing may be sent; the receipt waits in the store.
  EXPECT_EQ(server.Calls("Pay.googlePay"), 0);
  EXPECT_EQ(Json::Parse(StoredReceipts()).Items().size(), 1u);
}

// The overlay goes with the player, and the purchase is credited once they are back.
TEST_F(Purchase, LeavesTheLoginScreenFreeAtALogoutAndIsCreditedAfterTheNextLogin) {
  const int64_t before = server.gold();
  Buy(GooglePay);
  ASSERT_TRUE(IsShown("PayLoadingView"));
  ASSERT_EQ(billing().payments.size(), 1u);
  Module<LoginCtrl>().Logout();
  Advance(1s);
  EXPECT_FALSE(IsShown("PayLoadingView"));
  // The result arrives at the login screen, where it can only be stored.
  billing().Finish(PaymentCode::Success);
  Advance(1s);
  EXPECT_EQ(Json::Parse(StoredReceipts()).Items().size(), 1u);

  EXPECT_TRUE(TryTap(Widget("BtnGuest")));
  // Covers the login and the delivery of the stored receipt that follows it.
  Advance(8s);
  EXPECT_EQ(server.gold(), before + StoreGold(GooglePay));
  EXPECT_EQ(Player().money, server.gold());
  EXPECT_EQ(Json::Parse(StoredReceipts()).Items().size(), 0u);
}

TEST_F(Purchase, OfAnOfferIsDirectForAnAppStoreAndOtherwiseAsksHowToPay) {
  const auto offerOf = [this](PaymentScene scene) {
    return PayOffer{
        .payScene = scene, .goodsName = Served("10M gold"), .choices = ChoicesOf(scene)};
  };
  BuyOffer(offerOf(PaymentScene::Store_Task));
  // No goods carry the id 999'999. An offer that cannot be sold must open neither the selection
  // nor the overlay.
  BuyOffer({.choices = {{.goods_id = 999'999, .mode_id = BlueSmsID}}});
  EXPECT_FALSE(IsShown("PayModeSelectView") || IsShown("PayLoadingView"));

  PayOffer offer = offerOf(PaymentScene::Fastpay_99HBet);
  offer.goodNum = 38'000'000;
  offer.pestaId = 3;
  BuyOffer(offer);
  Advance(400ms);
  EXPECT_EQ(Label("GoodInfo/LbPrice"), Figures("12,000 IDR"));
  EXPECT_EQ(Label("RecommendPay/GoodName"), Served("48M gold"));
  Shot("pay-mode-selection");
  Tap("RecommendPay/BtnPay");
  Advance(100ms);
  // The recommended way goes through the app store and fails. The selection is still open behind
  // the failure text, so the next tap can pick another way without a new offer.
  billing().Finish(PaymentCode::Failure);
  Advance(1500ms);
  CloseBox();

  const int64_t before = server.gold();
  Tap("PayMode_2");
  Advance(400ms);
  EXPECT_FALSE(IsShown("PayModeSelectView"));
  // The ways are numbered from 1, so PayMode_2 is the second choice.
  EXPECT_EQ(server.LastParams("Pay.createOrder")["goods_id"].Int(), offer.choices[1].goods_id);
  // The offer's pestaId travels with the order, whichever way the player picks.
  EXPECT_EQ(LastAttach()["pestaId"].Int(), 3);
  orders().Settle(orders().all().back().dealno);
  EXPECT_EQ(server.gold(), before + 10'000'000);
  Advance(6s);

  BuyOffer(offerOf(PaymentScene::Fastpay_99Bankrupt));
  Advance(100ms);
  EXPECT_FALSE(IsShown("PayModeSelectView"));
  // The offer went straight to the app store. This is its second payment in the test: the
  // recommended way was the first, and PayMode_2 did not pass through the billing.
  EXPECT_EQ(billing().payments.size(), 2u);

  offer.isHideGoogle = true;
  // A single way is left and Google is hidden, so the selection is shown even for one choice,
  // without a recommendation.
  offer.choices.resize(1);
  BuyOffer(offer);
  EXPECT_TRUE(IsShown("PayMode_1"));
  EXPECT_FALSE(IsShown("PayMode_2") || IsShown("RecommendPay"));
}

using PaymentBridge = ClientTest;

TEST_F(PaymentBridge, PrefersTheAppStoresPriceAndNeverCutsTheListPrice) {
  platform().billing.prices["sku"] = "Rp 16.000";
  StoreGoods goods{.mode_id = GooglePay, .price = 15'999, .currency = "IDR", .identifier = "sku"};
  EXPECT_EQ(PriceText(goods, PriceForm::CurrencyShort), "Rp 16.000");
  // The goods keep an identifier that the app store has a price for, but this way is not paid
  // there, so the list price must be shown.
  goods.mode_id = Mimopay_XLAirtime;
  // Shortening 15,999 would lose digits, so it is written out. 1,100,000 can be shortened to 1.1M
  // without loss.
  EXPECT_EQ(PriceText(goods, PriceForm::CurrencyShort), Figures("IDR15,999"));
  goods.price = 1'100'000;
  EXPECT_EQ(PriceText(goods, PriceForm::CurrencySpaceShort), Figures("IDR 1.1M"));
  EXPECT_EQ(PriceText(goods, PriceForm::CurrencyPlain), "IDR1100000");
}

TEST_F(PaymentBridge, TakesOnlyABareFileNameForAPickedPhoto) {
  Scope scope;
  std::vector<std::string> paths;
  Bus().Listen(scope, EventMessage::Select_Photo,
               [&](const std::string& path) { paths.push_back(path); });
  // Names with a slash or a backslash, the parent folder and the empty name must all be dropped,
  // since the name is appended to the cache folder's path. Only me.jpg gets through.
  for (const char* name : {"../values.json", "/etc/passwd", "a\\b", "..", "", "me.jpg"}) {
    Module<External>().SelectPhotoResult({true, name});
  }
  // A usable name does not count when the pick itself failed.
  Module<External>().SelectPhotoResult({false, "cancelled.jpg"});
  EXPECT_EQ(paths, std::vector{dataFolder() + "/cache/me.jpg"});
}

}  // namespace
}  // namespace meja
