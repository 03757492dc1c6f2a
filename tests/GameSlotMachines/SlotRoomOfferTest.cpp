// The offer of another player's jackpot: a pack from the store above 3,000,000, a rewarded video
// up to it, and the menu button that goes once the reward is taken.
#include "Common/Destinations/Games.h"
#include "Common/Paymode.h"
#include "GameSlotMachines/SlotJackpotRewardCtrl.h"
#include "Http/Data/GoodsCatalog.h"
#include "SlotRoomFixture.h"
#include "Support/FakePlatform.h"

namespace meja::slot {
namespace {

constexpr auto kView = "SlotJackpotRewardView";
constexpr auto kPacks = "Store.giftSlot";
constexpr auto kPlayEnd = "Ad.playEnd";
constexpr auto kNoVideo = "获取广告中……请稍后尝试！";

class SlotRoomOffer : public SlotRoomFixture {
 protected:
  void SetUp() override {
    SlotRoomFixture::SetUp();
    // The packs are goods of the store's list.
    Goods().LoadGoodsList();
    Advance(0.5s);
    button = menuLayer.Child("BtnMini");
    button.SetActive(true);
  }

  void Open(int64_t amount, bool isMini = false) {
    Module<SlotJackpotRewardCtrl>().New(
        {.isMini = isMini, .fromName = "Budi", .rewardMoney = amount, .btn = button});
    Advance(0.5s);
  }
  // A pack of the goods list in a mode that the pay-mode choice offers, or in an app store's.
  static Json Pack(bool native) {
    const std::vector<int> modes =
        native ? std::vector{Paymode::GooglePay} : Goods().GetModesList();
    for (const int mode : modes) {
      if (IsNativePay(mode) != native) continue;
      const auto goods = Goods().GetGoodsByModeId(mode, goodType::gold);
      if (goods.empty()) continue;
      const StoreGoods& pack = goods.front();
      return {{"id", pack.id},
              {"mode_id", pack.mode_id},
              {"identifier", pack.identifier},
              {"currency", pack.currency},
              {"price", pack.price},
              {"num_real", 8'800'000},
              {"num_origin", 8'000'000}};
    }
    ADD_FAILURE() << "no goods of that kind";
    return {};
  }
  void AnswerPacks(Json packs) { server.Answer(kPacks, std::move(packs)); }

  Node button;
};

TEST_F(SlotRoomOffer, UpToThreeMillionTheOfferIsAVideoAndAboveItAPack) {
  Open(3'000'000, /*isMini=*/true);
  EXPECT_TRUE(IsShown("SlotJackpotRewardView/TitleMini"));
  EXPECT_TRUE(IsShown("SlotJackpotRewardView/BtnWatch"));
  EXPECT_FALSE(IsShown("SlotJackpotRewardView/BtnBuy"));
  EXPECT_EQ(Label("SlotJackpotRewardView/LbPrompt"), _txt("观看视频广告,即可获得该奖池奖励"));
  EXPECT_EQ(server.Calls(kPacks), 0);
  Shot("SlotRoom-offer-video");
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown(kView));

  AnswerPacks(Json::List({Pack(/*native=*/false)}));
  Open(3'000'001);
  EXPECT_EQ(server.LastParams(kPacks)["reward"]["money"].Int64(), 3'000'001);
  EXPECT_TRUE(IsShown("SlotJackpotRewardView/TitleMega"));
  EXPECT_FALSE(IsShown("SlotJackpotRewardView/BtnWatch"));
  ASSERT_TRUE(IsShown("SlotJackpotRewardView/BtnBuy"));
  EXPECT_FALSE(Label("SlotJackpotRewardView/BtnBuy/LbPrice").empty());
  EXPECT_TRUE(Sees(Figures("8,800,000")));
  Shot("SlotRoom-offer-pack");

