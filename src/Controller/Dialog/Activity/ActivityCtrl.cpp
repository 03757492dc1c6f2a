/*
 * Fills the centre from a chain of three answers: notices, mail, then activities; the last one
 * builds the key column and settles the starting tab. The tabs share current_, where 1 and 2 are
 * the system tabs and 3 upward stand for entries_, with keys_ parallel to it. Selecting a tab
 * hides what the others showed and then shows a picture, runs an action or shows a tab controller.
 * Actions named by entries and by web pages meet in RunAction, which also decides when the centre
 * closes.
 */
#include "Controller/Dialog/Activity/ActivityCtrl.h"

#include "Common/ActionQueue.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/PlayerCache.h"
#include "Controller/Dialog/Activity/ActivityActions.h"
#include "Controller/Dialog/Activity/AppGuideCtrl.h"
#include "Host/Sdk/WebView.h"
#include "Http/Data/GameConfig.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr auto kDayActivity = "DayActivity";
constexpr const char* kSwitches[] = {"open_activity", "open_syslog", "open_notice"};

std::string_view MarkOf(int tag) {
  switch (tag) {
    case 0:
      return "";
    case 1:
      return "mask_new";
    default:
      return "mask_hot";
  }
}

}  // namespace

ActivityEntry ActivityEntry::Read(const Json& entry) {
  // A tag without a value reads as 2, the hot mark; an entry goes unmarked by sending 0.
  const Json& tag = entry["tag"];
  return {.actkey = entry["actkey"].Text(),
          .title = entry["title"].Text(),
          .tag = tag.HasValue() ? tag.Int(2) : 2,
          .action = entry["action"].Text(),
          .thumbnail = entry["thumbnail"].Text(),
          .url = entry["url"].Text(),
          .popup = entry["popup"].Int() == 1};
}

void ActivityCtrl::Show() {
  const std::string today = Today();
  const bool isOn =
      std::ranges::any_of(kSwitches, [](const char* key) { return Config().switches.IsOn(key); });
  // With every switch off the date is not stored, so a switch turned on later the same day still
  // brings the centre up at the next call.
  if (Cache().GetValue(kDayActivity) == today || !isOn) return DoAction();
  Cache().SetValue(kDayActivity, today);
  // Already open from the menu: the chain goes on when it closes.
  New();
}

void ActivityCtrl::SetTab(Tab tab, ActivityTab& controller) {
  (tab == Notice ? notices_ : mail_) = &controller;
}

ActivityTab* ActivityCtrl::TabOf(int tab) const {
  if (tab == Notice) return notices_;
  if (tab == Message) return mail_;
  return nullptr;
}

void ActivityCtrl::AddTabClick(Node button, std::function<void()> handler) {
  AddClick(button, std::move(handler));
}

void ActivityCtrl::OnCreate() {
  current_.reset();
  entries_.clear();
  keys_.clear();
  // OnClose leaves these flags alone, so an earlier opening's values are dropped here; StartingTab
  // and PlaceSystemTabs rely on that.
  hasNotices_ = hasMail_ = hasActivities_ = false;

  AddClick(view_.adImage, [this] { RunUrl(); });
  Bus().Listen(opening(), EventMessage::Web_Message,
               [this](const Json& message) { OnWebMessage(message); });
  // A table's scene is ready: the centre gives way to it.
  Bus().Listen(opening(), EventMessage::Login_Game, [this] { Dismiss(); });
  // The tabs are opened before any list is asked for, because Layout puts its rows into the panel
  // handed over here.
  if (notices_) notices_->Open(*this, view_.notice);
  if (mail_) mail_->Open(*this, view_.message);
  view_.loading.SetActive(true);
  AskForNotices();
}

// Each list is asked for from the answer before it, so the loading stops at the first that fails.
void ActivityCtrl::AskForNotices() {
  // An unregistered tab is stepped over, which is also why OnNotices may use notices_ without a
  // test.
  if (!notices_) return AskForMail();
  Http().GetNoticeList(opening(), [this](const Json& answer) { OnNotices(answer); });
}

void ActivityCtrl::AskForMail() {
  if (!mail_) return AskForActivities();
  Http().GetMessage(opening(), [this](const Json& answer) { OnMail(answer); });
}

void ActivityCtrl::AskForActivities() {
  Http().GetActivityList(opening(), [this](const Json& answer) { OnActivities(answer); });
}

