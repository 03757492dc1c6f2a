// The activity centre in the lobby, against the stand-in's events and partner-app campaign.
#pragma once

#include "Common/Destinations/Rewards.h"
#include "Controller/Dialog/Activity/ActivityCtrl.h"
#include "Host/Runtime/Scheduler.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/FakePlatform.h"
#include "Support/StoreTest.h"
#include "standin/Activity.h"

namespace meja {

// Stands for the notice or mail tab: a row per element of the answer's list.
struct ScriptedTab final : ActivityTab {
  void Open(ActivityCentre&, Node shownPanel) override {
    panel = shownPanel;
    ++opens;
  }
  bool Layout(const Json&) override { return rows > 0; }
  void Show() override { ++shows; }
  void Hide() override { ++hides; }
  bool MayClearTip() const override { return mayClearTip; }
  void Close() override { ++closes; }

  Node panel;
  int rows = 0;  // What the next list brings.
  bool mayClearTip = true;
  int opens = 0;
  int shows = 0;
  int hides = 0;
  int closes = 0;
};

class ActivityTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    EnterLobbyWithPrices();
    Config().reddottips.Clear();
    Advance(1s);
    centre().SetTab(ActivityCtrl::Notice, notices);
    centre().SetTab(ActivityCtrl::Message, mail);
    Lists(0, 0);
    restingListeners_ = Bus().ListenerCount();
    restingTasks_ = Module<Scheduler>().PendingCount();
  }

  ActivityCtrl& centre() { return Module<ActivityCtrl>(); }
  std::optional<int> currentTab() { return centre().currentTab(); }

  // How many notices and mails the tabs find in the server's next lists.
  void Lists(int noticeCount, int mailCount) {
    server.Answer("Base.notice", Json::Object());
    server.Answer("Message.syslog", Json::Object());
    notices.rows = noticeCount;
    mail.rows = mailCount;
  }
  void Tips(Json tips) {
    Config().reddottips.Clear();
    Config().reddottips.Merge(tips);
  }
  // The events that the stand-in lists, in place of its own.
  void ListEvents(std::vector<Json> events) {
    server.State<standin::Activities>().events = Json::List(std::move(events));
  }
  void OpenCentre() {
    Navigate().Open(ActivityScreen{});
    Advance(1s);
  }
  void CloseCentre() {
    Tap("ActivityView/BtnClose");
    Advance(1s);
  }
  // The key of activity entry `index`, from 1.
  static std::string Key(int index) { return "ListMenu/Row_" + std::to_string(index); }
  static std::string SystemKey(int tab) { return "ListMsg/BtnMsg" + std::to_string(tab); }
  bool IsSelected(std::string_view key) { return Widget(key).Get("selected").Bool(); }

  ScriptedTab notices;
  ScriptedTab mail;

  // The centre has closed and left no listener or waiting task behind.
  void ExpectNothingLeft() {
    Advance(1s);
    EXPECT_FALSE(IsShown("ActivityView"));
    EXPECT_EQ(Bus().ListenerCount(), restingListeners_);
    EXPECT_LE(Module<Scheduler>().PendingCount(), restingTasks_)
        << "still waiting: " << Module<Scheduler>().DescribePending();
  }

 private:
  std::size_t restingListeners_ = 0;
  std::size_t restingTasks_ = 0;
};

}  // namespace meja
