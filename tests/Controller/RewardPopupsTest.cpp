/*
 * Opens the reward popup, the big-win popup and the level-up box, and steps time with Advance to
 * check what each shows and when it goes. Close callbacks and queued actions end in separate
 * counters on the fixture, so a test can tell which of the two a popup ran. The level-up box works
 * in two steps: RegisterAction changes the player at once, and PlayUpgradeRewardEffect shows the
 * box later.
 */
#include "Common/ActionQueue.h"
#include "Common/Functions.h"
#include "Controller/MessageBox.h"
#include "Controller/RewardEffectBigCtrl.h"
#include "Controller/RewardEffectCtrl.h"
#include "Controller/UpgradeCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/ClientTest.h"
#include "Support/FakePlatform.h"

namespace meja {
namespace {

class RewardPopups : public ClientTest {
 protected:
  // The callback holds the counter by reference, so the counter must live as long as the callback
  // may still run.
  Callback<> Count(int& calls) {
    return {scope, [&calls] { ++calls; }};
  }
  std::vector<Node> Slots() { return Widget("RewardEffectView/Items").Children(); }

  Scope scope;
  int closed = 0;
  int actions = 0;
};

TEST_F(RewardPopups, ItemsStandCentredInTheirOrderAndThePopupGoesByItself) {
  AddAction([this] { ++actions; });
  const std::string bouquet = Served("A very large bouquet of roses");
  Module<RewardEffectCtrl>().New({.horn = 1200,
                                  .money = 2'500'000,
                                  .remi_note = 1500,
                                  .gifts = {{"no such picture", bouquet}},
                                  .func = Count(closed)});
  Advance(1s);
  Shot("reward");
  // Slots stand 174 apart around the middle: four of them start at -1.5 * 174 = -261 and end at
  // 261. The order is horn, money, remi note, gift, whatever the widths of their labels.
  const std::pair<double, std::string> expected[] = {{-261, Format(_txt("%s个"), "1200")},
                                                     {-87, Figures("2,500,000")},
                                                     {87, Format(_txt("%s个"), Figures("1,500"))},
                                                     {261, bouquet}};
  const std::vector<Node> slots = Slots();
  ASSERT_EQ(slots.size(), std::size(expected));
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(slots[i].LocalPosition(), (Vec2{expected[i].first, 6}));
    EXPECT_EQ(slots[i].Child("LbReward").Label(), expected[i].second);
    EXPECT_EQ(slots[i].Scale(), 1);
  }
  Advance(1s);
  EXPECT_EQ(closed, 0);
  Advance(0.2s);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(IsShown("RewardEffectView"));
  // Closing this popup runs its own func and leaves the action queue alone, unlike the big win
  // below.
  EXPECT_EQ(actions, 0);
}

TEST_F(RewardPopups, ALaterRewardTakesOver) {
  int replaced = 0;
  Module<RewardEffectCtrl>().New({.horn = 1,
                                  .money = 5000,
                                  .sortcard = 2,
                                  .remi_note = 3,
                                  .gaple_note = 4,
                                  .extend = RewardItem{"score", "20"},
                                  .gifts = {{"gift_rose", Served("Rose")},
                                            {"gift_cake", Served("Cake")},
                                            {"gift_race_car", Served("Race car")}},
                                  .func = Count(replaced)});
  Advance(1.6s);
  Shot("reward-many");
  // Nine rewards at once must still fit: the last slot's centre stays more than 60 short of the
  // stage's right edge.
  EXPECT_LT(Slots().back().Position().x, kStageSize.x / 2 - 60);

  // The second popup has a callback and no items. It still shows 1.5 s after its opening and is
  // gone at 1.7 s; the callback of the popup it replaced never runs.
  Module<RewardEffectCtrl>().New({.func = Count(closed)});
  Advance(1.5s);
  EXPECT_TRUE(IsShown("RewardEffectView"));
  EXPECT_FALSE(Sees(Figures("5,000")));
  Advance(0.2s);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(replaced, 0);
}

TEST_F(RewardPopups, ABigWinIgnoresTheBackKeyAndClosesByItself) {
  AddAction([this] { ++actions; });
  Module<RewardEffectBigCtrl>().New({.money = 1'250'000});
  Advance(1s);
  Back();
  // The popup is still up 2.8 s after opening, so the back key at 1 s did nothing. At 3 s it is
  // gone and the queued action has run.
  Advance(1.8s);
  EXPECT_EQ(Label("LbMoney"), Figures("1.25M"));
  EXPECT_FALSE(IsShown("BtnOk"));
  Advance(0.2s);
  EXPECT_FALSE(IsShown("RewardEffectBigView"));
  EXPECT_EQ(actions, 1);
}

TEST_F(RewardPopups, ABigWinThatMayBeSharedWaitsForItsButtons) {
  Config().appUrl = "https://store.example/meja";
  Module<RewardEffectBigCtrl>().New({.money = 888'880'000, .isShowShare = true});
  // Four seconds is past the 3 s at which the plain big win closes, so the tap below proves that
  // this one waits.
  Advance(4s);
  Shot("reward-big");
  Tap("BtnShare");
  const auto& shared = platform().share.shared;
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].title, "Meja");
  EXPECT_NE(shared[0].text.find(Figures("888.88M")), std::string::npos);
  EXPECT_TRUE(shared[0].text.ends_with(Config().appUrl));
  Tap("BtnOk");
  EXPECT_FALSE(IsShown("RewardEffectBigView"));
}

TEST_F(RewardPopups, TheLatestLevelUpShowsOnceAtTheNextResult) {
  UpgradeCtrl& box = Module<UpgradeCtrl>();
  box.RegisterAction({{"level", 11}, {"addMoney", 4'400'000}, {"money", 5'000'000}});
  // This record has no money, so the 5,000,000 of the first one stands; addMoney is for display
  // and is not added to it.
  box.RegisterAction({{"level", 12}, {"addMoney", 4'800'000}});
  EXPECT_EQ(Player().level, 12);
  EXPECT_EQ(Player().money, 5'000'000);
  EXPECT_FALSE(IsShown("UpgradeView"));

  box.PlayUpgradeRewardEffect();
  EXPECT_EQ(Label("LbLevel"), "Lv.11");
  Advance(1.2s);
  EXPECT_EQ(Label("LbLevel"), "Lv.12");
  // The gold is that of the latest record, not the sum of 9,200,000.
  EXPECT_EQ(Label("LbGold"), Figures("+ 4,800,000"));
  Shot("level-up");

  // The first play used up the level-up and an empty record brings no new one, so the second play
  // shows nothing.
  box.RegisterAction({});
  Advance(2.4s);
  box.PlayUpgradeRewardEffect();
  EXPECT_FALSE(IsShown("UpgradeView"));
  EXPECT_EQ(Player().level, 12);
}

TEST_F(RewardPopups, TheLevelUpBoxPassesTheBackKeyOn) {
  // The message box opens first and so lies beneath. One back key closes it while the level-up box
  // stays.
  Boxes().CreateMessage("Below");
  Module<UpgradeCtrl>().RegisterAction({{"level", 2}});
  Module<UpgradeCtrl>().PlayUpgradeRewardEffect();
  Advance(0.4s);
  Back();
  Advance(0.4s);
  EXPECT_FALSE(Sees("Below"));
  EXPECT_TRUE(IsShown("UpgradeView"));
}

}  // namespace
}  // namespace meja
