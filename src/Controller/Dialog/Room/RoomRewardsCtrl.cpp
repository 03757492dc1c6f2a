/*
 * Runs the window of room rewards beside the chest, and the play box countdown. What belongs to a
 * visible window, such as requests, ticks and row clicks, hangs on showing_ and ends with Hide.
 * The countdown has its own ticks and goes on while the window is hidden, between
 * StartPlayboxCountdown and EndPlayboxCountdown. ShowRewards builds rows_ from an answer; later
 * changes find their row again through FindRow, which may well return null. Claims outlive the
 * window, so OnClaimed must work without rows.
 */
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"

#include <algorithm>
#include <cmath>

#include "Common/Destinations/Rewards.h"
#include "Common/EventMessage.h"
#include "Common/Whereabouts.h"
#include "Controller/RewardEffectCtrl.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Answer.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/ForThisPlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

using Kind = RoomReward::Kind;

constexpr double kTickSeconds = 1;
constexpr double kClaimDebounce = 2;
constexpr double kMargin = 12;
constexpr int kProgressOnly = 1;  // The request's `type`.

void SetRedDot(std::string_view key, int value) {
  Config().reddottips.Set(key, value);
  // Published after the value is set, so that listeners find the new one.
  Bus().Publish(EventMessage::Update_Reddot, false);
}

}  // namespace

void RoomRewardsCtrl::New(Node chest) {
  if (!Open()) return;
  chest_ = chest;
  view_ = viewMgr().Create<RoomRewardsView>();
  view_.root.SetActive(false);
  view_.btnClose.AddClick(opening(), [this] { Hide(); });
}

void RoomRewardsCtrl::Show() {
  if (!IsOpen() || isShown_) return;
  isShown_ = true;
  // Also drops the switch-off that an unfinished Hide has pending, which would otherwise take the
  // reopened window away.
  showing_.Clear();
  view_.root.SetActive(true);
  view_.btnClose.SetActive(true);
  PlaceByChest();
  view_.panel.KillTweens();
  view_.panel.ShowWindow(kWindowSeconds);
  ShowRewards({});
  // ShowRewards has just turned the loading mark off and the empty note on. Both are reversed
  // until the answer arrives.
  view_.loading.SetActive(true);
  view_.lbEmpty.SetActive(false);

  Bus().Listen(showing_, EventMessage::Game_Result, [this] { RefreshTasks(); });
  Http().GetRoomFreeMoney(showing_, GameId(Where().type), {}, {}, [this](const Json& answer) {
    if (!IsOk(answer)) return;
    ShowRewards(ReadRoomRewards(answer));
    if (const Row* box = FindRow(Kind::Playbox)) SetPlaytime(static_cast<int>(box->reward.seconds));
    showing_.Every(kTickSeconds, [this](double elapsed) {
      // The row is looked up at each tick, because rows may be rebuilt or removed in between.
      if (Row* row = FindRow(Kind::Welfare)) SetWait(Kind::Welfare, row->reward.seconds - elapsed);
    });
  });
}

// Above a chest in the lower half and below one in the upper, and never off the stage.
void RoomRewardsCtrl::PlaceByChest() const {
  if (!chest_) return;
  const Vec2 chest = chest_.Position();
  const Vec2 size = view_.panel.Size();
  // How far the panel's centre may lie from the middle of the stage. The panel must fit the stage
  // with its margins, or the bounds of the clamps below would cross.
  const Vec2 reach = (kStageSize - size) * 0.5 - Vec2{kMargin, kMargin};
  // The distance between the two centres: a panel 400 high and a chest 100 high give 250 + 12 =
  // 262. A chest at -200 then puts the panel at 62, before the clamp.
  const double gap = (size.y + chest_.Size().y) / 2 + kMargin;
  view_.panel.SetPosition({std::clamp(chest.x, -reach.x, reach.x),
                           std::clamp(chest.y + (chest.y < 0 ? gap : -gap), -reach.y, reach.y)});
}

void RoomRewardsCtrl::Hide() {
  if (!isShown_) return;
  isShown_ = false;
  // Must come before the closing animation, whose end is bound to the same scope and would be
  // dropped with the rest.
  showing_.Clear();
  rows_.clear();
  view_.btnClose.SetActive(false);
  view_.panel.KillTweens();
  view_.panel.CloseWindow(kWindowSeconds).Then(showing_, [this] { view_.root.SetActive(false); });
}

