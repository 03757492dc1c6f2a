/*
 * Builds the lobby's top bar and keeps it in step with the player, the switches and the red dots.
 * New creates the view, parks it at its rest, wires the buttons and subscribes to three events,
 * each of which redraws only its own part. Show draws the player and the button row before it
 * slides the bar in, so the bar arrives filled.
 */
#include "Controller/Lobby/PlayerCtrl.h"

#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Social.h"
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Entry.h"
#include "Controller/Lobby/AppExitCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/VipCtrl.h"
#include "Host/Scene/Markup.h"
#include "Host/Sdk/App.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/VipConfig.h"

namespace meja {
namespace {

constexpr Vec2 kRest{0, 200};
constexpr int kLargestDotCount = 9;

// The state is worked out at the tap, from the player as it is then. Only a negative giftnobleDays
// gives Purchase; 0 already counts as Repurchase.
void OpenNobleGift() {
  const auto state =
      Player().giftnobleDays >= 0 ? NobleGiftState::Repurchase : NobleGiftState::Purchase;
  Navigate().Open(NobleGiftScreen{state, PaymentScene::Giftnoble_Lobby});
}

}  // namespace

void PlayerCtrl::New() {
  // When Open() returns false, nothing is created and no listener is added.
  if (!Open()) return;
  view_ = viewMgr().Create<PlayerView>(Layer::Lobby);
  slide_.Attach(view_.root, kRest);
  AddEntries();
  Bus().Listen(life(), EventMessage::Update_Player, [this] { ShowPlayer(); });
  Bus().Listen(life(), EventMessage::Update_Reddot, [this] { SetReddotTips(); });
  Bus().Listen(life(), EventMessage::Update_Switch, [this] { SetMenuBtnView(); });
}

void PlayerCtrl::AddEntries() {
  AddEntry(life(), view_.btnPhoto, PersonScreen{});
  AddEntry(life(), view_.btnGold, StoreScreen{PaymentScene::Store_LobbyPlus});
  AddEntry(life(), view_.btnChest, MysteriousChestScreen{PaymentScene::Magicbox_Lobby});
  AddEntry(life(), view_.btnVideo, VideoAdScreen{});
  AddEntry(life(), view_.btnWheel, LuckwheelScreen{});
  AddEntry(life(), view_.btnMonopoly, MonopolyScreen{});
  AddEntry(life(), view_.btnScratch, ScrapingScreen{});
  AddEntry(life(), view_.btnQuiz, QuizScreen{});
  AddEntry(life(), view_.btnFirstPay, FirstPayScreen{PaymentScene::Firstpay_Btn});
  AddEntry(life(), view_.btnPesta, PestaLotteryScreen{PaymentScene::Pesta_Lobby});
  AddEntry(life(), view_.btnIndiana, IndianaScreen{});
  // Wired apart from the others, because AddEntry takes a finished screen and this one depends on
  // the player at the moment of the tap.
  view_.btnNoble.SetButton(Navigate().Has<NobleGiftScreen>());
  AddClick(view_.btnNoble, OpenNobleGift);
}

void PlayerCtrl::Show() {
  ShowPlayer();
  SetMenuBtnView();
  slide_.In();
}

void PlayerCtrl::ShowPlayer() {
  const GamePlayer& player = Player();
  // The name is free text, so its markup is escaped; otherwise the label would act on it.
  view_.lbName.SetLabel(EscapeMarkup(player.name));
  view_.lbName.SetColor(VipConfig::NameColor(player.vipLv, Color{}));
  view_.lbLevel.SetLabel(Format("Lv%s", player.level));
  view_.lbMoney.SetLabel(numberFormat(player.money));
  view_.photo.SetUserPhoto(player.sex, player.avatar);
  view_.photoBg.SetActive(player.vipLv <= 0);
  VipCtrl::SetVipFrame(view_.photo, player.vipLv);
}

void PlayerCtrl::SetMenuBtnView() {
  const std::pair<Node, std::string_view> row[] = {
      {view_.btnVideo, "videoreward"}, {view_.btnWheel, "luckywheel"},
      {view_.btnMonopoly, "monopoly"}, {view_.btnScratch, "scratch"},
      {view_.btnQuiz, "sportguess"},   {view_.btnFirstPay, "firstpay"},
      {view_.btnPesta, "paypoker"}};
  const FlagTable& switches = Config().switches;
  // The row continues the line from the chest to the noble button, with their distance as its
  // step. With the chest at x 100 and the noble button at 180, the step is 80, so the first button
  // that is on lands at 260 and the next at 340. A button that is off takes no slot and leaves no
  // gap.
  Vec2 slot = view_.btnNoble.LocalPosition();
  const Vec2 step = slot - view_.btnChest.LocalPosition();
  for (const auto& [button, key] : row) {
    button.SetActive(switches.IsOn(key));
    if (!switches.IsOn(key)) continue;
    slot = slot + step;
    button.SetLocalPosition(slot);
  }
  // Stands outside the row, so it keeps its own place and moves no other button.
  view_.btnIndiana.SetActive(switches.IsOn("onetreasure"));
}

void PlayerCtrl::SetReddotTips() {
  const FlagTable& tips = Config().reddottips;
  const int videos = tips.Get("videoreward");
  const std::pair<Node, bool> dots[] = {
      {view_.btnVideo, videos > 0},
      {view_.btnWheel, tips.IsOn("luckywheel")},
      {view_.btnMonopoly, tips.IsOn("monopoly")},
      {view_.btnScratch, tips.IsAnyOn({"scratch", "scratchPresent"})},
      {view_.btnQuiz, tips.IsAnyInGroupOn("sportguess")},
      {view_.btnIndiana, tips.IsOn("onetreasure")}};
  for (const auto& [button, isOn] : dots) button.Child("RedDot").SetActive(isOn);
  // Counts from 1 to 9 show as a number; from 10 on the dot stays without one. The label "0" is
  // never seen, as its dot is hidden above.
  view_.btnVideo.Child("RedDot").SetLabel(videos > kLargestDotCount ? "" : std::to_string(videos));
}

bool PlayerCtrl::OnEscape() {
  if (Player().IsSignedIn() && !Config().reddottips.All().empty()) {
    Module<AppExitCtrl>().New();
  } else {
    // The way out before sign-in, or while no red dot data is there. The game quits only when the
    // player confirms.
    Boxes().CreateConfirm(_txt("离开游戏"), _txt("你确定要离开游戏吗？"),
                          {life(), [] { Module<App>().Quit(); }});
  }
  return false;
}

}  // namespace meja
