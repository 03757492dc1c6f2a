/*
 * Fills two login dialogs from records in the configuration and sends their claims through
 * RewardClaims. Both draw in OnCreate and wire their buttons in OnShown. The recall dialog moves
 * from its reward page to its play page once the reward pop-up has closed, then leads into a game.
 * The push dialog stays on one page: its claim first replaces Config().pushRewardData, and the
 * view's step then reads that record to decide between drawing again and closing.
 */
#include "Controller/Dialog/Rewards/LoginGiftCtrl.h"

#include "Common/BranchConfig.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Rewards/RewardClaim.h"
#include "Controller/GameCtrl.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr double kPlayTouchSeconds = 2;

}  // namespace

// Slots count from 1 and rewards from 0, so slot 1 shows entry 0. With two rewards, slots 1 and 2
// are filled and the rest hidden; entries beyond kSlots are not drawn.
void GiftSlotsView::Draw(const Json& rewards) const {
  for (int k = 1; k <= kSlots; ++k) {
    const Node slot = Slot(k);
    const Json& reward = rewards.At(k - 1);
    slot.SetActive(!reward.IsAbsent());
    if (reward.IsAbsent()) continue;
    slot.Child("ImgIcon").SetSpriteOr(reward["icon"].Text(), "tool_gold");
    slot.Child("LbText").SetLabel(reward["name"].Text());
  }
}

void RecallCtrl::OnCreate() {
  const Json& recall = Config().recallData;
  view_.btnClose.SetActive(false);
  view_.rewardPage.SetActive(true);
  view_.playPage.SetActive(false);
  view_.lbName.SetLabel(EscapeMarkup(Player().name) + ":");
  view_.lbDesc.SetLabel(Format(
      _txt("你最近好像很忙...\n回想曾一起叱咤牌场的时光，\n每天都期待你再次出现在身旁"
           "。\n翘首以盼了[3dab0c]%s[-]天，\n你终于来了！\n请收下为您特意准备的礼物，牌场见！"),
      recall["distance_days"].Int()));
  view_.rewards.Draw(recall["rewards"]);
}

void RecallCtrl::OnShown() {
  AddClick(view_.btnReward, [this] { Claim(); });
  AddClick(view_.btnPlay, [this] { Play(); });
}

void RecallCtrl::Claim() {
  Claims().Claim(claim::kRecall, *this,
                 {.shown = {opening(), [this](const Json& answer, RewardItems& reward) {
                              // The close button is still hidden and the back key does nothing, so
                              // a refused claim closes the dialog itself.
                              if (!IsOk(answer)) return Dismiss();
                              reward.func = {opening(), [this] { ShowPlayPage(); }};
                            }}});
}

void RecallCtrl::ShowPlayPage() {
  view_.rewardPage.SetActive(false);
  view_.btnClose.SetActive(true);
  view_.playPage.SetActive(true);
  view_.playPage.PlayTween();
}

void RecallCtrl::Play() {
  if (IsTouchDelay(kPlayTouchSeconds)) return;
  // A last game of 0 means none is known, and the branch's main game takes its place. If that is
  // empty too, the dialog just closes.
  const int last = Config().recallData["last_game"].Int();
  const auto game =
      last != 0 ? std::optional(static_cast<GameType>(last)) : BranchConfig::GetMainGame();
  Dismiss([game] {
    if (game) Games().LoginGame(*game);
  });
}

void PushRewardCtrl::OnCreate() { Draw(); }

void PushRewardCtrl::OnShown() {
  AddClick(view_.btnReward, [this] { Claim(); });
}

void PushRewardCtrl::Draw() {
  const Json& push = Config().pushRewardData;
  view_.lbTitle.SetLabel(push["title"].Text());
  view_.lbDesc.SetLabel(push["desc"].Text());
  view_.rewards.Draw(push["rewards"]);
}

void PushRewardCtrl::Claim() {
  const Json& push = Config().pushRewardData;
  Claims().Claim(claim::kPush, *this,
                 {.fields = {.pushAttach = push["push_attach"], .pushVer = push["push_ver"]},
                  .applied =
                      [](const Json& answer) {
                        const Json& next = answer["push_info"];
                        // An answer without a next reward empties the record, which makes the step
                        // below dismiss the dialog instead of drawing the old reward again.
                        Config().pushRewardData = next.HasValue() ? next : Json();
                      },
                  .shown = {opening(), [this](const Json& answer, RewardItems&) {
                              // A refused claim leaves the dialog and its record as they were, so
                              // the player can tap again.
                              if (!IsOk(answer)) return;
                              if (Config().pushRewardData.HasValue()) return Draw();
                              Dismiss();
                            }}});
}

}  // namespace meja
