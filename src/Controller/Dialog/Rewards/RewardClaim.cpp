/*
 * Sends a reward claim and works through its answer in a fixed order: the player's balance, the
 * feature's records, the red dot, the view's step and last the pop-up. Claim guards against quick
 * taps and raises the busy overlay where the kind asks for it; Apply does the rest when the answer
 * arrives.
 */
#include "Controller/Dialog/Rewards/RewardClaim.h"

#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/RewardEffectCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/ForThisPlayer.h"

namespace meja {

RewardClaims& Claims() { return Module<RewardClaims>(); }

bool RewardClaims::Claim(const ClaimKind& kind, TouchDelay& taps, ClaimSteps steps) {
  if (kind.touchSeconds > 0 && taps.IsTouchDelay(kind.touchSeconds)) return false;
  // Kind and steps are captured by value, since the answer comes after this call has returned.
  const auto send = [this, kind, steps = std::move(steps)] {
    const auto apply = ForThisPlayer([this, kind, steps](const Json& answer) {
      if (kind.isBusy) Loading().DoStop();
      Apply(kind, steps, answer);
    });
    Http().GetMoneyReward(life_, kind.type, steps.fields, apply);
  };
  if (kind.isBusy) {
    Loading().DoCall(send);
  } else {
    send();
  }
  return true;
}

void RewardClaims::Apply(const ClaimKind& kind, const ClaimSteps& steps, const Json& answer) {
  RewardItems reward;
  if (IsOk(answer)) {
    if (kind.isGoldOnly) {
      Player().UpdateMoney(answer["money"]);
      Bus().Publish(EventMessage::Update_Player);
      reward.money = ReadAmount(answer["reward"]);
    } else {
      reward = Player().UpdatePlayer(answer);
    }
    if (steps.applied) steps.applied(answer);
    if (!kind.reddot.empty() && (!steps.isLast || steps.isLast(answer))) ClearDot(kind.reddot);
  }
  // Read before the step runs, because the step may dismiss its own dialog and end the scope that
  // this test depends on.
  const bool isShown = static_cast<bool>(steps.shown);
  steps.shown(answer, reward);
  if (!IsOk(answer)) return;
  // With needsGold, a claim that brought 0 gold or no amount shows no pop-up, while one of 500
  // does.
  const bool hasGold = reward.money.value_or(0) > 0;
  const bool shows =
      kind.popup == ClaimPopup::Always || (kind.popup == ClaimPopup::WhileShown && isShown);
  if (shows && (hasGold || !kind.needsGold)) Module<RewardEffectCtrl>().New(reward);
}

void RewardClaims::ClearDot(std::string_view key) {
  Config().reddottips.Set(key, 0);
  Bus().Publish(EventMessage::Update_Reddot, false);
}

}  // namespace meja
