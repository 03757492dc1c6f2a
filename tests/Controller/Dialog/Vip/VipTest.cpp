/*
 * Drives the VIP centre and the dialog for a change of VIP level by opening screens, tapping,
 * dragging and reading what is shown. The fixture enters the lobby and registers its own handler
 * for the store screen, so a tap on a pay button can be checked by the payment scene it asked for.
 * Views open, slide and close over time, so the helpers advance the clock before anything is
 * checked.
 */
#include "Common/ActionQueue.h"
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/PlayerCache.h"
#include "Http/Data/GamePlayer.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

// The player starts at VIP 5: the seasoned one, with what he paid toward VIP 6.
class VipScreens : public OnlineTest {
 protected:
  // Done in the constructor, ahead of SetUp, so that the account is already seasoned when the
  // lobby is entered.
  VipScreens() { server.MakeSeasoned(); }

  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    Navigate().Register<StoreScreen>([this](const StoreScreen& store) { opened = store.scene; });
  }

  template <class Request>
  void Open(const Request& request) {
    Navigate().Open(request);
    Advance(700ms);
  }

  void GoBack() {
    Back();
    Advance(400ms);
  }

  // Marks the rules as already shown, because otherwise they would open by themselves in front of
  // the cards. The record is applied before the opening, so the centre starts at its level.
  void OpenCentreAt(const Json& vip) {
    Cache().SetValue("IsShowVipHelp", "1");
    Player().UpdateVip(vip);
    Open(VipCenterScreen{});
  }

  void ExpectCard(int level) {
    Advance(400ms);
    EXPECT_NEAR(Widget(Format("Level_%s", level)).Position().x, 0, 1) << level;
  }

  std::optional<PaymentScene> opened;
};

TEST_F(VipScreens, TheRulesOpenByThemselvesOnceAndTheBackKeyClosesThemFirst) {
  Open(VipCenterScreen{});
  EXPECT_TRUE(IsShown("VipPrompt"));
  Shot("vip-rules");
  GoBack();
  EXPECT_FALSE(IsShown("VipPrompt"));
  ExpectCard(5);
  // The cards out of sight are filled in the frames after the opening.
  for (const int level : {1, 3, 7, 10}) {
    EXPECT_EQ(Label(Format("Level_%s/Frame", level)),
              Format(_txt("VIP%s专属头像框和红名特权"), level));
  }
  Shot("vip-centre");
  GoBack();
  EXPECT_FALSE(IsShown("VipCenterView"));

  Open(VipCenterScreen{});
  EXPECT_FALSE(IsShown("VipPrompt"));
  Tap("VipCenterView/BtnHelp");
  Advance(400ms);
  Tap("VipPrompt/BtnClose");
  Advance(400ms);
  Tap("VipCenterView/BtnPay");
  EXPECT_EQ(opened, PaymentScene::Store_VipCenter);
}

TEST_F(VipScreens, ArrowsAndDragsMoveOneCardAndStopAtTheEnds) {
  OpenCentreAt({{"vip", 0}, {"vipmax", 0}, {"payup", 12'000}});
  EXPECT_FALSE(IsShown("VipCenterView/BtnLeft") || IsShown("Level_4/GoldBonus"));
  EXPECT_TRUE(IsShown("PhotoBackground") && IsShown("Level_5/GoldBonus"));
  Shot("vip-centre-none");
  // Card 1 has nothing before it, so a drag to the right leaves it in place, while the same
  // distance to the left moves on to card 2.
  Drag("Strip", {80, 0});
  ExpectCard(1);
  Drag("Strip", {-80, 0});
  ExpectCard(2);
  Tap("VipCenterView/BtnRight");
  ExpectCard(3);
  GoBack();

  OpenCentreAt({{"vip", 10}, {"vipmax", 10}});
  EXPECT_FALSE(IsShown("VipCenterView/BtnRight"));
  EXPECT_EQ(Label("VipCenterView/BtnPay"), _txt("商城>"));
  Shot("vip-centre-top");
  Drag("Strip", {-80, 0});
  ExpectCard(10);
  // This drag is three and a half times the 80 used above and still moves a single card, from 10
  // to 9.
  Drag("Strip", {280, 0});
  ExpectCard(9);
}

TEST_F(VipScreens, ThePromptSaysWhatIsMissingInThePlayersCurrency) {
  const auto missing = [](const std::string& amount) {
    return Format(_txt("再充值 [eae558]%s[-] 即可成为 [eae558]VIP%s[-]"), amount, 3);
  };
  // The cases run in order on one player, and a field left out of a record keeps its value. The
  // second and third therefore still stand at level 2 and ask for VIP3. The last raises only the
  // highest level, to 7, and the prompt turns from reaching a level to restoring one.
  const std::pair<Json, std::string> cases[] = {
      {{{"vip", 2}, {"vipmax", 2}, {"payup", 55'000}}, missing(Figures("IDR 55,000"))},
      {{{"currency", "THB"}, {"payup", 1'500}}, missing(Figures("THB 1.5K"))},
      {{{"currency", "USD"}, {"payup", 0.99}}, missing("USD 0.99")},
      {{{"vipmax", 7}}, Format(_txt("充值任意金额即可恢复 [eae558]VIP%s[-]"), 7)}};
  for (const auto& [vip, prompt] : cases) {
    OpenCentreAt(vip);
    EXPECT_TRUE(Sees(prompt)) << prompt;
    GoBack();
  }
}

TEST_F(VipScreens, EachChangeOfLevelIsAnnouncedOnceAndTheQueueGoesOn) {
  // Each step builds on the level and the stored value left by the one before; a null title means
  // that no dialog is due. The first 4 is announced and stored, the second 4 is silent, and 3 is
  // announced because it is lower again. Getting back to the highest level empties the stored
  // value.
  const struct {
    Json record;
    const char* title;
    const char* stored;
    const char* shot = nullptr;
  } steps[] = {{{{"vip", 5}}, nullptr, ""},
               {{{"vip", 4}}, "VIP降级", "4", "vip-downgrade"},
               {{{"vip", 4}}, nullptr, "4"},
               {{{"vip", 3}}, "VIP降级", "3"},
               {{{"vipmax", 9}}, nullptr, "3"},
               {{{"vip", 5}, {"vipmax", 5}}, "VIP恢复", ""},
               {{{"vip", 6}, {"vipmax", 6}}, "VIP升级", "", "vip-upgrade"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.record.Dump());
    bool wentOn = false;
    // Stands for whatever is queued behind the check: it has to wait while the dialog is open, and
    // run at once when there is none.
    AddAction([&] { wentOn = true; });
    Open(VipLevelCheckStep{step.record});
    EXPECT_EQ(Cache().GetValue("LastDowngradeVipLv"), step.stored);
    ASSERT_EQ(IsShown("VipLevelView"), step.title != nullptr);
    if (step.title) {
      EXPECT_FALSE(wentOn);
      EXPECT_EQ(Label("VipLevelView/LbTitle"), _txt(step.title));
      EXPECT_EQ(Widget("VipLevelView/Card").Get("level").Int(), Player().vipMaxLv);
      if (step.shot) Shot(step.shot);
      // A downgrade is left through its pay button, which gives the scene checked after the loop.
      Tap(IsShown("Downgrade") ? "VipLevelView/BtnPay" : "VipLevelView/BtnOk");
      Advance(400ms);
    }
    ASSERT_TRUE(wentOn);
  }
  EXPECT_EQ(opened, PaymentScene::Store_VipDowngrade);
  EXPECT_EQ(Player().vipLv, 6);
}

}  // namespace
}  // namespace meja
