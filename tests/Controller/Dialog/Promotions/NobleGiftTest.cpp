/*
 * Follows the noble gift through its two faces, the offer that is bought or renewed and the daily
 * reward that is claimed. A purchase runs from the buy button through an order and its payment to
 * a reward effect, and the welcome comes after that effect. Claims go to the server and credit
 * gold. The tests close the view, tap twice or spoil an answer between these steps, and compare
 * the player's money with the server's.
 */
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Promotions/NobleGoods.h"
#include "Http/Data/GamePlayer.h"
#include "Support/StoreTest.h"

namespace meja {
namespace {

constexpr auto kBag = "Store.bagInfo";
constexpr auto kClaim = "Base.getMoneyReward";

class NobleGift : public StoreTest {
 protected:
  // The seasoned player, past a newcomer's rewards and offers.
  NobleGift() { server.MakeSeasoned(); }

  void OpenOffer() {
    Tap("BtnNoble");
    Advance(500ms);
  }
  void OpenClaim() {
    Navigate().Open(NobleGiftScreen{NobleGiftState::Reward});
    Advance(500ms);
  }
};

// Gold is written second in the first reward and must come out fourth, after the horn and the sort
// card. With just two known rewards it keeps its place in front, and "other", which has no line of
// its own, is dropped.
TEST_F(NobleGift, ListsItsRewardsInTheirOrderButGoldFourthOfFive) {
  const auto iconsOf = [](const char* reward) {
    std::string icons;
    for (const RewardItem& line : NobleGoods::Read({{"reward", Json::Parse(reward)}}).lines) {
      icons += line.icon + " ";
    }
    return icons;
  };
  EXPECT_EQ(iconsOf(R"({"gaple_note":1,"realnum":9,"horn":2,"sortcard":3,"remi_note":4})"),
            "prop_gaple prop_horn prop_trim icon_gold prop_remi ");
  EXPECT_EQ(iconsOf(R"({"realnum":9,"other":1,"horn":2})"), "icon_gold prop_horn ");
}

TEST_F(NobleGift, IsBoughtFromTheLobbyAndThenOfferedForRenewal) {
  EnterLobbyWithPrices();
  const int64_t before = server.gold();
  OpenOffer();
  Shot("noble-offer");
  Tap("BuyPanel/BtnHelp");
  Advance(400ms);
  Shot("noble-help");
  Back();
  Advance(400ms);

  Tap("BuyPanel/BtnBuy");
  Advance(100ms);
  // The order carries the place it was started from, here the lobby's button.
  EXPECT_EQ(orders().all().back().scene, "GiftnobleLobbyBtn");
  EXPECT_TRUE(LastAttach().Has("giftId"));
  billing().Finish(PaymentCode::Success);
  AdvanceUntil([&] { return IsShown("RewardEffectView"); });
  EXPECT_EQ(Player().money, before + 20'000'000);
  EXPECT_EQ(Player().horn, server.account().horns);
  Advance(1900ms);
  // The gold is already credited while the effect plays; the welcome must wait until it is over,
  // about 2 s later.
  EXPECT_FALSE(IsShown("RewardPanel"));
  Advance(2s);
  // The welcome shares the panel with the daily reward but has a confirm button instead of a claim
  // button, as there is nothing to claim.
  EXPECT_FALSE(IsShown("BuyPanel") || IsShown("RewardPanel/BtnClaim"));
  Shot("noble-welcome");
  Tap("RewardPanel/BtnConfirm");
  Advance(400ms);

  AdvanceUntil([&] {
    if (TryTap(Widget("BtnNoble"))) return true;
    Back();  // The purchase has raised the VIP level, which may be announced first.
    return false;
  });
  Advance(500ms);
  EXPECT_EQ(Label("BuyPanel/BtnBuy"), _txt("续购"));
  EXPECT_TRUE(Sees(Format(_txt("距礼包结束还有[FFF13C]%s[-]天"), 30)));
  Shot("noble-renewal");
}

TEST_F(NobleGift, BuysEachPayModesOwnEntryAndWelcomesAfterAClose) {
  EnterLobbyWithPrices();
  Json entries;
  // Each entry gets its pay mode's number as gift id, so the id in the order tells which entry was
  // bought.
  for (const int mode : {Paymode::Codapay_Gopay, Paymode::Mimopay_TelkomselAirtime}) {
    entries.Push(standin::GoodsRecord(Cheapest(mode, goodType::nobleGift)).Set("gift_id", mode));
  }
  server.Answer(kBag, {{"noble_icon3", entries}});
  OpenOffer();
  Tap("BuyPanel/BtnBuy");
  Advance(400ms);
  // With two pay modes the player chooses between them directly, so the recommended payment must
  // not appear.
  EXPECT_FALSE(IsShown("RecommendPay"));
  Tap("PayMode_2");
  Advance(400ms);
  EXPECT_EQ(LastAttach()["giftId"].Int(), Paymode::Mimopay_TelkomselAirtime);

  // Settles the order on the server's side without the billing dialog, as a payment made elsewhere
  // would be.
  orders().Settle(orders().all().back().dealno);
  AdvanceUntil([&] { return IsShown("RewardEffectView"); });
  Advance(1900ms);
  Tap("NobleGiftView/BtnClose");  // It is still closing when the welcome is due.
  Advance(1s);
  EXPECT_TRUE(IsShown("RewardPanel/BtnConfirm"));
}

TEST_F(NobleGift, PaysItsDailyGoldOnceAfterTheLogin) {
  server.account().nobleDays = 12;
  const int64_t before = server.gold();
  Launch();
  LogInAsGuest();
  // Nobody taps the lobby's button here: with days left, the reward opens by itself after the
  // login.
  AdvanceUntil([&] { return IsShown("RewardPanel"); });
  Advance(500ms);
  Shot("noble-daily");
  Tap("RewardPanel/BtnClaim");
  // The second tap comes while the first claim is under way and must not send another.
  Tap("RewardPanel/BtnClaim");
  Advance(1s);
  EXPECT_EQ(server.Calls(kClaim), 1);
  EXPECT_EQ(Player().money, before + 2'000'000);
  // The effect plays over the view, which closes a little later and not at once.
  EXPECT_TRUE(IsShown("RewardEffectView") && IsShown("NobleGiftView"));
  Advance(800ms);
  EXPECT_FALSE(IsShown("NobleGiftView"));
}

TEST_F(NobleGift, SurvivesLateEmptyAndFailedAnswers) {
  EnterLobbyWithPrices();
  server.account().nobleDays = 3;
  server.Delay(kClaim, 2s);
  OpenClaim();
  Tap("RewardPanel/BtnClaim");
  // The view closes with the claim still unanswered. The day is used up on the server all the
  // same, 3 to 2, so the late answer must still credit the gold.
  Back();
  Advance(3s);
  EXPECT_EQ(server.account().nobleDays, 2);
  EXPECT_EQ(Player().money, server.gold());

  server.Restore(kClaim);
  // A reward of 0 closes the view without an effect and leaves the money as it was.
  server.Answer(kClaim, {{"reward", 0}});
  OpenClaim();
  Tap("RewardPanel/BtnClaim");
  Advance(400ms);
  EXPECT_FALSE(IsShown("NobleGiftView") || IsShown("RewardEffectView"));
  EXPECT_EQ(Player().money, server.gold());

  // An empty answer still opens the offer, but there is no entry to buy, so the button creates no
  // order.
  server.Answer(kBag, Json::Object());
  OpenOffer();
  Tap("BuyPanel/BtnBuy");
  Back();
  Advance(400ms);
  EXPECT_EQ(server.Calls("Pay.createOrder"), 0);

  // After a refusal the panel stays hidden, yet the close button must work, or the player would be
  // stuck in an empty view.
  server.Refuse(kBag, 1);
  OpenOffer();
  EXPECT_FALSE(IsShown("BuyPanel"));
  Tap("NobleGiftView/BtnClose");
}

}  // namespace
}  // namespace meja
