// The activity centre's notice tab: the system notices, whose text may link to a page.
#pragma once

#include "Controller/Dialog/Activity/ActivityTab.h"
#include "View/Dialog/Activity/MailView.h"

namespace meja {

class NoticeTab : public ActivityTab {
 public:
  void Open(ActivityCentre& centre, Node panel) override;
  bool Layout(const Json& answer) override;
  void Show() override {}
  void Hide() override {}
  void Close() override;

 private:
  ActivityCentre* centre_ = nullptr;
  NoticeView view_;
};

}  // namespace meja
