/*
 * Turns the server's answers into reward rows and gives each row the texts and icon of its kind. A
 * task is measured by its count against its target, a timed reward by the seconds left, and the
 * prompt follows the same split.
 */
#include "Controller/Dialog/Room/RoomReward.h"

#include <algorithm>
#include <cmath>

#include "Common/Functions.h"
#include "Host/Runtime/Json.h"
#include "Host/Scene/Markup.h"

namespace meja {
std::string_view RoomReward::ClaimType() const {
  return kind == Kind::Task ? "taskdaily" : kind == Kind::Playbox ? "playbox" : "welfare";
}

std::string RoomReward::Name() const {
  // The title comes from the server, and the result is used as markup, so it has to be escaped.
  if (kind == Kind::Task) return EscapeMarkup(title);
  return _txt(kind == Kind::Playbox ? "在线宝箱" : "登陆奖励");
}

std::string RoomReward::Prompt() const {
  if (IsComplete()) return _txt("可领取");
  // Rounding up keeps a running wait from reading as zero: 0.4 seconds count as 1.
  return kind == Kind::Task ? Format("%s/%s", count, target) : getHMSTime(std::ceil(seconds));
}

std::string RoomReward::IconSprite() const {
  if (kind == Kind::Task) return UrlToName(iconUrl);
  return kind == Kind::Playbox ? "online_icon" : "heavengift_icon";
}

RoomReward ReadRoomTask(const Json& task) {
  return {.taskId = task["id"].Int64(),
          .title = task["title"].Text(),
          .iconUrl = task["icon"].Text(),
          .target = task["progress_top"].Int64()};
}

std::vector<RoomReward> ReadRoomRewards(const Json& answer) {
  std::vector<RoomReward> rewards;
  const auto addTimed = [&rewards](RoomReward::Kind kind, const Json& record, const char* key) {
    // A timed reward that the answer leaves out gets no row.
    if (record.IsObject()) rewards.push_back({kind, static_cast<double>(record[key].Int())});
  };
  addTimed(RoomReward::Kind::Welfare, answer["welfare"], "interval");
  addTimed(RoomReward::Kind::Playbox, answer["playbox"], "secs");
  for (const Json& entry : answer["task"]["list"].Items()) {
    RoomReward task = ReadRoomTask(entry);
    // Progress is looked up by the task's type and not by its id, so tasks of one type share a
    // count.
    task.count = answer["task"]["progress"][entry["progress_type"].Text()].Int64();
    // A task listed twice overwrites its first entry in place, so a task id stands for one row and
    // the order is kept.
    const auto same = std::ranges::find_if(rewards, [&task](const RoomReward& other) {
      return other.kind == task.kind && other.taskId == task.taskId;
    });
    (same == rewards.end() ? rewards.emplace_back() : *same) = std::move(task);
  }
  return rewards;
}

}  // namespace meja