void RoomRewardsCtrl::ShowRewards(const std::vector<RoomReward>& rewards) {
  rows_.clear();
  claimableTasks_ = 0;
  for (const Node& root : view_.list.MakeRows(rewards.size())) {
    // rows_ grows by one in each pass, so its size is the index of the reward at hand until the
    // row is added.
    const RoomReward& reward = rewards[rows_.size()];
    Draw(rows_.emplace_back(Row{reward, {root}}));
    if (reward.kind == Kind::Task && reward.IsComplete()) ++claimableTasks_;
    // The login reward is collected on another screen, so its row is a button only where that
    // screen can be opened.
    root.SetButton(reward.kind != Kind::Welfare || Navigate().Has<FreeGoldScreen>());
    root.AddClick(showing_, [this, root] { OnRowClick(root); });
  }
  view_.scroll.ResetScroll();
  view_.loading.SetActive(false);
  view_.lbEmpty.SetActive(rows_.empty());
}

void RoomRewardsCtrl::Draw(const Row& row) const {
  const std::string sprite = row.reward.IconSprite();
  // A sprite that is unnamed or cannot be set gives way to the picture behind the reward's URL.
  const bool hasSprite = !sprite.empty() && row.view.icon.TrySetSprite(sprite);
  row.view.icon.SetActive(hasSprite);
  row.view.picture.SetActive(!hasSprite);
  if (!hasSprite) row.view.picture.LoadPicture(row.reward.iconUrl);
  row.view.lbName.SetLabel(row.reward.Name());
  DrawState(row);
}

void RoomRewardsCtrl::DrawState(const Row& row) const {
  row.view.lbPrompt.SetLabel(row.reward.Prompt());
  row.view.claimMark.SetActive(row.reward.IsComplete());
}

// Timed rewards keep a task id of 0, so for them the kind is enough.
RoomRewardsCtrl::Row* RoomRewardsCtrl::FindRow(Kind kind, int64_t taskId) {
  const auto found = std::ranges::find_if(rows_, [kind, taskId](const Row& row) {
    return row.reward.kind == kind && row.reward.taskId == taskId;
  });
  return found == rows_.end() ? nullptr : &*found;
}

void RoomRewardsCtrl::SetWait(Kind kind, double seconds) {
  Row* const row = FindRow(kind);
  if (!row) return;
  row->reward.seconds = seconds;
  DrawState(*row);
}

void RoomRewardsCtrl::OnRowClick(Node rowRoot) {
  // Matches by node and not by index, because the indexes shift when a claimed row is erased.
  const auto row = std::ranges::find(rows_, rowRoot, [](const Row& row) { return row.view.root; });
  if (row == rows_.end()) return;
  // Tested before completeness: this reward is never claimed here, even when its wait is over.
  if (row->reward.kind == Kind::Welfare) {
    Navigate().Open(FreeGoldScreen{FreeGoldScreen::kLogInRewardTab});
    Hide();
  } else if (row->reward.IsComplete()) {
    Claim(row->reward);
  } else {
    rowRoot.PlayAnimation("shake");
  }
}

void RoomRewardsCtrl::Claim(const RoomReward& reward) {
  if (IsTouchDelay(kClaimDebounce)) return;
  RewardClaim claim;
  if (reward.kind == Kind::Task) {
    claim.taskId = reward.taskId;
    claim.gameId = GameId(Where().type);
  }
  // The reward is copied, since its row may be gone when the answer comes.
  const auto credit = ForThisPlayer([this, reward](const Json& answer) {
    if (IsOk(answer)) OnClaimed(reward, answer);
  });
  // Bound to life() and not to showing_, so a claim is still credited after the window has closed.
  Http().GetMoneyReward(life(), reward.ClaimType(), claim, credit);
}

