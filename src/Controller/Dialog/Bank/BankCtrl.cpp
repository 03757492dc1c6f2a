/*
 * Runs the bank from the way in to its closing. LoginBankCtrl creates the dialog for a VIP and
 * makes anyone else an offer. OnCreate then sets up the password check, or goes straight to the
 * tabs if no bank password is set. The check and the tabs share one BankVisit, whose front window
 * decides what a close tap shuts.
 */
#include "Controller/Dialog/Bank/BankCtrl.h"

#include "Common/Destinations/Social.h"
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Controller/MessageBox.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr TextKey kRestoreVip{
    "[B76127][b]充值任意金额恢复VIP, 立即享用银行保险箱特权[/b][-]\n\n%s"};
constexpr TextKey kBecomeVipInRupiah{
    "[B76127][b]累计充值0.99$或12k IDR成为VIP, 立即享用银行保险箱特权[/b][-]\n\n%s"};
constexpr TextKey kBecomeVipInBaht{
    "[B76127][b]累计充值0.99$或30 THB成为VIP, 立即享用银行保险箱特权[/b][-]\n\n%s"};
constexpr TextKey kVipBenefits{
    "[FF6D40][b]NO.1[汇款] [/b][-][A86642]为好友转让金币[-]\n"
    "[FF6D40][b]NO.2[安全保障] [/b][-][A86642]金币存入保险箱，防止丢失被盗[-]\n"
    "[FF6D40][b]NO.3[隐私维护] [/b][-][A86642]排行榜不显示保险箱金币数量[-]"};

}  // namespace

void BankCtrl::LoginBankCtrl(const BankScreen& request) {
  if (Player().vipLv <= 0) return OfferVip();
  New(request);
}

void BankCtrl::OfferVip() {
  // A player whose VIP level has lapsed is asked to restore it, and one who never had a level to
  // become a VIP.
  const bool wasVip = Player().vipMaxLv > 0;
  const TextKey become = Config().languageName == "th" ? kBecomeVipInBaht : kBecomeVipInRupiah;
  // Both answers to the offer run this, so gold left in the safe box can be reached whether or not
  // the player goes on to the store.
  const auto openForSavings = [this] {
    if (Player().bankMoney > 0) New();
  };
  const auto accept = [openForSavings] {
    openForSavings();
    Navigate().Open(StoreScreen{.scene = PaymentScene::Store_BankBeVip});
  };
  Boxes().CreateCustomMessage(
      {.message = Format(_txt(wasVip ? kRestoreVip : become), _txt(kVipBenefits)),
       .strLeft = _txt(wasVip ? "恢复VIP>>" : "成为VIP>>"),
       .alignLeft = true,
       .showCloseBtn = true,
       .onCream = true},
      {life(), accept}, {life(), openForSavings});
}

void BankCtrl::OnCreate() {
  // Made before the close buttons are bound, because OnCloseClick reads the front window from it.
  visit_.emplace(*this, opening(), life(), view_.loading);
  AddClick(view_.check.btnClose, [this] { OnCloseClick(); });
  AddClick(view_.operate.btnClose, [this] { OnCloseClick(); });
  if (!Player().bankPassword) {
    // A tab that the caller asked for is kept. Without one, the password tab comes first, where
    // OpenTabs would otherwise choose the safe box.
    request_.tab = request_.tab.value_or(BankTab::Password);
    return OpenTabs();
  }
  AddClick(view_.check.btnForgot, [this] { AskCustomerService(); });
  view_.check.btnForgot.SetButton(Navigate().Has<FeedbackScreen>());
  check_.emplace(*visit_, view_.check, [this] { OpenTabs(); });
}

void BankCtrl::OpenTabs() {
  // The player may have left while the password window was closing.
  if (!IsActive()) return;
  tabs_.emplace(*visit_, view_, request_.tab.value_or(BankTab::SafeBox), request_.side);
}

void BankCtrl::AskCustomerService() {
  FadeOut(view_.check.root,
          [] { Navigate().Open(FeedbackScreen{.tabId = FeedbackScreen::Topic::ElseRoot}); });
}

void BankCtrl::OnCloseClick() {
  // Help and the friends list lie over the operate window, so closing them leads back to it. The
  // other two have no window of the bank behind them and are faded out.
  switch (visit_->front) {
    case BankVisit::Window::Help:
      return visit_->CloseOverlay(view_.help.root);
    case BankVisit::Window::Friends:
      return visit_->CloseOverlay(view_.friends.root);
    case BankVisit::Window::Check:
      return FadeOut(view_.check.root);
    case BankVisit::Window::Operate:
      return FadeOut(view_.operate.root);
  }
}

void BankCtrl::OnClose() {
  // The tabs and the check were built on a reference to the visit, so they go first and the visit
  // last.
  tabs_.reset();
  check_.reset();
  visit_.reset();
}

}  // namespace meja