void ActivityCtrl::OnNotices(const Json& answer) {
  if (!IsOk(answer)) return;
  AskForMail();
  hasNotices_ = notices_->Layout(answer);
  // A later list that has rows overwrites this, so activities win over mail and mail over notices,
  // until StartingTab has its say.
  if (hasNotices_) current_ = Notice;
}

void ActivityCtrl::OnMail(const Json& answer) {
  if (!IsOk(answer)) return;
  AskForActivities();
  hasMail_ = mail_->Layout(answer);
  if (hasMail_) current_ = Message;
}

void ActivityCtrl::OnActivities(const Json& answer) {
  if (!IsOk(answer)) return;
  view_.loading.SetActive(false);
  for (const Json& entry : answer["list"].Items()) entries_.push_back(ActivityEntry::Read(entry));
  if (entries_.empty()) {
    view_.adImage.SetActive(false);
    return PlaceSystemTabs();
  }
  hasActivities_ = true;
  current_ = Activity;
  AddEntryKeys();
  // current_ already equals Activity, so a selection made as a tap would return at once. Passing
  // false also holds back the entry's popup.
  SelectEntry(Activity, /*isTap=*/false);
  PlaceSystemTabs();
  Bus().Listen(opening(), EventMessage::Update_Reddot, [this] { DrawDots(); });
  DrawDots();
}

void ActivityCtrl::AddEntryKeys() {
  keys_ = view_.listMenu.MakeRows(entries_.size());
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    const ActivityEntry& entry = entries_[index];
    const Node key = keys_[index];
    key.SetLabel(entry.title);
    key.Set("mark", Json(MarkOf(entry.tag)));
    key.SetButton(IsActionServed(entry.action));
    // Entry 0 becomes tab 3 and entry 4 tab 7. The click keeps the number, not the entry, and
    // EntryOf checks its range again at the tap.
    const int tab = Activity + static_cast<int>(index);
    AddClick(key, [this, tab] { SelectEntry(tab, /*isTap=*/true); });
  }
}

// A lit tip decides first, notice before mail, even when activities are there. Notices and mail
// without activities start at Notice, although mail came last. With no tip and no rows the result
// is 0, which names no tab.
int ActivityCtrl::StartingTab() const {
  const FlagTable& tips = Config().reddottips;
  if (tips.IsOn("notice")) return Notice;
  if (tips.IsOn("msgSystem")) return Message;
  if (!hasActivities_ && hasMail_ && hasNotices_) return Notice;
  return current_.value_or(0);
}

void ActivityCtrl::PlaceSystemTabs() {
  const int start = StartingTab();
  for (const int tab : {Notice, Message}) {
    AddClick(view_.SystemTab(tab), [this, tab] { SelectSystemTab(tab, /*isTap=*/true); });
  }
  // An activity needs no selection here, since OnActivities has made it before calling this.
  if (start == Notice || start == Message) SelectSystemTab(start, /*isTap=*/false);
  view_.SystemTab(Notice).SetActive(hasNotices_);
  view_.SystemTab(Message).SetActive(hasMail_);
  // Read after the selection, which may have set current_. It is empty only when no list had rows
  // and no tip was lit.
  view_.comeSoon.SetActive(!current_);
  view_.listBack.SetActive(current_.has_value());
}

const ActivityEntry* ActivityCtrl::EntryOf(int tab) const {
  // Tabs 1 and 2 give -2 and -1 and so null, which is how RunUrl does nothing on a system tab. The
  // pointer given out leads into entries_ and lasts only until that vector changes.
  const int index = tab - Activity;
  if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[index];
}

void ActivityCtrl::SelectEntry(int tab, bool isTap) {
  if (isTap && current_ == tab) return;
  const ActivityEntry* entry = EntryOf(tab);
  if (!entry) return;
  current_ = tab;
  MarkSelected();
  view_.adImage.SetActive(false);
  // Comes before the entry's action, because that action may be OpenMutualApp, whose panel has to
  // stay up.
  CloseMutualApp();
  if (entry->action.empty()) {
    view_.adImage.SetActive(true);
    // A tap on the picture runs url, so the button is off when url names an action whose screen
    // this client lacks. A web address leaves it on.
    view_.adImage.SetButton(IsActionServed(entry->url));
    view_.picture.LoadPicture(entry->thumbnail);
  } else {
    RunAction(entry->action);
  }
  HideTabPanels();
  if (isTap && entry->popup) RunUrl();
}

