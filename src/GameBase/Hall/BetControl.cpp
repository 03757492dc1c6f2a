/*
 * Shows the room's chip values as buttons and keeps the selected one raised. The selection and the
 * limit live in `choice_`; whatever changes them here ends in Draw, directly or through SetBet,
 * which brings the buttons and the marker into line. News of the player's money sets the limit to
 * that money and picks the default chip again.
 */
#include "GameBase/Hall/BetControl.h"

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr double kChipRiseSeconds = 0.2;
constexpr Color kGreyed{0.5, 0.5, 0.5, 1};

}  // namespace

BetControl::BetControl(TableCtrl& table, Node selector, const BetList& bets,
                       const AreaBetRules& rules)
    : TableControl(table), bets_(bets), rules_(rules), choice_(bets) {
  for (int position = 1; position <= rules_.chipCount; ++position) {
    const Node button = selector.Child(Format("BtnBet_%d", position));
    buttons_.push_back(button);
    AddClick(button, [this, position] { SetCurrentBet(position); });
  }
  marker_ = selector.Child("Selected");
  marker_.SetAlpha(0);
  Bus().Listen(scope(), EventMessage::Update_Player, [this] { SetBet(); });
  Draw();
}

// The labels are written only here, so a changed scale shows its new values after the next call.
void BetControl::SetControl(int64_t remainBet) {
  for (int position = 1; position <= static_cast<int>(buttons_.size()); ++position) {
    const int64_t value = bets_.At(position);
    buttons_[position - 1].Child("LbChips").SetLabel(value > 0 ? numberString(value) : "");
  }
  choice_.Deselect();
  SetBet(remainBet);
}

void BetControl::SetMaxBetMoney(std::optional<int64_t> limit) {
  choice_.SetLimit(limit.value_or(Player().money));
  Draw();
}

void BetControl::SetBet(std::optional<int64_t> limit) {
  SetMaxBetMoney(limit);
  choice_.PickDefault(Player().money, rules_.defaultChipFactor);
  Draw();
}

bool BetControl::SetCurrentBet(int position) {
  const bool selected = choice_.Select(position);
  Draw();
  return selected;
}

void BetControl::UpdateControl() {
  choice_.ApplyLimit();
  Draw();
}

// With a smallest chip of 100, a player who has 80 is short of money and not at the limit,
// whatever the limit is.
bool BetControl::IsMaxBetLimit() const {
  const int64_t smallest = bets_.Smallest();
  return smallest > 0 && !choice_.CanBet() && Player().money >= smallest;
}

void BetControl::LockBetControl() {
  choice_.Lock();
  Draw();
}

void BetControl::UnLockBetControl() {
  choice_.Unlock();
  // The kept limit is passed on, because SetBet without one would take the player's whole money as
  // the limit.
  SetBet(choice_.limit());
}

void BetControl::Draw() {
  for (int position = 1; position <= static_cast<int>(buttons_.size()); ++position) {
    const Node& button = buttons_[position - 1];
    const bool enabled = choice_.Enabled(position);
    button.SetColor(enabled ? Color{} : kGreyed);
    button.SetButton(enabled);
  }
  const int selected = choice_.selected();
  // Colours are set at each call, but chips move only when the selection changes: from 2 to 4,
  // button 2 sinks and button 4 rises.
  if (selected == raised_) return;
  if (raised_ > 0) {
    const Node& lowered = buttons_[raised_ - 1];
    lowered.Move(kChipRiseSeconds, {lowered.LocalPosition().x, rules_.loweredChipY});
  }
  raised_ = selected;
  if (selected == 0) {
    marker_.SetAlpha(0);
    return;
  }
  const Node& raised = buttons_[selected - 1];
  raised.Move(kChipRiseSeconds, {raised.LocalPosition().x, rules_.raisedChipY});
  marker_.SetParent(raised);
  marker_.SetLocalPosition({});
  marker_.SetScale(1);
  marker_.SetAlpha(1);
}

}  // namespace meja
