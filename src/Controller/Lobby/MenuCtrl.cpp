/*
 * Connects the lobby's menu bar and its extra panel with the screens they open, and keeps their
 * red dots up to date. New creates the view, adds the entries and then listens for dot updates and
 * offline messages. Changes to the panel go through SetMoreOpen, which keeps the flag, the
 * button's sprite and the closing area in agreement. An offline message can set a flag and publish
 * Update_Reddot, which leads back to SetReddotTips.
 */
#include "Controller/Lobby/MenuCtrl.h"

#include "Common/BranchConfig.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Social.h"
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/BroadcastCtrl.h"
#include "Controller/Entry.h"
#include "Controller/GameCtrl.h"
#include "Controller/Lobby/LobbyCtrl.h"
#include "Controller/ShakeIcon.h"
#include "Host/Scene/ViewManager.h"
#include "Host/Sdk/Social.h"
#include "Http/Data/GameConfig.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

constexpr Vec2 kRest{0, -200};

void OnOfflineMessage(const OfflineMsgTips& push) {
  constexpr int kFriendMessage = 1;
  constexpr std::string_view kTip = "friendsMessage";
  bool fetched = false;
  // Whoever handles this step can fetch the messages and set the flag; the red dot is for the case
  // where nobody did.
  Navigate().Open(FetchChatMessagesStep{fetched});
  // A dot that is already on ends it here too, so a series of messages does not shake the icon
  // each time.
  if (fetched || push.msg_type() != kFriendMessage || Config().reddottips.IsOn(kTip)) return;
  Config().reddottips.Set(kTip, 1);
  Bus().Publish(EventMessage::Update_Reddot, true);
}

}  // namespace

void MenuCtrl::New() {
  view_ = viewMgr().Create<MenuView>(Layer::Lobby);
  slide_.Attach(view_.root, kRest);
  AddBarEntries();
  AddPanelEntries();
  Bus().Listen(life_, EventMessage::Update_Reddot,
               [this](bool animate) { SetReddotTips(animate); });
  Net().Listen<OfflineMsgTips>(life_, GameServerCmd::Offline_MsgPush, OnOfflineMessage);
}

void MenuCtrl::AddBarEntries() {
  AddEntry(life_, view_.btnRank, RankScreen{});
  AddEntry(life_, view_.btnFreeGold, FreeGoldScreen{});
  AddEntry(life_, view_.btnStore, StoreScreen{PaymentScene::Store_Lobbybasket});
  AddEntry(life_, view_.btnFriends, FriendsScreen{});
  AddEntry(life_, view_.btnVip, VipCenterScreen{});
  AddEntry(life_, view_.btnBank, BankScreen{});
  AddEntry(life_, view_.btnActivity, ActivityScreen{});
  view_.btnMore.AddClick(life_, [this] { OnMoreClick(); });

  // It stands in for the play-now button. The lobby's tap makes the sound.
  const auto mainGame = BranchConfig::GetMainGame();
  view_.btnQuickGame.SetActive(mainGame && !BranchConfig::HasPlayNow());
  // The optional is tested before it is read, so a product without a main game gets a disabled
  // button, hidden by the line above.
  view_.btnQuickGame.SetButton(mainGame && Games().HasGame(*mainGame));
  // GameLobby is resolved by LobbyCtrl at the tap, which also puts this button under the same tap
  // delay as the game list.
  view_.btnQuickGame.AddClick(life_, [] { Module<LobbyCtrl>().OnGameClick(GameType::GameLobby); });
}

void MenuCtrl::AddPanelEntries() {
  view_.closeArea.AddClick(life_, [this] { SetMoreOpen(false); });
  // The button works only if something is registered to open its screen; feedback and rebate
  // follow the same rule.
  view_.btnSettings.SetButton(Navigate().Has<SettingsScreen>());
  AddPanelEntry(view_.btnSettings, [] { Navigate().Open(SettingsScreen{}); });
  view_.btnFeedback.SetButton(Navigate().Has<FeedbackScreen>());
  AddPanelEntry(view_.btnFeedback, [] { Navigate().Open(FeedbackScreen{}); });
  view_.btnRebate.SetButton(Navigate().Has<SumRechargeScreen>());
  AddPanelEntry(view_.btnRebate, [] { Navigate().Open(SumRechargeScreen{}); });
  AddPanelEntry(view_.btnHorn, [] { Broadcasts().New(); });
  // This one bypasses AddPanelEntry, so the panel stays open.
  AddAudibleClick(life_, view_.btnFans, [] { Module<Social>().OpenFacebook(Config().fansUrl); });
}

void MenuCtrl::AddPanelEntry(Node button, std::function<void()> open) {
  AddAudibleClick(life_, button, [this, open = std::move(open)] {
    // The panel closes before the screen opens, so it is not left open behind it.
    SetMoreOpen(false);
    open();
  });
}

void MenuCtrl::Hide() {
  // The open state is not remembered, so the menu comes back with its panel closed.
  SetMoreOpen(false);
  slide_.Out();
}

void MenuCtrl::ShowStoreIcon(int percent) {
  // A percent of 50 gives "50%", as the doubled sign prints a single one.
  view_.lbPercent.SetLabel(Format("%s%%", percent));
  view_.lbPercent.SetActive(true);
}

void MenuCtrl::OnMoreClick() {
  if (!isMoreOpen_) soundMgr().PlayEffect(SoundName::Touch);
  SetMoreOpen(!isMoreOpen_);
}

void MenuCtrl::SetMoreOpen(bool open) {
  // Leaves early when nothing changes, so Hide can ask for a close whether or not the panel is
  // open.
  if (std::exchange(isMoreOpen_, open) == open) return;
  SetPanelOpen(life_, view_.morePanel, open);
  view_.btnMore.SetSprite(open ? "icon_more_off" : "icon_more_on");
  view_.closeArea.SetActive(open);
}

void MenuCtrl::SetReddotTips(bool animate) {
  const FlagTable& tips = Config().reddottips;
  // News that shakes lights the dot, and moves the icon too if animate is set. Quiet news lights
  // the dot alone.
  const auto mark = [animate](Node entry, bool shakes, bool hasQuietNews = false) {
    entry.Child("RedDot").SetActive(shakes || hasQuietNews);
    if (animate && shakes) ShakeIcon(entry.Child("Icon"));
  };
  mark(view_.btnFeedback, tips.IsOn("feedback"));
  const bool hasRebate = tips.Group("activity")["pay-reback-money"] == Json(1);
  mark(view_.btnRebate, false, hasRebate);
  // The feedback and rebate buttons sit in the panel, so the button that opens it repeats their
  // dots, without a shake.
  mark(view_.btnMore, false, tips.IsOn("feedback") || hasRebate);
  mark(view_.btnFreeGold,
       tips.IsAnyOn({"task", "login", "welfare", "playGifts"}) || tips.Get("videoreward") > 0);
  mark(view_.btnFriends,
       tips.IsAnyOn({"friendsMessage", "friendsRequest", "friendsGift", "fbaccept"}));
  // Notices and system messages may shake the icon, while news in the activity group only lights
  // the dot.
  mark(view_.btnActivity, tips.IsAnyOn({"notice", "msgSystem"}), tips.IsAnyInGroupOn("activity"));
}

}  // namespace meja
