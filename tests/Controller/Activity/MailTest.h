// The activity centre's notice and mail tabs in the lobby, against the stand-in's mail.
#pragma once

#include <string>

#include "Common/Destinations/Rewards.h"
#include "Host/Runtime/Scheduler.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/FakePlatform.h"
#include "Support/StoreTest.h"
#include "Support/Window.h"
#include "standin/Mail.h"

namespace meja {

class MailTest : public StoreTest {
 protected:
  static constexpr auto kClaim = "Base.getMoneyReward";
  static constexpr double kPitch = 89;  // From one collapsed mail to the next.

  void SetUp() override {
    StoreTest::SetUp();
    EnterLobbyWithPrices();
    Advance(1s);
    restingListeners_ = Bus().ListenerCount();
    restingTasks_ = Module<Scheduler>().PendingCount();
  }

  standin::Mail& mail() { return server.State<standin::Mail>(); }
  std::vector<standin::Mail::Letter>& letters() { return mail().Of(server.account()).letters; }

  void OpenCentre() {
    Navigate().Open(ActivityScreen{});
    Advance(1s);
  }
  void OpenMail() {
    OpenCentre();
    Tap("ListMsg/BtnMsg2");
    Advance(500ms);
  }
  void CloseCentre() {
    Tap("ActivityView/BtnClose");
    Advance(1s);
  }
  // Time passes with a picture drawn at every frame, as in a real run, so that the list lays its
  // mails out again and slides them as they grow and go.
  void Play(Duration time) {
    for (auto frames = std::lround(time.count() * 50); frames > 0; --frames) {
      Advance(20ms);
      window::Settle();
    }
  }
  static std::string Row(int row) { return "MessageList/Message" + std::to_string(row); }
  static std::string Notice(int row) { return "NoticeList/Notice" + std::to_string(row); }
  double Top(std::string_view path) {
    const Node widget = Widget(path);
    return widget.Position().y + widget.Size().y / 2;
  }
  double Bottom(std::string_view path) {
    const Node widget = Widget(path);
    return widget.Position().y - widget.Size().y / 2;
  }
  void DismissAlert() {
    Tap("AlertBox/BtnSubmit");
    Advance(500ms);
  }
  // The reward pop-up has come and gone.
  void SeeReward() {
    AdvanceUntil([&] { return IsShown("RewardEffectView"); });
    AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
  }
  void ExpectGoldIsTheLedgers() { EXPECT_EQ(Player().money, server.gold()); }
  int64_t Claimed() {
    int64_t gold = 0;
    for (const auto& entry : server.account().gold.entries()) {
      if (entry.reason == "message") gold += entry.amount;
    }
    return gold;
  }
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
