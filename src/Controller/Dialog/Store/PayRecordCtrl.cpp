/*
 * Shows the purchase history and lets the player clear it. Opening the dialog puts it in a loading
 * state and asks the server; a good answer is parsed into records and shown. Clearing goes through
 * a confirmation and a server call, and then shows an empty set of records through the same
 * method.
 */
#include "Controller/Dialog/Store/PayRecordCtrl.h"

#include "Common/Functions.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/MessageBox.h"
#include "Host/Scene/Markup.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kTouchSeconds = 0.2;

}  // namespace

std::vector<PayRecordCtrl::Record> PayRecordCtrl::ReadPayRecords(const Json& answer) {
  std::vector<Record> records;
  for (const Json& entry : answer["list"].Items()) {
    records.push_back({entry["name"].Text(), entry["time"].Text(), entry["amount"].Text()});
  }
  return records;
}

void PayRecordCtrl::OnCreate() {
  // The view is kept between openings, so the previous rows and markers must be reset before the
  // answer comes.
  view_.list.ClearRows();
  view_.loading.SetActive(true);
  view_.noRecord.SetActive(false);
  view_.btnDelete.SetActive(false);
  AddClick(view_.btnDelete, [this] { AskToClear(); });
  Http().GetPayRecord(opening(), [this](const Json& answer) {
    if (IsOk(answer)) ShowRows(ReadPayRecords(answer));
  });
}

void PayRecordCtrl::ShowRows(std::vector<Record> records) {
  view_.loading.SetActive(false);
  view_.noRecord.SetActive(records.empty());
  view_.btnDelete.SetActive(!records.empty());
  // The row filler holds its own copy of the records, as the parameter is gone once this method
  // returns. The fields are server text and are escaped before they go into labels.
  view_.list.SetRows(opening(), records.size(), [records](Node row, int index) {
    const Record& record = records[index];
    row.SetLabel(EscapeMarkup(record.name));
    row.Child("Time").SetLabel(EscapeMarkup(record.time));
    row.Child("Money").SetLabel(EscapeMarkup(record.amount));
  });
  view_.list.ResetScroll();
}

void PayRecordCtrl::AskToClear() {
  if (IsTouchDelay(kTouchSeconds)) return;
  Boxes().CreateCustomConfirm({.message = _txt("确认删除所有充值记录吗？")},
                              {opening(), [this] { DeletePayRecord(); }});
}

void PayRecordCtrl::DeletePayRecord() {
  if (IsTouchDelay(kTouchSeconds)) return;
  Loading().DoCall([this] {
    // Bound to life() and not to opening(), so the answer still reaches DoStop if the dialog is
    // closed meanwhile. That is why IsOpen is checked before the view is touched.
    Http().GetDeleteRecord(life(), [this](const Json& answer) {
      Loading().DoStop();
      if (IsOk(answer) && IsOpen()) ShowRows({});
    });
  });
}

}  // namespace meja
