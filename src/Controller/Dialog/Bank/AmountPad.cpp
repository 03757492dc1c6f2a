/*
 * Keeps an amount typed on the keypad as text and holds it to the balance that its source reports.
 * A key that changes the text leads to Refresh, which caps it, shows it and then tells the owner.
 */
#include "Controller/Dialog/Bank/AmountPad.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Controller/Dialog/Bank/Keypad.h"

namespace meja {
namespace {

// Both count the zero that stays in front of what is typed.
constexpr std::size_t kMaxLength = 16;
// With the zero in front, up to twelve typed digits are shown in full, and longer amounts in
// numberFormat's form.
constexpr std::size_t kMaxShortLength = 13;

}  // namespace

AmountPad::AmountPad(BankVisit& visit, BankAmountView view, std::function<int64_t()> source,
                     std::function<void()> changed)
    : view_(std::move(view)), source_(std::move(source)), changed_(std::move(changed)) {
  BindKeypad(visit, view_.keypad, [this](KeyPress key) {
    if (key.Edit(strInput_, kMaxLength)) Refresh();
  });
}

int64_t AmountPad::amount() const { return ToInteger(strInput_).value_or(0); }

void AmountPad::Refresh() {
  if (strInput_.empty()) strInput_ = "0";
  // A negative balance counts as 0. With 300 to spend, a typed 0500 becomes 300.
  const int64_t balance = std::max<int64_t>(source_(), 0);
  if (amount() > balance) strInput_ = std::to_string(balance);
  view_.lbAmount.SetLabel(strInput_.size() <= kMaxShortLength ? numberExact(amount())
                                                              : numberFormat(amount()));
  changed_();
}

void AmountPad::Reset() {
  strInput_ = "0";
  Refresh();
}

}  // namespace meja
