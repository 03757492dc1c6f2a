/*
 * Shows the player's cash and safe-box gold, and takes new figures from server answers. Both sides
 * go through the shared Player object: RecordBalances writes there and the Show functions read
 * from it, so a view is current once it is drawn again after an update.
 */
#include "Controller/Dialog/Bank/Balances.h"

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Bank/BankVisit.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

void ShowBalance(const BankBalanceView& view, std::string_view icon, std::string_view name,
                 int64_t gold) {
  view.icon.SetSprite(icon);
  view.lbName.SetLabel(name);
  view.lbBalance.SetLabel(numberFormat(gold));
}

}  // namespace

void ShowCash(const BankBalanceView& view) {
  ShowBalance(view, "cash", _txt("Cash"), Player().money);
}

void ShowSafeBox(const BankBalanceView& view) {
  ShowBalance(view, "safe_box", _txt("Safe box"), Player().bankMoney);
}

void ShowAsUsable(Node button, bool isUsable) { button.Set("look", isUsable ? "go" : "grey"); }

void ShowRemainLimitNotice() {
  ShowBankNotice(Format(_txt("您的账户剩余现金必须多于%s"), numberFormat(Player().remainLimit)));
}

void RecordBalances(const Json& answer) {
  Player().UpdateMoney(answer["money"]);
  Player().bankMoney = ReadBalance(answer["bankmoney"], Player().bankMoney);
  // Published after both balances are stored, because listeners such as BankTabs redraw from
  // Player when the event reaches them.
  Bus().Publish(EventMessage::Update_Player);
}

}  // namespace meja