void ActivityCtrl::SelectSystemTab(int tab, bool isTap) {
  if (isTap && current_ == tab) return;
  current_ = tab;
  MarkSelected();
  view_.adImage.SetActive(false);
  CloseMutualApp();

  FlagTable& tips = Config().reddottips;
  // Publishes only when a lit tip goes out, so returning to a tab with a dark tip redraws no dots.
  const auto putOut = [&tips](std::string_view key) {
    if (!tips.IsOn(key)) return;
    tips.Set(key, 0);
    Bus().Publish(EventMessage::Update_Reddot, false);
  };
  ActivityTab* const shown = TabOf(tab);
  if (tab == Notice) putOut("notice");
  if (tab == Message && (!shown || shown->MayClearTip())) putOut("msgSystem");

  // Also calls Hide on the tab about to be shown, so its panel and its Show must come after this.
  HideTabPanels();
  (tab == Notice ? view_.notice : view_.message).SetActive(true);
  if (shown) shown->Show();
}

void ActivityCtrl::MarkSelected() const {
  for (std::size_t index = 0; index < keys_.size(); ++index) {
    keys_[index].Set("selected", Json(current_ == Activity + static_cast<int>(index)));
  }
  for (const int tab : {Notice, Message}) {
    view_.SystemTab(tab).Set("selected", Json(current_ == tab));
  }
}

void ActivityCtrl::HideTabPanels() const {
  view_.notice.SetActive(false);
  view_.message.SetActive(false);
  if (notices_) notices_->Hide();
  if (mail_) mail_->Hide();
}

void ActivityCtrl::RunUrl() {
  if (entries_.empty() || !current_) return;
  const ActivityEntry* entry = EntryOf(*current_);
  if (!entry || entry->url.empty()) return;
  if (IsActivityAction(entry->url)) return RunAction(entry->url);
  // The callback and its request hang on life(), not on opening(), which is cleared when the
  // centre closes.
  Module<WebView>().OpenWebView(entry->url, {life(), [this] { Http().GetGameInfo(life()); }});
}

void ActivityCtrl::RunAction(std::string_view name, const Json& args) {
  if (name == kOpenMutualApp) return OpenMutualApp();
  if (name == kCloseMutualApp) return CloseMutualApp();
  const ActivityAction* action = FindActivityAction(name);
  if (!action) return;
  using enum ActivityAction::Close;
  if (action->close == Before) {
    // Asked before Dismiss, because the runner's answer would come too late to keep the centre
    // open. The callback copies args, which may be a temporary.
    if (!action->isServed()) return;
    return Dismiss([action, args] { action->run(args); });
  }
  if (action->run(args) && action->close == After) Dismiss();
}

void ActivityCtrl::OnWebMessage(const Json& message) {
  const std::string func = message["func"].Text();
  // The whole message becomes the arguments: OpenBrowser finds its url and OpenGamePlace its game
  // beside func.
  if (IsActivityAction(func)) RunAction(func, message);
}

void ActivityCtrl::OpenMutualApp() {
  if (view_.root) Module<AppGuideCtrl>().Show(view_.mutualApp);
}

void ActivityCtrl::CloseMutualApp() {
  if (view_.root) Module<AppGuideCtrl>().Hide();
}

void ActivityCtrl::DrawDots() const {
  const FlagTable& tips = Config().reddottips;
  view_.SystemTab(Notice).Child("RedDot").SetActive(tips.IsOn("notice"));
  view_.SystemTab(Message).Child("RedDot").SetActive(tips.IsOn("msgSystem"));
  const Json& dots = tips.Group("activity");
  for (std::size_t index = 0; index < keys_.size(); ++index) {
    // The dot is found by the actkey of the entry at the same index, so keys_ and entries_ must be
    // filled and cleared together.
    keys_[index].Child("RedDot").SetActive(dots[entries_[index].actkey].Int() == 1);
  }
}

void ActivityCtrl::OnPause(bool paused) {
  // The player may be coming back from the partner app, where the day's task may have been done;
  // Update reloads only a panel that is showing.
  if (!paused && view_.root) Module<AppGuideCtrl>().Update();
}

void ActivityCtrl::OnClose() {
  if (notices_) notices_->Close();
  if (mail_) mail_->Close();
  // The panel was built inside the centre's view, so its handles are dropped with it and the next
  // Show builds a new one.
  Module<AppGuideCtrl>().Forget();
  current_.reset();
  entries_.clear();
  keys_.clear();
}

}  // namespace meja
