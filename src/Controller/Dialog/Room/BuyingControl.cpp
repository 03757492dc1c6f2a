/*
 * Lets a player pick the gold to take to a seat, within what CarryRange allows. Slider moves and
 * changes of money both end in Choose, which limits the amount, keeps it in carry_ and redraws the
 * knob and the label from it. SitDown sends that amount with the requested seat.
 */
#include "Controller/Dialog/Room/BuyingControl.h"

#include "Common/EventMessage.h"
#include "Controller/GameCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {

void BuyingControl::OnCreate() {
  view_.lbMin.SetLabel(Format(_txt("最小带入[FFFF00]%s[-]"), numberFormat(Config().minCarry)));
  view_.lbMax.SetLabel(Format(_txt("最大带入[FFFF00]%s[-]"), numberFormat(Config().maxCarry)));
  view_.autoBuying.Set("selected", Config().GetAutoBuying());
  // The configured default may exceed what the player has; ShowMoney limits it through Choose
  // before it is shown or sent.
  carry_ = Config().defCarry;
  ShowMoney();

  Bus().Listen(opening(), EventMessage::Update_Player, [this] { ShowMoney(); });
  view_.slider.On("moved", opening(), [this] { Choose(Range().AmountAt(view_.slider.Value())); });
  AddClick(view_.autoBuying, [this] { ToggleAutoBuying(); });
  AddClick(view_.btnSitdown, [this] { SitDown(); });
  AddClick(view_.btnPay, [this] {
    Config().CheapPay(request_.scene);
    Dismiss();
  });
}

CarryRange BuyingControl::Range() const {
  return {Config().minCarry, Config().maxCarry, Player().money};
}

void BuyingControl::ShowMoney() {
  view_.lbMoney.SetLabel(Format(_txt("你的资产：%s"), numberString(Player().money)));
  Choose(carry_);
}

void BuyingControl::Choose(int64_t carry) {
  const CarryRange range = Range();
  carry_ = range.Limit(carry);
  // Writing the knob back from the limited amount stops it at the largest amount allowed, however
  // far it was dragged.
  view_.slider.SetValue(range.PositionOf(carry_));
  view_.lbCarry.SetLabel(numberFormat(carry_));
}

void BuyingControl::ToggleAutoBuying() {
  Config().SetAutoBuying(!Config().GetAutoBuying());
  view_.autoBuying.Set("selected", Config().GetAutoBuying());
}

void BuyingControl::SitDown() {
  if (CurrentGame* const game = Games().GetCurrentGame())
    game->SendSitdown(request_.seatId, carry_);
  Dismiss();
}

}  // namespace meja
