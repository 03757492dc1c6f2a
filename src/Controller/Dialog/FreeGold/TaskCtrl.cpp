/*
 * Shows the server's daily tasks as rows, each pairing a DailyTask with the node that draws it.
 * Show loads the list once per opening, and ShowRows builds the rows and binds their buttons. A
 * claim either replaces a row's task with its follow-up or removes the row and slides the later
 * ones up. Rows change place, so the handlers know a row by its node and look it up again with
 * FindRow. counter_ holds the claimable rewards and tells the claim flow which claim is the last.
 */
#include "Controller/Dialog/FreeGold/TaskCtrl.h"

#include <algorithm>
#include <charconv>

#include "Common/BranchConfig.h"
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Rewards/RewardClaim.h"
#include "Controller/GameCtrl.h"
#include "Controller/LoadingCtrl.h"
#include "Host/Scene/Markup.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr int kGold = 1;
constexpr double kRowPitch = 80;
constexpr double kSlideSeconds = 0.2;
// In the order of DailyTask::kind, which starts at 1.
constexpr const char* kRewardSprites[] = {"tool_gold", "tool_remi", "tool_gaple", "tool_susun",
                                          "tool_horn"};

}  // namespace

// An unknown kind becomes gold, which keeps RewardSprite's table index within range. The count is
// not part of the task: it is looked up in progress under the task's progress_type, so tasks of
// the same type share one count.
DailyTask DailyTask::Read(const Json& task, const Json& progress) {
  const int kind = task["type"].Int(kGold);
  return {.id = task["id"],
          .title = task["title"].Text(),
          .kind = kind >= 1 && kind <= 5 ? kind : kGold,
          .amount = task["num"].Int64(),
          .icon = task["icon"].Text(),
          .progressType = task["progress_type"].Text(),
          .count = std::max<int64_t>(0, progress[task["progress_type"].Text()].Int64()),
          .top = std::max<int64_t>(0, task["progress_top"].Int64()),
          .status = task["status"].Int(),
          .guide = task["guide"].Text()};
}

// A count past the top is not shown as such: 7 of 5 reads "5/5".
std::string DailyTask::ProgressText() const {
  return IsDone() ? Format("%s/%s", top, top) : Format("%s/%s", count, top);
}

// A top of 0 counts as reached, so such a task has a full bar. A count of 3 with a top of 5 gives
// 0.6.
double DailyTask::BarValue() const {
  if (IsDone()) return 1;
  return top > 0 ? static_cast<double>(count) / static_cast<double>(top) : 0;
}

std::string DailyTask::RewardSprite() const { return kRewardSprites[kind - 1]; }

std::string DailyTask::RewardLabel() const {
  return "+" + (kind == kGold ? numberFormat(amount) : std::to_string(amount));
}

// Only the first four characters choose the kind of jump, so "store" matches as "stor". An unknown
// or empty guide leads nowhere.
TaskJump TaskJump::Of(const DailyTask& task) {
  const std::string_view guide = task.guide;
  const std::string_view head = guide.substr(0, 4);
  if (head == "game") {
    const std::string_view rest = guide.substr(4);
    int type = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), type);
    // The whole rest must be a number that fits an int: "game12" gives type 12, while "game" and
    // "game12x" give no jump.
    if (rest.empty() || error != std::errc() || end != rest.data() + rest.size()) return {};
    return {Kind::Game, static_cast<GameType>(type)};
  }
  if (head == "main") {
    const std::optional<GameType> main = BranchConfig::GetMainGame();
    // A dealer tip needs a game with a dealer, so Game99 stands in when there is no main game or
    // it has none.
    if (task.progressType == "dealer_tip" && (!main || !HasDealerGame(*main))) {
      return {Kind::Game, GameType::Game99};
    }
    return main ? TaskJump{Kind::Game, *main} : TaskJump{};
  }
  return head == "stor" ? TaskJump{Kind::Store} : TaskJump{};
}

void TaskCtrl::Show(FreeGoldCentre& centre, Node panel) {
  centre_ = &centre;
  view_ = TaskView{panel};
  panel.SetActive(true);
  if (!isLoaded_) Load();
}

// The row nodes are hidden, not destroyed, and the view is kept. Clearing isLoaded_ makes the next
// Show ask the server again.
void TaskCtrl::Close() {
  isLoaded_ = false;
  rows_.clear();
  counter_ = 0;
  if (!view_.root) return;
  for (const Node& row : view_.list.Children()) row.SetActive(false);
  view_.completeLabel.SetActive(false);
  view_.root.SetActive(false);
}

void TaskCtrl::Load() {
  // Set before the answer arrives, so showing the tab again meanwhile sends no second request. A
  // failed answer clears it to allow another try.
  isLoaded_ = true;
  view_.completeLabel.SetActive(false);
  Loading().DoCall([this] {
    Http().GetTask(centre_->opening(), [this](const Json& answer) {
      Loading().DoStop();
      if (IsOk(answer)) return ShowRows(answer);
      isLoaded_ = false;
    });
  });
}

