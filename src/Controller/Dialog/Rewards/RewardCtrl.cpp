/*
 * Draws a row of daily chests against the player's registration day and claims today's gold.
 * OnCreate draws the unclaimed state; a good claim draws the same chests again as claimed, swaps
 * the button for the received mark, and closes the dialog after the toast's time. The amounts and
 * the expiry text come from Config().reward, and the claim writes the remaining count back to
 * Config().status.
 */
#include "Controller/Dialog/Rewards/RewardCtrl.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Rewards/RewardClaim.h"
#include "Controller/PromptBox.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr double kToastSeconds = 2.5;

// A chest's icon names its state by its last digit: 1 to come, 4 gone by.
std::string IconOfState(std::string sprite, char state) {
  // Only the last character changes, so a name ending in "_1" ends in "_4" for state '4'. An empty
  // name stays empty, as back() must not be called on it.
  if (!sprite.empty()) sprite.back() = state;
  return sprite;
}

}  // namespace

void RewardCtrl::OnCreate() {
  view_.lbDesc.SetLabel(Format(_txt("有效期:%s"), Config().reward["register_expire"].Text()));
  view_.btnReward.SetActive(true);
  view_.btnReceived.SetActive(false);
  DrawChests(false);
}

void RewardCtrl::OnShown() {
  AddClick(view_.btnReward, [this] { Claim(); });
}

void RewardCtrl::DrawChests(bool isClaimed) {
  const Json& amounts = Config().reward["register"];
  const int today = Player().registerDays;
  // The view sets the number of chests: the loop stops at the first missing "Chest_N", so a gap in
  // the numbering would leave the later ones undrawn. A chest without an amount is hidden.
  for (int day = 1;; ++day) {
    const RegisterChestView chest{view_.chests.Find("Chest_" + std::to_string(day))};
    if (!chest.root) break;
    const Json& amount = amounts.At(day - 1);
    chest.root.SetActive(!amount.IsAbsent());
    if (chest.lbMoney) chest.lbMoney.SetLabel(numberFormat(amount.Int64()));
    // The marks are reset first because this runs again after the claim, on chests that are
    // already drawn.
    chest.back.SetSprite("back_off");
    chest.border.SetActive(false);
    chest.imgGrey.SetActive(false);
    // On day 3, chests 1 and 2 turn grey with icon state 4, chest 3 gets the border and the lit
    // back, and later chests get state 1.
    if (day < today) {
      chest.imgGrey.SetActive(true);
      chest.icon.SetSprite(IconOfState(chest.icon.Sprite(), '4'));
    } else if (day == today) {
      chest.border.SetActive(true);
      chest.back.SetSprite("back_on");
      if (isClaimed) chest.icon.PlayFrame();
    } else {
      chest.icon.SetSprite(IconOfState(chest.icon.Sprite(), '1'));
    }
  }
}

void RewardCtrl::Claim() {
  Claims().Claim(
      claim::kRegister, *this,
      {.applied =
           [](const Json& answer) {
             // An answer without the field keeps the old count. The step uses nothing of the
             // dialog, so it can run after the close.
             if (!answer["remain_times"].IsAbsent()) {
               Config().status.registration = answer["remain_times"].Int();
             }
           },
       .shown = {opening(), [this](const Json& answer, RewardItems& reward) {
                   if (!IsOk(answer)) return Dismiss();
                   DrawChests(true);
                   view_.goldEffect.PlayParticle();
                   soundMgr().PlayEffect(SoundName::Gold);
                   // Hidden at once, so no second claim can be tapped while the dialog waits to
                   // close.
                   view_.btnReward.SetActive(false);
                   view_.btnReceived.SetActive(true);
                   // Closes with the toast's time, not at its end: leaving a table drops the
                   // toasts, and the claimed dialog has no other way out.
                   Toasts().CreateDropDown(
                       Format(_txt("获得%s金币"), numberFormat(reward.money.value_or(0))),
                       kToastSeconds);
                   opening().After(kToastSeconds, [this] { Dismiss(); });
                 }}});
}

}  // namespace meja