void RoomRewardsCtrl::OnClaimed(const RoomReward& reward, const Json& answer) {
  Module<RewardEffectCtrl>().New(Player().UpdatePlayer(answer));
  const bool isPlaybox = reward.kind == Kind::Playbox;
  if (isPlaybox) {
    SetRedDot("playbox", 0);
  } else if (--claimableTasks_ <= 0) {
    SetRedDot("task", 0);
  }
  // The box has a further wait: its row stays and counts down again, so this returns before the
  // removal below.
  if (isPlaybox && answer.Has("playtime")) return SetPlaytime(answer["playtime"].Int());

  Row* const row = FindRow(reward.kind, reward.taskId);
  if (!row) return;
  // The answer may bring a follow-up task, which takes over the claimed one's row with a count of
  // 0.
  if (answer["task"].IsObject()) {
    row->reward = ReadRoomTask(answer["task"]);
    return Draw(*row);
  }
  row->view.root.SetActive(false);
  // The row is a pointer into the vector, so its offset from the start gives the iterator to
  // erase.
  rows_.erase(rows_.begin() + (row - rows_.data()));
  view_.lbEmpty.SetActive(rows_.empty());
}

void RoomRewardsCtrl::RefreshTasks() {
  // Before the first answer there are no rows, and so nothing to refresh.
  if (rows_.empty()) return;
  Json ids = Json::List();
  for (const Row& row : rows_) {
    if (row.reward.kind == Kind::Task) ids.Push(row.reward.taskId);
  }
  Http().GetRoomFreeMoney(showing_, GameId(Where().type), kProgressOnly, ids,
                          [this](const Json& answer) {
                            if (IsOk(answer)) ShowProgress(answer);
                          });
}

void RoomRewardsCtrl::ShowProgress(const Json& counts) {
  claimableTasks_ = 0;
  for (Row& row : rows_) {
    if (row.reward.kind != Kind::Task) continue;
    // The present count is the fallback for a task that the answer does not mention.
    row.reward.count = counts[std::to_string(row.reward.taskId)].Int64(row.reward.count);
    if (row.reward.IsComplete()) ++claimableTasks_;
    DrawState(row);
  }
}

void RoomRewardsCtrl::StartPlayboxCountdown() {
  // The exchange sets the flag and returns its old value, so a second start changes nothing. The
  // open test comes first, so a closed controller does not set the flag.
  if (!IsOpen() || std::exchange(isPlayboxRunning_, true)) return;
  if (Config().playbox.playtime > 0) SetPlaytime(Config().playbox.playtime);
}

void RoomRewardsCtrl::EndPlayboxCountdown() {
  isPlayboxRunning_ = false;
  StopPlaybox();
}

void RoomRewardsCtrl::SetPlaytime(int seconds) {
  Config().playbox.playtime = seconds;
  SetWait(Kind::Playbox, seconds);
  // Without a running countdown the time is just stored and shown, and a time of 0 starts none. If
  // one is already ticking, 0 is let through, and the next tick ends it and lights the red dot.
  if (!isPlayboxRunning_ || (!playboxLeft_ && seconds <= 0)) return;
  playboxLeft_ = seconds;
  // The old ticks go first, or two sets would count the same time down at double speed.
  playboxTicks_.Clear();
  playboxTicks_.Every(kTickSeconds, [this](double elapsed) { TickPlaybox(elapsed); });
}

void RoomRewardsCtrl::TickPlaybox(double elapsed) {
  *playboxLeft_ -= elapsed;
  SetWait(Kind::Playbox, *playboxLeft_);
  if (*playboxLeft_ > 0) return;
  // Stops before the dot is set, so listeners find the countdown ended and the stored time at 0.
  StopPlaybox();
  SetRedDot("playbox", 1);
}

void RoomRewardsCtrl::StopPlaybox() {
  if (!playboxLeft_) return;
  // Keeps the rest for the next start, in whole seconds rounded up: 41.3 is stored as 42, and a
  // last tick that overshoots to -0.2 as 0.
  Config().playbox.playtime = static_cast<int>(std::ceil(std::max(*playboxLeft_, 0.0)));
  playboxLeft_.reset();
  playboxTicks_.Clear();
}

bool RoomRewardsCtrl::OnEscape() {
  if (!isShown_) return true;
  Hide();
  return false;
}

void RoomRewardsCtrl::OnClose() {
  // Ends the countdown first, which saves the time left for the next visit.
  EndPlayboxCountdown();
  isShown_ = false;
  rows_.clear();
  viewMgr().CloseView(view_.root, true);
}

}  // namespace meja
