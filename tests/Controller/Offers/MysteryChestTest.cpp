/*
 * Runs the chest overlay that the lobby's PlayerView/BtnChest opens: the lift passing from chest
 * to chest, the order or purchase, the result and the balance it leaves. SetUp has the overlay
 * open before each test body starts. A result comes from Deliver, from a direct broadcast or from
 * a finished payment. What shows depends on how far the clock has moved since then, so the Advance
 * calls belong to what is tested.
 */
#include "Controller/Offers/OfferTest.h"
#include "Net/BroadcastType.h"

namespace meja {
namespace {

class MysteryChest : public OfferTest {
 protected:
  void SetUp() override {
    OfferTest::SetUp();
    Choose("PlayerView/BtnChest");
  }

  // The number of the chest that is in the air, or 0.
  int Lifted() {
    // Returns the lowest lifted number, so with two chests in the air only the first would be
    // reported.
    for (int chest = 1; chest <= 3; ++chest) {
      if (Widget(Format("Chest%s", chest)).Get("lift").Number() > 0) return chest;
    }
    return 0;
  }

  // The server's result, and the second for which the overlay shows it.
  void Deliver() {
    server.Broadcast(
        MsgType::GetChest,
        {{"box1", 21'000'000}, {"box2", 9'500'000}, {"box3", 12'000'000}, {"money", 777}});
    Advance(1.1s);
  }
};

TEST_F(MysteryChest, ShakesInTurnUntilOneIsBoughtAndRevealsTheWinThere) {
  EXPECT_EQ(Label("NumLabel1"), Figures("50,000,000"));
  EXPECT_TRUE(Sees("IDR12K") && Sees("@meja"));
  Shot("chest-closed");
  // The fourth entry checks that the turn wraps from chest 3 back to 1.
  for (const int chest : {1, 2, 3, 1}) {
    EXPECT_EQ(Lifted(), chest);
    Advance(2s);
  }
  Tap("Chest2");
  Advance(2s);
  EXPECT_EQ(Lifted(), 0);
  EXPECT_EQ(LastOrder()["scene"].Text(), "MagicboxLobbyBtn");

  Deliver();
  EXPECT_EQ(Player().money, 777);
  // The tapped chest shows box1's amount: with Chest2 tapped, 21,000,000 stands there and box2's
  // 9,500,000 moves to Chest1, while box3 stays in place.
  EXPECT_EQ(Label("Chest1/MoneyLabel"), Figures("9,500,000"));
  EXPECT_EQ(Label("Chest2/MoneyLabel"), Figures("21,000,000"));
  EXPECT_EQ(Label("Chest3/MoneyLabel"), Figures("12,000,000"));
  EXPECT_FALSE(IsShown("RewardEffectView") || IsShown("PromptLabel") || TryTap(Widget("Chest1")));
  Advance(1s);
  EXPECT_TRUE(IsShown("RewardEffectView"));
  Advance(5s);
  Shot("chest-revealed");

  Choose("BtnRefresh");
  EXPECT_EQ(Lifted(), 1);
  EXPECT_EQ(Widget("Chest2/Picture").Sprite(), "chest_1");
  EXPECT_FALSE(IsShown("Chest2/MoneyLabel") || IsShown("BtnRefresh"));
  EXPECT_TRUE(TryTap(Widget("Chest1")));
}

TEST_F(MysteryChest, AResultWithNoChestTappedShowsOnlyTheReward) {
  Deliver();
  EXPECT_EQ(Player().money, 777);
  EXPECT_TRUE(IsShown("RewardEffectView") && IsShown("PromptLabel"));
  EXPECT_FALSE(IsShown("Chest1/MoneyLabel"));

  GoBack();
  Advance(5s);
  // Clears the 777 of the first result, so that the check below can pass only through the second
  // one.
  Player().money = 0;
  Deliver();
  EXPECT_EQ(Player().money, 777);
  EXPECT_TRUE(IsShown("RewardEffectView"));
}

TEST_F(MysteryChest, AWinDoesNotTakeBackGoldThatCameWhileItWaited) {
  Choose("Chest1");
  // box2 is missing and box3 is no number; the latter must read as 0. The balance of 999 arrives
  // before the second is over, and the waiting 777 must not overwrite it.
  server.Broadcast(MsgType::GetChest, {{"box1", 21'000'000}, {"box3", "x"}, {"money", 777}});
  server.Broadcast(MsgType::UpdateMoney, {{"scene", "BankTransfer"}, {"money", 999}});
  Advance(1.1s);
  EXPECT_EQ(Label("Chest1/MoneyLabel"), Figures("21,000,000"));
  EXPECT_EQ(Label("Chest3/MoneyLabel"), "0");
  EXPECT_EQ(Player().money, 999);
}

TEST_F(MysteryChest, APurchaseShowsItsWinThroughACloseAndEndsTheDaysOffers) {
  ASSERT_TRUE(Config().IsUnfold(AutoOffer::Mysterious));
  const int64_t before = server.gold();
  Choose("Chest3");
  billing().Finish(PaymentCode::Success);
  AdvanceUntil([&] { return IsShown("BtnRefresh"); });
  // Leaves once the chests are revealed but before the reward is awaited, so the reward has to
  // outlive the overlay.
  GoBack();
  AdvanceUntil([&] { return IsShown("RewardEffectView"); }, 1s);
  EXPECT_GT(server.gold(), before);
  EXPECT_EQ(Player().money, server.gold());
  EXPECT_FALSE(Config().IsUnfold(AutoOffer::Mysterious));
}

}  // namespace
}  // namespace meja
