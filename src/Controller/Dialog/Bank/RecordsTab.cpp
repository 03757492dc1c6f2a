/*
 * Shows two lists of past movements, one for the safe box and one for transfers, of which one is
 * visible at a time. Select switches the side and may ask the server for it, and Load turns the
 * answer into lines with that side's own reader. OnSafeBoxChanged and OnTransferSent lower a
 * side's flag, so that its next selection fetches again.
 */
#include "Controller/Dialog/Bank/RecordsTab.h"

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

std::string ShownText(const Json& value) { return EscapeMarkup(value.Text()); }

// The sign gives the direction: 500 was taken out, and -500 was deposited. Zero reads as a
// deposit.
BankRecordLine ReadSafeBoxRecord(const Json& record) {
  const int64_t money = ReadAmount(record["money"], 0);
  const bool isTaken = money > 0;
  std::string amount = numberFormat(money);
  // The verb and the icon tell the direction already, so the leading minus goes.
  if (money < 0) amount.erase(0, 1);
  return {isTaken ? "record_take" : "record_deposit",
          Format(_txt("%s %s %s 金币"), ShownText(record["time"]), _txt(isTaken ? "取出" : "存入"),
                 amount)};
}

BankRecordLine ReadTransferRecord(const Json& record) {
  // `mid` is the sender. The line names the other party, which is `tomid` when the player sent.
  const bool isSent = record["mid"].Int64() == Player().playerId;
  return {isSent ? "record_sent" : "record_received",
          Format(_txt(isSent ? "%s 您转给 %s(%s) %s 金币" : "%s %s(%s) 转给您 %s 金币"),
                 ShownText(record["time"]), ShownText(record["other_nick"]),
                 ShownText(record[isSent ? "tomid" : "mid"]),
                 numberFormat(ReadAmount(record["money"], 0)))};
}

}  // namespace

RecordsTab::RecordsTab(BankVisit& visit, BankRecordsView view)
    : visit_(visit),
      noRecords_(view.noRecords),
      safeBox_{"bank", ReadSafeBoxRecord, view.tabSafeBox, view.safeBoxList},
      transfers_{"transfer", ReadTransferRecord, view.tabTransfers, view.transferList} {
  for (Side* side : {&safeBox_, &transfers_}) {
    visit_.AddClick(side->tab, [this, side] { Select(*side); });
  }
}

void RecordsTab::Select(Side& side) {
  shown_ = &side;
  ShowSides();
  if (safeBox_.isRequested && transfers_.isRequested) return;
  side.isRequested = true;
  Http().BankGoldMessage(visit_.opening(), side.type, [this, &side](const Json& answer) {
    if (IsOk(answer) && answer.Has("list")) Load(side, answer["list"]);
  });
}

void RecordsTab::Load(Side& side, const Json& records) {
  // A side can be loaded more than once in a visit, and each answer replaces its lines.
  side.lines.clear();
  for (const Json& record : records.Items()) side.lines.push_back(side.read(record));
  side.list.SetRows(visit_.opening(), side.lines.size(), [&side](Node row, int index) {
    const BankRecordRowView view{row};
    view.icon.SetSprite(side.lines[index].icon);
    view.lbText.SetLabel(side.lines[index].text);
  });
  side.list.ResetScroll();
  // Works from shown_ and not from `side`, as the player may have switched while the answer was on
  // its way.
  ShowSides();
}

void RecordsTab::ShowSides() const {
  for (const Side* side : {&safeBox_, &transfers_}) {
    side->tab.Set("selected", side == shown_);
    side->list.SetActive(side == shown_);
  }
  noRecords_.SetActive(shown_->lines.empty());
}

}  // namespace meja
