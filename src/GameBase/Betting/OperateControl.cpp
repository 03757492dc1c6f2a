/*
 * Shows the slots of a turn as buttons and sends the player's choice to the server. State runs
 * from one turn to the next through armed_ and preCallMoney_: SetPreControl offers the toggles
 * during another's turn, and the next SetControl either answers at once with the armed one or
 * shows the buttons. Slots are read by index through OperateRules, whose slot numbers must lie
 * below kSlotCount. Sending does not clear the panel; that is left to Reset or the next turn.
 */
#include "GameBase/Betting/OperateControl.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/CarryRange.h"
#include "Host/Scene/SoundManager.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"

namespace meja {
namespace {

constexpr std::size_t kSlotCount = 6;
constexpr int kFoldSlot = 0;
constexpr int kCallSlot = 1;
constexpr double kSlideSeconds = 0.3;
constexpr double kDrawerSeconds = 0.2;

// Left, middle and right, in the button row.
constexpr std::array<Vec2, 3> kRowPlaces{{{-206, 0}, {0, 0}, {206, 0}}};
constexpr Vec2 kCentrePlace = kRowPlaces[1];

std::string CallLabel(int64_t amount) { return Format(_txt("跟注%s"), numberFormat(amount)); }

}  // namespace

OperateControl::OperateControl(TableCtrl& table, Node layer, const OperateRules& rules)
    : TableControl(table), rules_(rules), view_{layer}, slots_(kSlotCount) {
  AddClicks();
  Reset();
}

void OperateControl::AddClicks() {
  // Binds the slot's index rather than its amount, so that a click sends the maximum of the turn
  // then on display.
  const auto raiseBy = [this](int slot) {
    return [this, slot] { Send({OPERA_TYPE_RAISE, slots_[slot].maxMoney}); };
  };
  view_.btnGiveup.AddClick(scope(), [this] { Send({OPERA_TYPE_GIVEUP}); });
  view_.btnCheck.AddClick(scope(), [this] { Send({OPERA_TYPE_CHECK}); });
  view_.btnCall.AddClick(scope(), [this] { Send({OPERA_TYPE_CALL, CallSlot().minMoney}); });
  view_.btnRaise.AddClick(scope(), [this] { OnRaiseClick(); });
  view_.btnAllIn.AddClick(scope(), raiseBy(rules_.raiseSlot));
  view_.btnRaiseAllIn.AddClick(scope(), raiseBy(rules_.raiseSlot));
  for (const auto& quick : rules_.quickRaises) {
    view_.root.Child(quick.button).AddClick(scope(), raiseBy(quick.slot));
  }
  view_.drawer.AddClick(scope(), [this] { CloseDrawer(); });
  view_.slider.On("moved", scope(), [this] { OnSliderMoved(); });

  // A click on the armed toggle disarms it and a click on another replaces it, so at most one is
  // armed.
  const auto toggle = [this](PreAction action) {
    return [this, action] { Arm(armed_ == action ? PreAction::NoPre : action); };
  };
  view_.btnPrePass.AddClick(scope(), toggle(PreAction::PrePass));
  view_.btnPreBet.AddClick(scope(), toggle(PreAction::PreBet));
  view_.btnPreOneBet.AddClick(scope(), toggle(PreAction::PreLastBet));
  view_.btnHostingCancel.AddClick(scope(),
                                  [] { Net().Send(GameServerCmd::User_CancelManagered_Req); });
}

const ActionSlot& OperateControl::CallSlot() const { return slots_[kCallSlot]; }

bool OperateControl::IsFixedRaise() const {
  return rules_.fixedRaiseLabel && RaiseSlot().content == SHOW_CONT_VALUE;
}

// The order matters: a stale call is dropped before armed_ is consulted, and the slots are stored
// before they are read. An armed pre-action replaces the buttons altogether, and is disarmed after
// sending so that it answers one turn.
void OperateControl::SetControl(ActionSlots slots, std::optional<int64_t> callMoney) {
  if (slots.empty()) return Reset();
  ShowPreActions(false);
  ResetControl();
  DropStaleCall(callMoney);
  slots_ = std::move(slots);
  // Slots that the server left out become hidden ones, which keeps every index below kSlotCount
  // readable.
  slots_.resize(kSlotCount);
  // "Auto check" stakes nothing, even at a turn that names no amount to call and offers no check.
  const bool isAutoCheck = armed_ == PreAction::PreLastBet && preCallMoney_ == 0;
  if (isAutoCheck && CallSlot().content != SHOW_CONT_CHECK) Arm(PreAction::NoPre);
  if (armed_ == PreAction::NoPre) return ShowButtons();
  Send(PreActionChoice(armed_, CallSlot(), RaiseSlot()));
  Arm(PreAction::NoPre);
}

void OperateControl::ShowButtons() {
  view_.btnCall.SetLabel(CallLabel(CallSlot().minMoney));
  view_.btnRaise.SetLabel(IsFixedRaise() ? rules_.fixedRaiseLabel(RaiseSlot().maxMoney)
                                         : _txt("加注"));
  for (const auto& quick : rules_.quickRaises) {
    const Node button = view_.root.Child(quick.button);
    button.SetLabel(rules_.quickLabel(slots_[quick.slot]));
    Offer(button, slots_[quick.slot]);
  }

  // A call slot with an amount takes the call button and any other content the check button. The
  // one not chosen was hidden by ResetControl.
  const Node call = CallSlot().content == SHOW_CONT_VALUE ? view_.btnCall : view_.btnCheck;
  const bool raises = RaiseSlot().content == SHOW_CONT_RAISE || IsFixedRaise();
  const Node raise = raises ? view_.btnRaise : view_.btnAllIn;
  std::vector<Node> row;
  if (Offer(view_.btnGiveup, slots_[kFoldSlot])) row.push_back(view_.btnGiveup);
  if (Offer(call, CallSlot())) row.push_back(call);
  if (Offer(raise, RaiseSlot())) row.push_back(raise);
  for (std::size_t i = 0; i < row.size(); ++i) {
    row[i].SetLocalPosition(kCentrePlace);
    // Buttons slide out from the centre and fill the row from the right: three take left, middle
    // and right; two take places 3 - 2 + 0 = 1 and 2, middle and right. A single button stays in
    // the centre.
    if (row.size() > 1) row[i].Move(kSlideSeconds, kRowPlaces[kRowPlaces.size() - row.size() + i]);
  }
}

// Returns whether the button is visible, which for a disabled slot depends on showsDisabled.
// ShowButtons gives a place in the row to visible ones.
bool OperateControl::Offer(Node button, const ActionSlot& slot) const {
  const bool isEnabled = slot.flag == SHOW_FLAG_ENABLE;
  const bool isShown = isEnabled || (rules_.showsDisabled && slot.flag == SHOW_FLAG_DISABLE);
  button.SetButton(isEnabled);
  button.SetActive(isShown);
  return isShown;
}

void OperateControl::Send(Choice choice) const {
  if (choice.type == OPERA_TYPE_GIVEUP) soundMgr().PlayEffect(SoundName::PokerGiveup);
  if (choice.type == OPERA_TYPE_CHECK) soundMgr().PlayEffect(SoundName::PokerCheck);
  UserChoiceReqMsg request;
  request.set_opera_type(choice.type);
  request.set_opera_money(choice.money);
  Net().Send(rules_.choiceCommand, request);
}

// A fixed raise goes out at once. Otherwise the first click opens the drawer and the second sends
// the amount on the slider; closing leaves the slider's value alone, so it can be read afterwards.
void OperateControl::OnRaiseClick() {
  if (IsFixedRaise()) return Send({OPERA_TYPE_RAISE, RaiseSlot().maxMoney});
  if (!isDrawerOpen_) return OpenDrawer();
  CloseDrawer();
  Send({OPERA_TYPE_RAISE, SliderAmount()});
}

void OperateControl::OpenDrawer() {
  isDrawerOpen_ = true;
  view_.slider.SetValue(0);
  // Called directly so that the label and the top mark match the new turn's range, whether or not
  // setting the value raises an event.
  OnSliderMoved();
  // With a carry of 5000, a maximum of 3000 reads "MAX" and one of 5000 reads "ALL IN".
  view_.btnRaiseAllIn.SetLabel(RaiseSlot().maxMoney < OwnCarry() ? "MAX" : "ALL IN");
  view_.drawer.SetButton(true);
  view_.drawer.KillTweens();
  view_.drawer.Animate(kDrawerSeconds, "openness", 1);
}

void OperateControl::CloseDrawer() {
  // Makes a second close a no-op, so ResetControl can call this freely without starting an
  // animation.
  if (!std::exchange(isDrawerOpen_, false)) return;
  view_.drawer.SetButton(false);
  view_.drawer.KillTweens();
  view_.drawer.Animate(kDrawerSeconds, "openness", 0);
}

bool OperateControl::CloseWhatIsOpen() {
  if (!isDrawerOpen_) return false;
  CloseDrawer();
  return true;
}

void OperateControl::OnSliderMoved() {
  view_.raiseAmount.SetLabel(numberFormat(SliderAmount()));
  const bool wasAtTop = std::exchange(isSliderAtTop_, view_.slider.Value() >= 1);
  // The particle plays on arrival at the top, and not again until the slider has left it.
  if (isSliderAtTop_ && !wasAtTop) view_.maxParticle.PlayParticle();
}

// The label and the sent raise both use this conversion, so the player is shown the amount in the
// same terms as it is sent.
int64_t OperateControl::SliderAmount() const {
  const CarryRange range(RaiseSlot().minMoney, RaiseSlot().maxMoney, OwnCarry());
  return range.AmountAt(view_.slider.Value());
}

int64_t OperateControl::OwnCarry() const {
  const TableSeat* seat = table().GetSelfSeat();
  return seat ? seat->player().carryMoney : 0;
}

// Hiding leaves armed_ and preCallMoney_ as they are, so an armed action still waits for
// SetControl. When showing, the stale check must come before preCallMoney_ takes the new amount,
// or the two would always match.
void OperateControl::SetPreControl(bool show, std::optional<int64_t> callMoney) {
  if (show) {
    ResetControl();
    DropStaleCall(callMoney);
    view_.btnPreOneBet.SetLabel(!callMoney        ? _txt("跟注")
                                : *callMoney == 0 ? _txt("自动过")
                                                  : CallLabel(*callMoney));
    preCallMoney_ = callMoney;
  }
  ShowPreActions(show);
}

void OperateControl::Arm(PreAction action) {
  armed_ = action;
  view_.btnPrePass.Set("selected", action == PreAction::PrePass);
  view_.btnPreBet.Set("selected", action == PreAction::PreBet);
  view_.btnPreOneBet.Set("selected", action == PreAction::PreLastBet);
}

// "Call this amount" holds for the amount it was armed at: armed at 200, it falls away when the
// call becomes 600. An absent amount also differs from 0. The other pre-actions name no amount and
// stay armed.
void OperateControl::DropStaleCall(std::optional<int64_t> callMoney) {
  if (armed_ == PreAction::PreLastBet && callMoney != preCallMoney_) Arm(PreAction::NoPre);
}

void OperateControl::ShowPreActions(bool show) const { view_.preActions.SetActive(show); }

// Clears the buttons and the drawer but keeps the pre-action, which SetControl and SetPreControl
// still need; Reset drops that too.
void OperateControl::ResetControl() {
  for (const Node& button :
       {view_.btnGiveup, view_.btnCheck, view_.btnCall, view_.btnRaise, view_.btnAllIn}) {
    // A slide left over from the last turn would go on moving a button that the next turn has
    // placed.
    button.KillTweens();
    button.SetActive(false);
  }
  for (const auto& quick : rules_.quickRaises) view_.root.Child(quick.button).SetActive(false);
  CloseDrawer();
}

void OperateControl::Reset() {
  ResetControl();
  Arm(PreAction::NoPre);
  ShowPreActions(false);
}

}  // namespace meja
