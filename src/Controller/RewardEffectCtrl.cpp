/*
 * Turns a reward into a centred row of icon slots that pop in one after another under a title,
 * then closes and calls the reward's func. New closes an earlier pop-up, creates the view, builds
 * the hidden slots and starts Show. Show and the PopIn tasks run in show_, which Close clears
 * before it takes the view away.
 */
#include "Controller/RewardEffectCtrl.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GameConfig.h"
#include "View/Reward/RewardSlot.h"

namespace meja {
namespace {

constexpr double kSlotPitch = 174;
constexpr double kSlotY = 6;

constexpr double kTitleSeconds = 0.2;
constexpr double kStripDelay = 0.1;
constexpr double kStripSeconds = 0.3;
constexpr double kStaySeconds = 1.5;

constexpr double kSlotFadeSeconds = 0.25;
constexpr double kSlotShrunk = 0.8;
constexpr double kShrinkSeconds = 0.1;
constexpr double kReboundDelay = 0.07;
constexpr double kSlotRebound = 1.1;
constexpr double kReboundSeconds = 0.05;

// The order of the pushes is the order of the slots on screen, from left to right: horn, money,
// the tools, the extra item and last the gifts.
std::vector<RewardItem> Entries(const RewardItems& reward) {
  std::vector<RewardItem> entries;
  const auto addTool = [&](const char* icon, std::optional<int64_t> count) {
    // Tests whether a count is present, not how large it is: a count that holds 0 still gets a
    // slot.
    if (count) entries.push_back({icon, Format(_txt("%s个"), numberFormat(*count))});
  };
  if (reward.horn) entries.push_back({"horn", Format(_txt("%s个"), *reward.horn)});
  if (reward.money) entries.push_back({"gold_icon6", numberFormat(*reward.money)});
  addTool("sortcard", reward.sortcard);
  addTool("remi_note", reward.remi_note);
  addTool("gaple_note", reward.gaple_note);
  if (reward.extend) entries.push_back(*reward.extend);
  entries.insert(entries.end(), reward.gifts.begin(), reward.gifts.end());
  return entries;
}

// Fades the slot in while its scale dips, overshoots to 1.1 and settles at 1. The caller must have
// left the slot inactive at its place.
Task PopIn(Node slot) {
  slot.SetActive(true);
  slot.Alpha(kSlotFadeSeconds, 1);
  const Tween shrink = slot.Scale(kShrinkSeconds, kSlotShrunk);
  co_await Seconds(kReboundDelay);
  // The shrink is cut off after 0.07 of its 0.1 seconds, and the rebound goes on from the scale
  // reached. Left running, it would work against the rebound on the same scale.
  shrink.Kill();
  co_await slot.Scale(kReboundSeconds, kSlotRebound);
  slot.Scale(kReboundSeconds, 1);
}

}  // namespace

void RewardEffectCtrl::New(const RewardItems& reward) {
  // This must come before the new view is stored, since Close acts on view_ and then empties it.
  Close();
  view_ = viewMgr().Create<RewardEffectView>(Layer::Overlay);
  view_.title.SetSprite("title_" + Config().languageName);
  show_.Run(Show(MakeSlots(Entries(reward)), reward.func));
}

void RewardEffectCtrl::Close() {
  show_.Clear();
  viewMgr().CloseView(view_.root, true);
  view_ = {};
}

std::vector<Node> RewardEffectCtrl::MakeSlots(const std::vector<RewardItem>& entries) const {
  const double rowWidth = static_cast<double>(entries.size()) * kSlotPitch;
  // Shrinks the whole strip when the slots are wider than the stage; a row that fits keeps its
  // scale. With no entries the width is 0 and the division is skipped.
  if (rowWidth > kStageSize.x) view_.items.SetScale(kStageSize.x / rowWidth);

  std::vector<Node> slots;
  // The centre of the first slot, chosen so that the row is centred on 0. Three entries are 522
  // wide, so x starts at (174 - 522) / 2 = -174 and the slots stand at -174, 0 and 174.
  double x = (kSlotPitch - rowWidth) / 2;
  for (const RewardItem& entry : entries) {
    const RewardSlot slot{viewMgr().CreatePrefab(RewardSlot::kPrefab, view_.items)};
    slot.icon.SetSpriteOr(entry.icon, "gift_default");
    slot.lbReward.SetLabel(entry.name);
    slot.root.SetLocalPosition({x, kSlotY});
    // Stays hidden until PopIn switches it on in its turn.
    slot.root.SetActive(false);
    slots.push_back(slot.root);
    x += kSlotPitch;
  }
  return slots;
}

Task RewardEffectCtrl::Show(std::vector<Node> slots, Callback<> closed) {
  soundMgr().PlayEffect(SoundName::Gold);
  view_.title.Scale(kTitleSeconds, 1);
  view_.titleLight.Alpha(kTitleSeconds, 1);
  view_.particles.PlayParticle();
  co_await Seconds(kStripDelay);
  view_.strip.Alpha(kStripSeconds, 1);
  view_.strip.Scale(kStripSeconds, 1);
  for (const Node& slot : slots) {
    show_.Run(PopIn(slot));
    // The next slot starts 0.12 seconds after this one, just as the overshoot ends. The fade takes
    // 0.25 seconds, so neighbouring slots overlap.
    co_await Seconds(kReboundDelay + kReboundSeconds);
  }
  co_await Seconds(kStaySeconds);
  // Closing first means that the pop-up is gone when the callback runs.
  Close();
  closed();
}

}  // namespace meja
