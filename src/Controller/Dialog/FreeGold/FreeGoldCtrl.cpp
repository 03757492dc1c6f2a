/*
 * Binds each tab id to a panel, a tab controller and a red-dot test, and leaves the switching to
 * the tab shell. The controllers are shared modules found through TabOf, and they receive this
 * centre when their tab is shown. Red dots are read from the live configuration at each drawing,
 * so an update event only has to ask for a redraw. Closing resets every tab, whether or not it was
 * visited.
 */
#include "Controller/Dialog/FreeGold/FreeGoldCtrl.h"

#include "Common/EventMessage.h"
#include "Controller/Dialog/FreeGold/LogInRewardCtrl.h"
#include "Controller/Dialog/FreeGold/PlayGiftCtrl.h"
#include "Controller/Dialog/FreeGold/SignInCtrl.h"
#include "Controller/Dialog/FreeGold/TaskCtrl.h"
#include "Controller/Dialog/FreeGold/VideoAdCtrl.h"
#include "Http/Data/GameConfig.h"

namespace meja {

// The order differs from that of the tab ids: the tasks come last and are chosen even without a
// dot of their own.
int FreeGoldCtrl::FirstTab() {
  const FlagTable& tips = Config().reddottips;
  if (tips.IsOn("login")) return Login;
  if (tips.IsOn("welfare")) return LogInReward;
  if (tips.IsOn("playGifts")) return PlayGift;
  if (tips.Get("videoreward") > 0) return Video;
  return Task;
}

FreeGoldTab& FreeGoldCtrl::TabOf(int id) {
  switch (id) {
    case Login:
      return Module<SignInCtrl>();
    case LogInReward:
      return Module<LogInRewardCtrl>();
    case PlayGift:
      return Module<PlayGiftCtrl>();
    case Video:
      return Module<VideoAdTab>();
    // The tasks also answer for an id that is not known.
    default:
      return Module<TaskCtrl>();
  }
}

void FreeGoldCtrl::AddTabClick(Node button, std::function<void()> handler) {
  AddClick(button, std::move(handler));
}

void FreeGoldCtrl::OnCreate() {
  // Panels belong to a view that is kept between openings, so each starts hidden until its tab is
  // selected.
  const auto page = [this](int id, Node panel, std::function<bool()> hasDot) {
    panel.SetActive(false);
    return TabShell::Page{.id = id,
                          .panel = panel,
                          .show = [this, id](Node shown) { TabOf(id).Show(*this, shown); },
                          .putAway = [id] { TabOf(id).Hide(); },
                          .hasDot = std::move(hasDot)};
  };
  const FlagTable& tips = Config().reddottips;
  tabs_.SetPages(view_.tabBar,
                 {page(Login, view_.signIn, [&tips] { return tips.IsOn("login"); }),
                  page(Task, view_.lobbyTask, [&tips] { return tips.IsOn("task"); }),
                  page(LogInReward, view_.logInReward, [&tips] { return tips.IsOn("welfare"); }),
                  page(PlayGift, view_.playGift, [&tips] { return tips.IsOn("playGifts"); }),
                  page(Video, view_.video, [&tips] { return tips.Get("videoreward") > 0; })});
  tabs_.BindKeys([this](Node key, std::function<void()> tapped) { AddClick(key, tapped); });
  // A tab named in the request wins over the red dots.
  tabs_.Select(request_.tabId.value_or(FirstTab()));
  tabs_.DrawDots();
  Bus().Listen(opening(), EventMessage::Update_Reddot, [this] { tabs_.DrawDots(); });
  // A table's scene is ready: the centre gives way to it.
  Bus().Listen(opening(), EventMessage::Login_Game, [this] { Dismiss(); });
}

void FreeGoldCtrl::OnClose() {
  // Tabs that were never shown are closed too, so a tab's Close must cope with having no panel
  // yet.
  for (const int id : {Login, Task, LogInReward, PlayGift, Video}) TabOf(id).Close();
  tabs_.Forget();
}

}  // namespace meja
