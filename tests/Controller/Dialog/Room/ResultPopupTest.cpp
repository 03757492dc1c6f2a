/*
 * Checks the pop-up that ends a round: which view it picks, its figure and sound, and whether an
 * offer of gold follows. Each case sets the player's cash and bank before New(), because the
 * outcome is judged from both. The offer is seen through quickPays once the pop-up has gone.
 */
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/AccountCtrl.h"
#include "FakeTableTest.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

using ResultPopup = FakeTableTest;

TEST_F(ResultPopup, TellsWinLossAndRuinApartAndOffersGoldToWhoeverIsShortOfCash) {
  const struct {
    int64_t gain, money, bank;
    const char* view;
    const char* label;
    bool offers;
  } cases[] = {
      {0, 500, 0, "AccountWin", "0", false},
      {1'500'000, 9'000, 0, "AccountWin", "+1,500,000", false},
      {-500, 200, 300, "AccountBroke", "-500", true},
      {-25'000, 200, 301, "AccountLose", "-25,000", true},
  };
  Config().bankruptMoney = 500;
  const auto heard = HeardSounds::Listen();
  for (const auto& round : cases) {
    Player().money = round.money;
    Player().bankMoney = round.bank;
    Module<AccountCtrl>().New({round.gain, 3, PaymentScene::Fastpay_99HBankrupt});
    Settle();
    EXPECT_EQ(Label(std::string(round.view) + "/LbGold"), Figures(round.label));
    EXPECT_EQ(heard->effects.back(), round.gain < 0 ? SoundName::Loss : SoundName::Win);
    Shot(std::string("room-") + round.view);
    Advance(3s);
    EXPECT_FALSE(IsShown(round.view));
    // Emptied for the next round. The parentheses build a vector of offers copies, so false means
    // an empty one and true a single scene; braces would mean something else.
    EXPECT_EQ(std::exchange(quickPays, {}),
              Scenes(round.offers, PaymentScene::Fastpay_99HBankrupt));
  }
}

TEST_F(ResultPopup, ChecksTheMoneyOnceAndNotWhenTheTableClosesIt) {
  Player().money = 0;
  // With 0.6 seconds to live and half a second gone, the tap falls just before the pop-up's own
  // end. Both ways out may not lead to two offers. No scene is given, so the default one is
  // expected.
  Module<AccountCtrl>().New({-1, 0.6});
  Settle();
  Tap("BtnClose");
  Advance(3s);
  Module<AccountCtrl>().New({-1, 1});
  Module<AccountCtrl>().Close();
  Advance(3s);
  EXPECT_EQ(quickPays, Scenes{PaymentScene::Fastpay_HiloBankrupt});
}

}  // namespace
}  // namespace meja
