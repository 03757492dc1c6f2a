// The activity centre's notice and mail tabs in the lobby, against the stand-in's mail.
#pragma once

#include <string>

#include "ActivityTest.h"
#include "Controller/Dialog/Activity/MailTab.h"
#include "Controller/Dialog/Activity/NoticeTab.h"
#include "Support/Window.h"
#include "standin/Mail.h"

namespace meja {

class MailTest : public ActivityTest {
 protected:
  // The seasoned player, for his mail from before.
  MailTest() { server.MakeSeasoned(); }

  static constexpr auto kClaim = "Base.getMoneyReward";
  static constexpr double kPitch = 89;  // From one collapsed mail to the next.

  void SetUp() override {
    ActivityTest::SetUp();
    centre().SetTab(ActivityCtrl::Notice, Module<NoticeTab>());
    centre().SetTab(ActivityCtrl::Message, Module<MailTab>());
    server.Restore("Base.notice");
    server.Restore("Message.syslog");
    // As the login brought them for the stand-in's first mail: notices and mail not yet read,
    // and rewards to claim.
    Tips({{"notice", 1}, {"msgSystem", 1}, {"msgMoney", 1}});
  }

  standin::Mail& mail() { return server.State<standin::Mail>(); }
  std::vector<standin::Mail::Letter>& letters() { return mail().Of(server.account()).letters; }

  void OpenMail() {
    OpenCentre();
    Tap(SystemKey(ActivityCtrl::Message));
    Advance(500ms);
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
  int64_t Claimed() {
    int64_t gold = 0;
    for (const auto& entry : server.account().gold.entries()) {
      if (entry.reason == "message") gold += entry.amount;
    }
    return gold;
  }
};

}  // namespace meja
