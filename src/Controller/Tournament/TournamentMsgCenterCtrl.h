// The tournament mail, and the player's past matches with details that unfold.
#pragma once

#include <optional>

#include "Controller/Dialog.h"
#include "Controller/Pager.h"
#include "View/Tournament/TournamentMsgCenterView.h"

namespace meja {

class TournamentMsgCenterCtrl : public Dialog<TournamentMsgCenterView> {
 private:
  // Numbered from 1, while AddTabs counts from 0, so OnCreate adds MatchMail to the index.
  enum Tab { MatchMail = 1, MatchMessage = 2 };

  struct Mail {
    static Mail From(const Json& mail);

    std::string date;
    std::string time;
    std::string text;
  };

  struct Details {
    std::string reward;
    std::string open;
    int64_t finalChips = 0;
    std::string rebuy;  // Empty for a match without rebuys.
  };

  struct Attended {
    static Attended From(const Json& match);

    // Kept as the server sent it, and handed back unread to ask for the details.
    Json id;
    std::string attend;
    std::string name;
    int64_t price = 0;
    std::string rank;

    // Empty until the first successful answer, then kept until the dialog closes. Must be present
    // whenever isUnfolded is true.
    std::optional<Details> details = {};
    bool isAsking = false;
    bool isUnfolded = false;
    TouchDelay clickLock = {};
  };

  void OnCreate() override;
  void OnClose() override;

  void SetTabsView(Tab tab);
  void SetMatchMailView(const Json& answer);
  void SetMatchMessageView(const Json& answer);
  void ShowAttended();
  void SetMessageItemView(const AttendedRowView& row, int index);
  void OnClickMessageDetails(int index);
  void SetMatchSingleView(Attended& match, const Json& answer);

  // Raised on each creation and given to both pagers, so an opening's requests carry their own
  // number.
  int reqNum_ = 0;
  // Comes from the last mail answer and goes out with the next mail request.
  Json mailSystemSn_;
  std::vector<Mail> mails_;
  std::vector<Attended> attended_;
  Pager mailPager_{opening()};
  Pager attendedPager_{opening()};
};

}  // namespace meja
