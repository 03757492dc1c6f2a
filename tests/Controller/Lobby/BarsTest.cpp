// The top bar, the exit prompts and the bottom menu.
#include "Common/Destinations/Social.h"
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "LobbyTest.h"

namespace meja {
namespace {

class LobbyBars : public LobbyTest {
 protected:
  // The seasoned player, past a newcomer's rewards, which would greet a new one at each login.
  LobbyBars() { server.MakeSeasoned(); }

  // The tips are merged into those set before, so an empty argument changes nothing and only
  // publishes them again, with or without the animation.
  void SetTips(const Json& tips, bool animate = false) {
    Config().reddottips.Merge(tips);
    Bus().Publish(EventMessage::Update_Reddot, animate);
    Advance(60ms);
  }
  // Looks at one moment: an icon at rest has no rotation, so the check has to fall inside the
  // shake.
  bool IsShaking(const std::string& entry) { return Widget(entry + "/Icon").Rotation() != 0; }
  // Counts from 1, as the chest's.
  double SlotOf(std::string_view button) {
    // One slot is as wide as the way from BtnChest to BtnNoble, so both must be in place, side by
    // side, in slots 1 and 2. A button eight such widths right of the chest is in slot 9.
    const double first = Widget("BtnChest").Position().x;
    return 1 + (Widget(button).Position().x - first) / (Widget("BtnNoble").Position().x - first);
  }
  void PressBack() {
    Back();
    Advance(500ms);
  }
};

TEST_F(LobbyBars, ShowThePlayerAndLeadToTheStore) {
  std::vector<StoreScreen> stores;
  std::vector<NobleGiftScreen> gifts;
  Record(stores);
  Record(gifts);
  server.account().name = "[b]Sari";
  EnterProduct();
  Player().money = 12'480'000;
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(Label("PlayerView/LbName"), "[b]Sari");
  EXPECT_EQ(Label("PlayerView/LbMoney"), Figures("12,480,000"));
  Navigate().Open(ShowStoreBonusStep{50});
  EXPECT_EQ(Label("LbPercent"), "50%");

  Tap("BtnGold");
  Tap("BtnStore");
  EXPECT_EQ(stores.at(0).scene, PaymentScene::Store_LobbyPlus);
  EXPECT_EQ(stores.at(1).scene, PaymentScene::Store_Lobbybasket);
  Tap("BtnNoble");
  Player().giftnobleDays = 0;
  Tap("BtnNoble");
  EXPECT_EQ(gifts.at(0).giftState, NobleGiftState::Purchase);
  EXPECT_EQ(gifts.at(1).giftState, NobleGiftState::Repurchase);
}

TEST_F(LobbyBars, TakeNoTapsOnTheirWayOutAtALogout) {
  std::vector<StoreScreen> stores;
  Record(stores);
  EnterProduct();
  Navigate().Open(LogoutStep{});
  // Early enough to catch the bars still on their way out, when a tap must not count.
  Advance(200ms);
  EXPECT_FALSE(TryTap(Widget("BtnStore")));
  EXPECT_FALSE(TryTap(Widget("Game_18")));
  EXPECT_TRUE(stores.empty());
  Advance(1s);
  LogInAsGuest();
  Advance(1s);
  EXPECT_TRUE(TryTap(Widget("Game_18"))) << "the lobby takes taps again once it is back";
  Tap("BtnStore");
  EXPECT_EQ(stores.size(), 1u);
}

TEST_F(LobbyBars, FeatureButtonsFollowTheSwitchesAndCloseTheirGaps) {
  Json all;
  for (const char* key : {"videoreward", "luckywheel", "monopoly", "scratch", "sportguess",
                          "firstpay", "paypoker", "onetreasure"}) {
    all.Set(key, 1);
  }
  SetSwitches(all);
  EnterProduct();
  // One entry above zero is enough for the quiz: 7 has 0, 8 has 1, and the dot shows.
  SetTips({{"videoreward", 3}, {"scratchPresent", 1}, {"sportguess", {{"7", 0}, {"8", 1}}}});
  EXPECT_EQ(SlotOf("BtnPesta"), 9);
  EXPECT_EQ(Widget("BtnVideo/RedDot").Label(), "3");
  EXPECT_TRUE(IsShown("BtnScratch/RedDot") && IsShown("BtnQuiz/RedDot"));
  EXPECT_FALSE(IsShown("BtnWheel/RedDot"));
  Shot("lobby-all-features");
  // A count of 3 is written in the dot, while 12 leaves it blank.
  SetTips({{"videoreward", 12}});
  EXPECT_EQ(Widget("BtnVideo/RedDot").Label(), "");

  // None of these values keeps a feature on: 0, 2 and the text "1" all hide the button, unlike the
  // number 1. Behind the chest and the noble gift, the video is then in slot 3 and the quiz in
  // slot 4.
  Config().switches.Merge({{"luckywheel", 0}, {"monopoly", 2}, {"scratch", "1"}});
  Bus().Publish(EventMessage::Update_Switch);
  EXPECT_FALSE(IsShown("BtnWheel") || IsShown("BtnMonopoly") || IsShown("BtnScratch"));
  EXPECT_EQ(SlotOf("BtnVideo"), 3);
  EXPECT_EQ(SlotOf("BtnQuiz"), 4);
}

TEST_F(LobbyBars, TheBackKeyAsksBeforeLeaving) {
  server.Answer("Base.todayPlayInfo", {{"today_play", 13}, {"need_nums", 20}});
  // The difference of the two answers: 20 - 13 = 7 rounds still to play.
  const std::string reminder = Format(_txt("今日再玩%s局，明日即可领取玩牌礼包"), 7);
  EnterProduct();
  PressBack();
  EXPECT_TRUE(Sees(reminder));
  Shot("lobby-exit");
  PressBack();
  EXPECT_FALSE(IsShown("AppExitView"));

  // The answer comes after 400 ms, within the 500 ms of PressBack, and still too late: the prompt
  // is up without the reminder.
  server.Delay("Base.todayPlayInfo", 400ms);
  PressBack();
  EXPECT_FALSE(Sees(reminder));
  EXPECT_EQ(platform().app.quits, 0);
  Tap("BtnLeave");
  EXPECT_EQ(platform().app.quits, 1);
}

TEST_F(LobbyBars, GoAtLogoutWhenTheBackKeyAsksPlainly) {
  EnterProduct();
  Navigate().Open(LogoutStep{});
  Advance(2s);
  for (const char* view : {"PlayerView", "MenuView", "LobbyView", "RankView"}) {
    EXPECT_FALSE(IsShown(view)) << view;
  }
  PressBack();
  EXPECT_TRUE(Sees(_txt("你确定要离开游戏吗？")));
  Tap("ConfirmBox/BtnSubmit");
  Advance(500ms);
  EXPECT_EQ(platform().app.quits, 1);
}

TEST_F(LobbyBars, TheMorePanelOpensAndClosesAndLeadsToTheHorn) {
  EnterProduct();
  // Taps, waits and tells whether the panel is open afterwards, so each line below reads as a step
  // and its outcome.
  const auto tap = [this](std::string_view button) {
    Tap(button);
    Advance(500ms);
    return IsShown("MorePanel");
  };
  EXPECT_TRUE(tap("BtnMore"));
  SetTips({{"feedback", 1}});
  EXPECT_TRUE(IsShown("BtnMore/RedDot") && IsShown("BtnFeedback/RedDot"));
  Shot("lobby-more-panel");
  EXPECT_TRUE(tap("BtnFans"));
  EXPECT_EQ(platform().social.openedPages, std::vector{Config().fansUrl});
  EXPECT_FALSE(tap("BtnMore"));
  EXPECT_TRUE(tap("BtnMore"));
  EXPECT_FALSE(tap("CloseArea"));
  EXPECT_TRUE(tap("BtnMore"));
  EXPECT_FALSE(tap("MorePanel/BtnHorn"));
  EXPECT_TRUE(IsShown("BroadcastView"));
}

TEST_F(LobbyBars, OnlyPushedNewsShakesAnIcon) {
  EnterProduct();
  SetTips({{"task", 1}, {"activity", {{"12", 1}}}});
  EXPECT_TRUE(IsShown("BtnFreeGold/RedDot") && IsShown("BtnActivity/RedDot"));
  EXPECT_FALSE(IsShaking("BtnFreeGold"));
  // Publishes the same tips again with the animation. The icon of the task shakes, while the
  // activity keeps still despite its dot.
  SetTips({}, true);
  EXPECT_TRUE(IsShaking("BtnFreeGold"));
  EXPECT_FALSE(IsShaking("BtnActivity") || IsShaking("BtnFriends"));
  Advance(1s);
  EXPECT_FALSE(IsShaking("BtnFreeGold"));
}

TEST_F(LobbyBars, AWaitingMessageMarksFriendsOnceUnlessTheyAreOpen) {
  bool isOpen = true;
  // Stands in for the friends dialog: fetched tells the lobby that the messages were taken.
  Navigate().Register<FetchChatMessagesStep>([&](const auto& step) { step.fetched = isOpen; });
  EnterProduct();
  const auto push = [this](int type) {
    Advance(1s);
    OfflineMsgTips tips;
    tips.set_msg_type(type);
    server.Push(GameServerCmd::Offline_MsgPush, tips);
    Advance(80ms);
  };
  push(1);
  isOpen = false;
  push(2);
  // Covers both pushes: one of type 1 taken by the open dialog, and one of type 2, which doesn't
  // mark friends.
  EXPECT_FALSE(IsShown("BtnFriends/RedDot"));
  push(1);
  EXPECT_TRUE(IsShown("BtnFriends/RedDot") && IsShaking("BtnFriends"));
  // The dot is there already, so a further message gives no new shake.
  push(1);
  EXPECT_FALSE(IsShaking("BtnFriends"));
}

}  // namespace
}  // namespace meja
