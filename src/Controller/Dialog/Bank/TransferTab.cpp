/*
 * Sends an amount of cash from the shared pad to the friend picked in the chooser it owns. Refresh
 * shows the cash and a preview of the fee, and ShowReceiver follows each change of the choice.
 * Submit checks level, receiver and amount in turn, and the first failure ends it with a notice,
 * an offer or a refreshed pad. A good answer records the new balances and then calls sent_ if the
 * bank is still open.
 */
#include "Controller/Dialog/Bank/TransferTab.h"

#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Bank/Balances.h"
#include "Controller/MessageBox.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/VipConfig.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr int kFirstTransferLevel = 4;

bool MayTransfer() { return Player().vipLv >= kFirstTransferLevel; }

// A level without a service charge counts as free.
int FeePercent(int vipLv) { return VipConfig::GetLevel(vipLv).serviceCharge.value_or(0); }

std::string HelpText() {
  std::string fees;
  // Stops short of the last level, because the help text names the free one itself. A fee of 5 at
  // level 4 adds "VIP4-5%,".
  for (int level = kFirstTransferLevel; level < VipConfig::MaxLevel; ++level) {
    fees += Format("VIP%s-%s%%,", level, FeePercent(level));
  }
  return _txt("1.vip4用户开启[ff0000]汇款[-]功能\n") + _txt("2.汇款只能从现金转出\n") +
         Format(_txt("3.每次汇款金额不能小于%s\n"), numberFormat(Player().transferLimit)) +
         _txt("4.手上金币必须够转让金币+手续费\n") + Format(_txt("5.手续费:%sVIP10-免费\n"), fees) +
         _txt("6.转让金币后，自身剩余金币需至少为20M");
}

}  // namespace

TransferTab::TransferTab(BankVisit& visit, const BankView& view, AmountPad& pad,
                         std::function<void()> sent)
    : visit_(visit),
      view_(view.operate.transfer),
      help_(view.help),
      pad_(pad),
      sent_(std::move(sent)),
      chooser_(visit, view.friends, [this] { ShowReceiver(); }) {
  visit_.AddClick(view_.btnFriend, [this] { chooser_.Open(); });
  visit_.AddClick(view_.btnHelp, [this] { OpenHelp(); });
  visit_.AddClick(help_.btnClose, [this] { visit_.CloseOverlay(help_.root); });
  visit_.AddClick(view_.btnTransfer, [this] { Submit(); });
  help_.lbHelp.SetLabel(HelpText());
  // Puts the placeholder in place, since the chooser reports only later changes.
  ShowReceiver();
}

void TransferTab::Refresh() const {
  ShowCash(view_.cash);
  ShowAsUsable(view_.btnTransfer, pad_.amount() <= Player().money);
  const int percent = FeePercent(Player().vipLv);
  // In floating point: the percent is the server's, and a product of integers might not fit.
  const double fee = static_cast<double>(pad_.amount()) * percent / 100;
  view_.feeLine.SetActive(MayTransfer());
  view_.lbFee.SetLabel(
      Format(_txt("[b99167]手续费[7780e9]%s%%[-]:%s[-]"), percent, numberFormat(fee)));
}

void TransferTab::ShowReceiver() const {
  const auto& receiver = chooser_.chosen();
  view_.lbFriend.SetLabel(receiver ? EscapeMarkup(receiver->name) : _txt("选择用户"));
  view_.friendPhoto.SetActive(receiver.has_value());
  if (receiver) receiver->ShowPhoto(view_.friendPhoto);
}

void TransferTab::OpenHelp() {
  // The back key keeps its former target until the window has finished opening.
  help_.root.ShowWindow(kWindowSeconds).Then(visit_.opening(), [this] {
    visit_.front = BankVisit::Window::Help;
  });
}

void TransferTab::OfferUpgrade() {
  const auto upgrade = [this] {
    // This destroys the tab, so nothing after it may touch a member.
    visit_.CloseBank();
    Navigate().Open(StoreScreen{.scene = PaymentScene::Store_BankUpVip});
  };
  Boxes().CreateCustomMessage(
      {.message = _txt("VIP4开启汇款功能"), .strLeft = _txt("升级VIP>>"), .showCloseBtn = true},
      {visit_.opening(), upgrade});
}

void TransferTab::Submit() {
  const GamePlayer& player = Player();
  const int64_t amount = pad_.amount();
  if (!MayTransfer()) return OfferUpgrade();
  if (!chooser_.chosen()) return ShowBankNotice(_txt("您需要先选择一位好友"));
  if (amount == 0) return ShowBankNotice(_txt("金币不能为空"));
  // Here transferLimit is the least amount of one transfer, not the most.
  if (amount < player.transferLimit) {
    return ShowBankNotice(Format(_txt("输入金币不足%s"), numberFormat(player.transferLimit)));
  }
  // The cash fell after the amount was typed: the player sees the lowered amount first.
  if (amount > player.money) return pad_.Refresh();
  // From here on only the copy in `amount` holds what was typed.
  pad_.Reset();
  if (player.money <= player.remainLimit) return ShowRemainLimitNotice();
  // The request carries the receiver and the amount; the fee is only shown. The receiver is
  // present, as checked above.
  Http().BankRemit(visit_.life(), chooser_.chosen()->playerId, amount,
                   visit_.Await(RecordBalances, [this](const Json&) { sent_(); }));
}

}  // namespace meja
