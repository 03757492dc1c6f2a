// Whatever goes wrong between the tap and the gold, a receipt stays on the device until the server
// has confirmed it, and the gold shown ends up equal to the server's.
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Store/StoreCtrl.h"
#include "Host/Io/KeyValueStore.h"
#include "Net/BroadcastType.h"
#include "Support/StoreTest.h"

namespace meja {
namespace {

// Steps run in the order in which a case lists them. Those that disturb the server or the
// broadcasts must stand before SdkSuccess, since the delivery starts from there.
enum class Step {
  SdkSuccess,
  SdkFailure,
  SdkCancel,
  ServerHearsFirst,  // The app store tells the server before it tells the device.
  RepeatBroadcast,
  LoseBroadcasts,
  FailDeliveries,
  LoseConfirmations,  // The server takes the receipt, but its answer never comes.
  CloseStore,
  WaitOutOverlay,
  ExpectReceiptOnDisk,
  KillAndLogIn,
};
using enum Step;

// The cases fill these fields by position, so a new field belongs at the end, with a default.
struct Case {
  const char* name;
  std::vector<Step> steps;
  // Whether the ledger must have grown by the goods' gold when the case is over, however it went.
  bool isPaid = true;
  bool isRefused = false;
};

// Lets GoogleTest print the name of a failing case instead of its raw bytes.
void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

// Each case runs once for each of the two app stores, so these eleven make 22 tests.
const Case kCases[] = {
    {"BroadcastAfterResult", {SdkSuccess}},
    {"BroadcastBeforeResult", {ServerHearsFirst, SdkSuccess}},
    {"BroadcastTwice", {SdkSuccess, RepeatBroadcast}},
    {"BroadcastNever", {LoseBroadcasts, SdkSuccess, KillAndLogIn}},
    {"OrderRefused", {}, false, true},
    {"SdkFailure", {SdkFailure}, false},
    {"SdkCancel", {SdkCancel}, false},
    {"StoreClosedFirst", {CloseStore, SdkSuccess}},
    {"OverlayTimedOutFirst", {WaitOutOverlay, SdkSuccess}},
    {"DeliveryFailsThenKilled", {FailDeliveries, SdkSuccess, ExpectReceiptOnDisk, KillAndLogIn}},
    {"ConfirmationLostThenKilled",
     {LoseConfirmations, SdkSuccess, ExpectReceiptOnDisk, KillAndLogIn}},
};

class NothingPaidIsLost : public StoreTest,
                          public testing::WithParamInterface<std::tuple<Case, int>> {
 protected:
  int mode() const { return std::get<int>(GetParam()); }
  bool isGoogle() const { return mode() == Paymode::GooglePay; }
  std::string method() const { return isGoogle() ? "Pay.googlePay" : "Pay.applePay"; }

  // Reads through a store object of its own, not the client's, so it counts what was written out
  // and not what the client merely remembers. The key holds the app store and the player's id; a
  // player without receipts counts as 0.
  std::size_t ReceiptsOnDisk() {
    const KeyValueStore freshlyRead;
    const std::string key =
        Format("%spay_result_%s", isGoogle() ? "google" : "apple", server.account().id);
    return Json::Parse(freshlyRead.Get(key)).Items().size();
  }

  void Play(Step step) {
    switch (step) {
      case SdkSuccess:
        billing().Finish(PaymentCode::Success);
        // Checked before the clock moves on: the receipt must be stored at once, not after the
        // server's answer.
        EXPECT_EQ(ReceiptsOnDisk(), 1u);
        break;
      case SdkFailure:
        billing().Finish(PaymentCode::Failure);
        break;
      case SdkCancel:
        billing().Finish(PaymentCode::Cancel);
        break;
      case ServerHearsFirst:
        // Takes the newest order, so the purchase must have been started already.
        orders().Settle(orders().all().back().dealno);
        break;
      case RepeatBroadcast:
        server.Broadcast(MsgType::UpdateMoney, {{"money", server.gold()}, {"msg", "Thanks"}});
        break;
      case LoseBroadcasts:
        server.Drop(GameServerCmd::Broadcast_Push);
        break;
      case FailDeliveries:
        server.Fail(method());
        break;
      case LoseConfirmations:
        server.Drop(method());
        break;
      case CloseStore:
        Module<StoreCtrl>().Close();
        break;
      case WaitOutOverlay:
        // Longer than the 120 seconds after which the overlay gives up.
        Advance(122s);
        break;
      case ExpectReceiptOnDisk:
        Advance(16s);
        EXPECT_EQ(ReceiptsOnDisk(), 1u);
        break;
      case KillAndLogIn:
        // The client restarts before the server recovers; the other way round, the old client
        // could still deliver the receipt. Entering the lobby then sends what was stored.
        RestartClient();
        server.Restore(method());
        server.Restore(GameServerCmd::Broadcast_Push);
        EnterLobby();
        break;
    }
    Advance(200ms);
  }
};

TEST_P(NothingPaidIsLost, TheGoldShownEqualsTheLedger) {
  const Case& test = std::get<Case>(GetParam());
  EnterLobbyWithPrices();
  // Read before the purchase, as the expected balance is this plus the gold of the goods, or this
  // alone for an unpaid case.
  const int64_t before = server.gold();
  if (test.isRefused) server.Refuse("Pay.createOrder", 7, "Sold out");
  Navigate().Open(StoreScreen{.payMode = mode()});
  Advance(400ms);
  Tap("Goods_1/BtnBuy");
  Advance(100ms);
  // A refused order must never reach the app store.
  EXPECT_EQ(billing().payments.size(), test.isRefused ? 0u : 1u);

  for (const Step step : test.steps) Play(step);
  Advance(2s);

  EXPECT_FALSE(IsShown("PayLoadingView"));
  EXPECT_EQ(ReceiptsOnDisk(), 0u);
  EXPECT_EQ(server.gold(), before + (test.isPaid ? StoreGold(mode()) : 0));
  // Opening the store afresh shows the client's own figure, which must match the ledger after a
  // restart too.
  Navigate().Open(StoreScreen{});
  EXPECT_EQ(Label("StoreView/LbMoney"), numberFormat(server.gold()));
}

INSTANTIATE_TEST_SUITE_P(Store, NothingPaidIsLost,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values(Paymode::GooglePay, Paymode::ApplePay)),
                         [](const auto& info) {
                           // GoogleTest needs unique names made of letters, digits and
                           // underscores, hence for example BroadcastTwiceGoogle and
                           // BroadcastTwiceApple.
                           const bool isGoogle = std::get<int>(info.param) == Paymode::GooglePay;
                           return std::get<Case>(info.param).name +
                                  std::string(isGoogle ? "Google" : "Apple");
                         });

}  // namespace
}  // namespace meja
