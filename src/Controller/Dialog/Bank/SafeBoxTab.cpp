/*
 * Moves gold between the player's cash and the safe box, in the direction that side_ holds. The
 * amount comes from the shared pad, and a deposit must also pass the VIP check and the remain
 * limit. The server's answer updates the balances even after a close, while moved_ runs only if
 * the bank is still open.
 */
#include "Controller/Dialog/Bank/SafeBoxTab.h"

#include "Common/Functions.h"
#include "Controller/Dialog/Bank/Balances.h"
#include "Controller/PromptBox.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja {

// With cash 100 and a limit of 20, a wish for 50 is sent whole, since 50 stays. A wish for 100
// becomes 80, which leaves exactly 20.
std::optional<int64_t> AllowedDeposit(int64_t wanted, int64_t cash, int64_t remainLimit) {
  if (cash <= remainLimit) return {};
  if (cash - wanted >= remainLimit) return wanted;
  // With cash 30 and a limit of 20, a wish for 15 would leave 15, and lowering it by 20 would give
  // less than nothing, so it is refused.
  if (wanted <= remainLimit) return {};
  return wanted - remainLimit;
}

SafeBoxTab::SafeBoxTab(BankVisit& visit, BankSafeBoxView view, AmountPad& pad,
                       std::function<void()> moved)
    : visit_(visit), view_(std::move(view)), pad_(pad), moved_(std::move(moved)) {
  visit_.AddClick(view_.tabDeposit, [this] { SelectSide(SafeBoxSide::Deposit); });
  visit_.AddClick(view_.tabTake, [this] { SelectSide(SafeBoxSide::Take); });
  visit_.AddClick(view_.btnMove, [this] { Submit(); });
}

void SafeBoxTab::SelectSide(SafeBoxSide side) {
  side_ = side;
  pad_.Refresh();
}

int64_t SafeBoxTab::SourceBalance() const {
  return IsDeposit() ? Player().money : Player().bankMoney;
}

// Only deposits need VIP; gold in the safe box can be taken out without it.
bool SafeBoxTab::NeedsVip() const { return IsDeposit() && Player().vipLv <= 0; }

void SafeBoxTab::Refresh() const {
  view_.tabDeposit.Set("selected", IsDeposit());
  view_.tabTake.Set("selected", !IsDeposit());
  // Cash is the source of a deposit and the target of a withdrawal, so the two places swap.
  ShowCash(IsDeposit() ? view_.source : view_.target);
  ShowSafeBox(IsDeposit() ? view_.target : view_.source);
  view_.lbVerb.SetLabel(_txt(IsDeposit() ? "存入" : "取出"));
  view_.lbLimit.SetActive(IsDeposit());
  view_.lbLimit.SetLabel(Format(_txt("资产%s以上可以存入"), numberFormat(Player().remainLimit)));
  ShowAsUsable(view_.btnMove, pad_.amount() <= SourceBalance() && !NeedsVip());
}

void SafeBoxTab::Submit() {
  if (NeedsVip()) {
    return Toasts().CreateDropDown(_txt("充值任意金额恢复VIP，就能继续存钱了哦"),
                                   kBankNoticeSeconds);
  }
  const int64_t wanted = pad_.amount();
  if (wanted == 0) return ShowBankNotice(_txt("金币不能为空"));
  pad_.Reset();

  const auto amount =
      IsDeposit() ? AllowedDeposit(wanted, Player().money, Player().remainLimit) : wanted;
  if (!amount) return ShowRemainLimitNotice();
  const auto done = visit_.Await(RecordBalances, [this](const Json&) { moved_(); });
  if (IsDeposit()) {
    Http().SendSaveInSafeBoxMoney(visit_.life(), visit_.PasswordDigest(), *amount, done);
  } else {
    Http().GetTakeInSafeBoxMoney(visit_.life(), visit_.PasswordDigest(), *amount, done);
  }
}

}  // namespace meja