  // A mode of the pay-mode choice: the player picks how to pay.
  Tap("SlotJackpotRewardView/BtnBuy");
  Advance(0.5s);
  EXPECT_TRUE(IsShown("PayModeSelectView"));
}

TEST_F(SlotRoomOffer, AnAppStorePackIsBoughtAtOnceAndItsDeliveryHidesTheButtonAfterTheClose) {
  AnswerPacks(Json::List({Pack(/*native=*/true)}));
  Open(5'000'000);
  Tap("SlotJackpotRewardView/BtnBuy");
  Advance(0.5s);
  EXPECT_EQ(server.Calls("Pay.createOrder"), 1) << "a quick buy";
  EXPECT_EQ(server.LastParams("Pay.createOrder")["scene"].Text(), "FastpaySlotJackpot");

  // The dialog is closed before the purchase is delivered.
  Module<SlotJackpotRewardCtrl>().Close();
  Advance(0.5s);
  ASSERT_FALSE(IsShown(kView));
  EXPECT_TRUE(button.IsActive());
  Navigate().Open(SlotJackpotPaidStep{});
  EXPECT_FALSE(button.IsActive()) << "the button remembered at the tap";
}

TEST_F(SlotRoomOffer, AnEmptyPackListShowsNoBuyButton) {
  AnswerPacks(Json::List());
  Open(4'000'000);
  EXPECT_TRUE(IsShown(kView));
  EXPECT_FALSE(IsShown("SlotJackpotRewardView/BtnBuy"));
  EXPECT_FALSE(IsShown("SlotJackpotRewardView/BtnWatch"));
}

TEST_F(SlotRoomOffer, AWatchedVideoGrantsTheJackpotAndTakesTheButtonAway) {
  server.Answer(kPlayEnd, {{"money", 9'000'000}, {"money_add", 2'000'000}});
  Open(2'000'000);
  Tap("SlotJackpotRewardView/BtnWatch");
  WatchVideo();
  EXPECT_EQ(videos().plays, 1);
  EXPECT_EQ(server.LastParams(kPlayEnd)["type"].Int(), 7);
  EXPECT_EQ(server.LastParams(kPlayEnd)["source"].Text(), "test");
  EXPECT_EQ(server.LastParams(kPlayEnd)["reward"]["money"].Int64(), 2'000'000);
  EXPECT_EQ(Player().money, 9'000'000);
  EXPECT_TRUE(AdvanceUntil([&] { return IsShown("RewardEffectView"); }));
  EXPECT_FALSE(button.IsActive());
  EXPECT_FALSE(IsShown(kView));
}

TEST_F(SlotRoomOffer, AVideoThatDoesNotComeOrIsNotPaidGrantsNothing) {
  Open(2'000'000);
  // No video: the player is told, and may try again.
  Tap("SlotJackpotRewardView/BtnWatch");
  Advance(0.1s);
  videos().report(VideoAdEvent::Unavailable, "test");
  Advance(0.5s);
  EXPECT_TRUE(Sees(_txt(kNoVideo)));
  DismissAlert();
  EXPECT_TRUE(IsShown("SlotJackpotRewardView/BtnWatch"));

  // Code 4 changes nothing in the dialog.
  Advance(1s);
  Tap("SlotJackpotRewardView/BtnWatch");
  Advance(0.1s);
  videos().report(VideoAdEvent::Ready, "test");
  videos().report(VideoAdEvent::Skipped, "test");
  Advance(0.5s);
  EXPECT_TRUE(IsShown("SlotJackpotRewardView/BtnWatch"));
  EXPECT_FALSE(Sees(_txt(kNoVideo)));

  // No answer from the host within 5 s: the load is given up.
  Advance(1s);
  Tap("SlotJackpotRewardView/BtnWatch");
  Advance(5.6s);
  EXPECT_TRUE(Sees(_txt(kNoVideo)));
  EXPECT_FALSE(videos().report) << "the video's load is cancelled";
  DismissAlert();

  // The server refuses the reward: the dialog stays, with its button.
  server.Refuse(kPlayEnd, 1, "No reward now.");
  const int64_t before = Player().money;
  Tap("SlotJackpotRewardView/BtnWatch");
  WatchVideo();
  DismissAlert();
  EXPECT_TRUE(IsShown(kView));
  EXPECT_TRUE(button.IsActive());
  EXPECT_EQ(Player().money, before);
  EXPECT_FALSE(IsShown("LoadingView")) << "the overlay is closed";
}

}  // namespace
}  // namespace meja::slot
