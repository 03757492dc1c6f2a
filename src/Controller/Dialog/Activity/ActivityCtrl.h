// The activity centre: the server's current events, each a key in the column with its picture or
// its action, and the notice and mail tabs below them. The menu opens it at any time, the login
// chain at most once a day.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Controller/Dialog.h"
#include "Controller/Dialog/Activity/ActivityTab.h"
#include "View/Dialog/Activity/ActivityView.h"

namespace meja {

struct ActivityAction;

// One element of the "Base.activity" answer's list.
struct ActivityEntry {
  std::string actkey;  // Its red dot, under the tips' `activity`.
  std::string title;
  int tag = 2;  // 0 no mark, 1 new, anything else hot.
  std::string action;
  std::string thumbnail;
  std::string url;  // An action's name, or a web address.
  bool popup = false;

  static ActivityEntry Read(const Json& entry);
};

class ActivityCtrl : public Dialog<ActivityView>, public ActivityCentre {
 public:
  // The tabs. Activity entry i, from 1, is tab i + 2.
  enum Tab { Notice = 1, Message = 2, Activity = 3 };

  // The login chain's step: opens the centre once a day while one of its switches is on, and
  // otherwise passes on at once.
  void Show();

  // The notice and mail tabs register themselves at start. A tab that nobody registered counts as
  // one without rows, and its list is not asked for.
  void SetTab(Tab tab, ActivityTab& controller);

  std::optional<int> currentTab() const { return current_; }

  // The partner-app panel, inside the centre; nothing once the centre's view is gone.
  void OpenMutualApp();
  void CloseMutualApp();

  // ActivityCentre.
  Scope& opening() override { return BaseCtrl::opening(); }
  void AddTabClick(Node button, std::function<void()> handler) override;
  Node deleteButton() const override { return view_.btnDelete; }
  void CloseCentre() override { Dismiss(); }

 private:
  void OnCreate() override;
  void OnClose() override;
  void OnPause(bool paused) override;

  ActivityTab* TabOf(int tab) const;
  void AskForNotices();
  void AskForMail();
  void AskForActivities();
  void OnNotices(const Json& answer);
  void OnMail(const Json& answer);
  void OnActivities(const Json& answer);
  void AddEntryKeys();
  void PlaceSystemTabs();
  int StartingTab() const;

  // `isTap`: the player tapped the key, and the current one's tap does nothing.
  void SelectEntry(int tab, bool isTap);
  void SelectSystemTab(int tab, bool isTap);
  void MarkSelected() const;
  void HideTabPanels() const;
  const ActivityEntry* EntryOf(int tab) const;
  void RunUrl();
  // Runs a name of the action table; a web page passes its whole record.
  void RunAction(std::string_view name, const Json& args = {});
  void OnWebMessage(const Json& message);
  void DrawDots() const;

  ActivityTab* notices_ = nullptr;
  ActivityTab* mail_ = nullptr;

  // The state of one opening.
  std::optional<int> current_;
  std::vector<ActivityEntry> entries_;
  std::vector<Node> keys_;
  bool hasNotices_ = false;
  bool hasMail_ = false;
  bool hasActivities_ = false;
};

}  // namespace meja
