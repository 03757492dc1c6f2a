/*
 * Shows two paged lists, mail and attended matches, on tabs that share one loading node and one
 * prompt. Each answer is appended to its vector, and the list is then set again from the whole
 * vector. A tap on an attended match asks for its details the first time and folds or unfolds them
 * afterwards; that state lives in the record, so a redraw keeps it. Closing empties both vectors,
 * since the next opening appends to them again.
 */
#include "Controller/Tournament/TournamentMsgCenterCtrl.h"

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Tournament/Tabs.h"
#include "Controller/Tournament/TournamentRecords.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kClickLockSeconds = 0.5;

}  // namespace

auto TournamentMsgCenterCtrl::Mail::From(const Json& mail) -> Mail {
  return {mail["d"].Text(), mail["t"].Text(), MailText(mail)};
}

auto TournamentMsgCenterCtrl::Attended::From(const Json& match) -> Attended {
  return {.id = match["id"],
          .attend = match["attend"].Text(),
          .name = match["name"].Text(),
          .price = ReadAmount(match["price"], 0),
          .rank = match["rank"].Text()};
}

void TournamentMsgCenterCtrl::OnCreate() {
  AddClick(view_.btnClose, [this] { OnCloseClick(); });

  ++reqNum_;
  // Starts over with each opening. askMails reads the member when it asks, not when it is made, so
  // a later page sends the value from the latest answer.
  mailSystemSn_ = 0;
  const auto askMails = [this](const PageAsk& ask) {
    Http().GetMatchUemail(ask.scope, ask.page, ask.requestNumber, mailSystemSn_, ask.done);
  };
  const auto askAttended = [](const PageAsk& ask) {
    Http().GetMatchUattend(ask.scope, ask.page, ask.requestNumber, ask.done);
  };
  mailPager_.Reset(
      {reqNum_, askMails, [this](const Json& answer, int) { SetMatchMailView(answer); }});
  attendedPager_.Reset(
      {reqNum_, askAttended, [this](const Json& answer, int) { SetMatchMessageView(answer); }});
  // Calls SetTabsView for the first tab at once, so both pagers must be reset before this. Index 0
  // becomes MatchMail and index 1 MatchMessage.
  AddTabs(opening(), view_.tabs, [this](int index) { SetTabsView(Tab(MatchMail + index)); });
}

void TournamentMsgCenterCtrl::SetTabsView(Tab tab) {
  view_.mail.SetActive(tab == MatchMail);
  view_.message.SetActive(tab == MatchMessage);
  if (tab == MatchMail) {
    // Hidden first, because both pagers use the same loading and prompt nodes.
    attendedPager_.Hide();
    mailPager_.Show({view_.mailList, view_.loading, view_.prompt});
  } else {
    mailPager_.Hide();
    attendedPager_.Show({view_.messageList, view_.loading, view_.prompt});
  }
}

void TournamentMsgCenterCtrl::SetMatchMailView(const Json& answer) {
  mailSystemSn_ = answer["sn"];
  AppendRows(mails_, answer);
  // Judged by all the mails so far, so an empty later page doesn't bring the notice up.
  view_.noMail.SetActive(mails_.empty());
  view_.mailList.SetRows(opening(), mails_.size(), [this](Node widget, int index) {
    const MailRowView row{widget};
    row.date.SetLabel(mails_[index].date);
    row.time.SetLabel(mails_[index].time);
    row.describe.SetLabel(mails_[index].text);
  });
}

void TournamentMsgCenterCtrl::SetMatchMessageView(const Json& answer) {
  AppendRows(attended_, answer);
  view_.noMessage.SetActive(attended_.empty());
  ShowAttended();
}

void TournamentMsgCenterCtrl::ShowAttended() {
  view_.messageList.SetRows(opening(), attended_.size(),
                            [this](Node row, int index) { SetMessageItemView({row}, index); });
}

void TournamentMsgCenterCtrl::SetMessageItemView(const AttendedRowView& row, int index) {
  const Attended& match = attended_[index];
  row.time.SetLabel(match.attend);
  row.season.SetLabel(match.name);
  row.entryfee.SetLabel(numberFormat(match.price));
  row.ranking.SetLabel(match.rank);
  row.arrowBtn.SetSprite(match.isUnfolded ? "msg_arrow_icon2" : "msg_arrow_icon1");
  row.arrowBtn.AddClick(opening(), [this, index] { OnClickMessageDetails(index); });
  row.loading.SetActive(match.isAsking);
  row.root.Set("unfolded", match.isUnfolded);
  // A match is unfolded only once its details are present, so the dereference below never meets an
  // empty optional.
  if (!match.isUnfolded) return;

  const Details& details = *match.details;
  row.award.SetLabel(details.reward);
  row.open.SetLabel(details.open);
  row.chip.SetLabel(numberFormat(details.finalChips));
  row.rbeuy.SetLabel(details.rebuy);
  row.rbeuy.SetActive(!details.rebuy.empty());
  row.rebuyLabel.SetActive(!details.rebuy.empty());
}

void TournamentMsgCenterCtrl::OnClickMessageDetails(int index) {
  Attended& match = attended_[index];
  // Taps are dropped while the details are on their way. The lock belongs to the match, so a tap
  // here doesn't hold up the other rows.
  if (match.isAsking || match.clickLock.IsTouchDelay(kClickLockSeconds)) return;
  soundMgr().PlayEffect(SoundName::Touch);
  if (match.details) {
    match.isUnfolded = !match.isUnfolded;
  } else {
    match.isAsking = true;
    // The answer finds its match by index, not by reference: a new page may move the vector's
    // elements, but it only adds rows at the end.
    Http().GetMatchUainfo(opening(), match.id, [this, index](const Json& answer) {
      SetMatchSingleView(attended_[index], answer);
    });
  }
  ShowAttended();
}

void TournamentMsgCenterCtrl::SetMatchSingleView(Attended& match, const Json& answer) {
  // Cleared on failure too. The details then stay empty and the row folded, so the next tap asks
  // again.
  match.isAsking = false;
  if (IsOk(answer)) {
    match.details = Details{answer["reward"].Text(), answer["open"].Text(),
                            ReadAmount(answer["final"], 0), answer["rebuy"].Text()};
    match.isUnfolded = true;
  }
  ShowAttended();
}

void TournamentMsgCenterCtrl::OnClose() {
  mails_.clear();
  attended_.clear();
}

}  // namespace meja