void TaskCtrl::ShowRows(const Json& answer) {
  const std::vector<Json>& list = answer["list"].Items();
  rows_.clear();
  counter_ = 0;
  const std::vector<Node> views = view_.list.MakeRows(list.size());
  const Vec2 size = view_.list.Size();
  // The list must have its new height before the first PlaceOf, which measures from the list's top
  // edge.
  view_.list.SetSize({size.x, kRowPitch * static_cast<double>(views.size())});
  for (const Node& view : views) {
    view.SetLocalPosition(PlaceOf(rows_.size()));
    // Until the new row is added, rows_.size() is its own index, which picks both its task and its
    // place.
    Row& row =
        rows_.emplace_back(Row{DailyTask::Read(list[rows_.size()], answer["progress"]), view});
    if (row.task.status == DailyTask::ToClaim) ++counter_;
    Draw(row);
    centre_->AddTabClick(view.Child("BtnReceive"), [this, view] { OnClaim(view); });
    centre_->AddTabClick(view.Child("BtnGuide"), [this, view] { OnGuide(view); });
  }
  view_.completeLabel.SetActive(rows_.empty());
}

// The status and the guide decide what the row offers: the claim button, the completed icon or,
// while in progress, either the jump button or the plain bar. The jump button carries the progress
// as its label, since the bar is hidden then.
void TaskCtrl::Draw(const Row& row) {
  const DailyTask& task = row.task;
  const Node view = row.view;
  view.SetActive(true);
  view.Child("TaskName").SetLabel(EscapeMarkup(task.title));
  view.Child("IconReward").SetSprite(task.RewardSprite());
  view.Child("LbReward").SetLabel(task.RewardLabel());
  const Node sprite = view.Child("IconSprite");
  // An icon that is known as a sprite is used directly; any other is loaded as a picture from its
  // address.
  const bool hasSprite = sprite.TrySetSprite(UrlToName(task.icon));
  sprite.SetActive(hasSprite);
  view.Child("IconTexture").SetActive(!hasSprite);
  if (!hasSprite) view.Child("IconTexture").LoadPicture(task.icon);
  const Node bar = view.Child("ProgressBar");
  bar.SetValue(task.BarValue());
  bar.Child("NumLabel").SetLabel(task.ProgressText());
  view.Child("BtnGuide/Label").SetLabel(task.ProgressText());
  const bool hasJump = !task.guide.empty();
  bar.SetActive(!hasJump && task.status == DailyTask::InProgress);
  view.Child("BtnReceive").SetActive(task.status == DailyTask::ToClaim);
  view.Child("CompletedIcon").SetActive(task.status == DailyTask::Claimed);
  view.Child("BtnGuide").SetActive(hasJump && task.status == DailyTask::InProgress);
}

// Places count from the middle of the list. Three rows make it 240 high, so they stand at 80, 0
// and -80.
Vec2 TaskCtrl::PlaceOf(std::size_t index) const {
  const Vec2 list = view_.list.Size();
  return {0, list.y / 2 - kRowPitch / 2 - kRowPitch * static_cast<double>(index)};
}

// The pointer holds only until rows_ changes, so it must not be kept across a request.
TaskCtrl::Row* TaskCtrl::FindRow(Node rowView) {
  const auto found = std::ranges::find(rows_, rowView, &Row::view);
  return found == rows_.end() ? nullptr : &*found;
}

void TaskCtrl::OnClaim(Node rowView) {
  const Row* row = FindRow(rowView);
  if (!row) return;
  Claims().Claim(claim::kTaskDaily, *this,
                 {.fields = {.taskId = row->task.id},
                  .isLast = [this](const Json&) { return --counter_ <= 0; },
                  .shown = {centre_->opening(), [this, rowView](const Json& answer, RewardItems&) {
                              // Looked up anew, since the rows may have been rebuilt or removed
                              // while the claim was under way.
                              Row* claimed = FindRow(rowView);
                              if (!IsOk(answer) || !claimed) return;
                              if (!answer["task"].IsObject()) return RemoveRow(rowView);
                              // A follow-up starts from nothing, whatever its count.
                              claimed->task = DailyTask::Read(answer["task"], Json::Object());
                              Draw(*claimed);
                            }}});
}

// The list keeps its height, so the rows before the gap stay where they are. Of three rows,
// removing the second moves the third from -80 to 0.
void TaskCtrl::RemoveRow(Node rowView) {
  const auto found = std::ranges::find(rows_, rowView, &Row::view);
  if (found == rows_.end()) return;
  const std::size_t place = found - rows_.begin();
  rowView.SetActive(false);
  rows_.erase(found);
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    rows_[index].view.SetName("Task_" + std::to_string(index + 1));
    if (index >= place) rows_[index].view.Move(kSlideSeconds, PlaceOf(index));
  }
  // The hidden node takes the number after the last row, which keeps the names distinct: with two
  // rows left it becomes "Task_3".
  rowView.SetName("Task_" + std::to_string(rows_.size() + 1));
  view_.completeLabel.SetActive(rows_.empty());
}

// A game is entered directly, while the store is opened as a screen and the centre closes behind
// it.
void TaskCtrl::OnGuide(Node rowView) {
  const Row* row = FindRow(rowView);
  if (!row) return;
  const TaskJump jump = TaskJump::Of(row->task);
  if (jump.kind == TaskJump::Kind::Game) Games().LoginGame(jump.game);
  if (jump.kind == TaskJump::Kind::Store) {
    Navigate().Open(StoreScreen{PaymentScene::Store_Task});
    centre_->CloseNow();
  }
}

}  // namespace meja
