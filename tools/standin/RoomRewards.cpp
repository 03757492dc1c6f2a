// The rewards behind a table's chest button: the play box, and the daily tasks of each game.
#include <algorithm>
#include <array>

#include "standin/Core/Server.h"
#include "standin/FreeGold.h"
#include "standin/MoneyRewards.h"

namespace meja::standin {
namespace {

// Keeps a Day for each player, with play box time and open tasks by game, and answers the list,
// claim and login calls from it. A Day is made when a player is first looked up and copies the
// account's rounds at that moment. A tick each second adds time for players in a room, but reaches
// only those who already have a Day. A claim goes to the box, a task or a handler in MoneyRewards,
// according to its type.
constexpr int kNotYet = 1;
constexpr int kProgressOnly = 1;
constexpr std::array kPlayboxSeconds{180, 600, 1200};
// Multiplied by the number of the box: 50,000, then 100,000, then 150,000.
constexpr int64_t kPlayboxGold = 50'000;

struct DailyTask {
  int id;
  bool needsWins;
  int target;
  int64_t gold;
  int nextId;  // 0 ends the chain.
};

constexpr std::array<DailyTask, 4> kTasks{{
    {1, false, 3, 30'000, 2},
    {2, false, 20, 200'000, 0},
    {3, true, 1, 50'000, 4},
    {4, true, 10, 400'000, 0},
}};
constexpr std::array kFirstTasks{1, 3};

// The id must be in the table, as the search result is dereferenced. Claim therefore tests first
// that the task is open.
const DailyTask& TaskOf(int id) { return *std::ranges::find(kTasks, id, &DailyTask::id); }
const char* ProgressType(const DailyTask& task) { return task.needsWins ? "win" : "play"; }

int64_t Rounds(const Json& rounds, int game, const DailyTask& task) {
  for (const Json& record : rounds.Items()) {
    if (record["gameid"].Int() != game) continue;
    // With 4 won and 6 lost, a task to play counts 10 and a task to win 4.
    return record["won_times"].Int64() + (task.needsWins ? 0 : record["lost_times"].Int64());
  }
  return 0;
}

// One player's day. A task counts the rounds since it was set.
class Day {
 public:
  explicit Day(const Account& player) : player_(player), roundsAtStart_(player.rounds) {}

  // The open tasks by id, each with the rounds from which it counts.
  std::map<int, int64_t>& Tasks(int game) {
    const auto [tasks, isNew] = tasksByGame_.try_emplace(game);
    if (isNew) {
      // Counts from the copy, not from now, so hands played before the game's tasks were first
      // asked for still count. With 12 then and 15 now, task 1 is already done.
      for (const int id : kFirstTasks) tasks->second[id] = Rounds(roundsAtStart_, game, TaskOf(id));
    }
    return tasks->second;
  }
  int64_t Count(int game, int id) {
    return Rounds(player_.rounds, game, TaskOf(id)) - Tasks(game).at(id);
  }
  // Absent once every box of the day is taken.
  Json PlayboxWait() const {
    if (boxesTaken == kPlayboxSeconds.size()) return {};
    // Time past the wait is cut to 0: 200 seconds in rooms read as 0 for the first box, not -20.
    return std::max(0, kPlayboxSeconds[boxesTaken] - secondsInRooms);
  }

  std::size_t boxesTaken = 0;
  int secondsInRooms = 0;

 private:
  const Account& player_;
  Json roundsAtStart_;
  std::map<int, std::map<int, int64_t>> tasksByGame_;
};

struct Days {
  std::map<const Account*, Day> byPlayer;
};

Day& DayOf(Server& server, const Account& player) {
  return server.State<Days>().byPlayer.try_emplace(&player, player).first->second;
}

Json TaskRecord(const Server& server, const DailyTask& task) {
  const std::string hands = std::to_string(task.target) + (task.target == 1 ? " hand" : " hands");
  return {{"id", task.id},
          {"icon", server.Url(std::string("/event/task_") + ProgressType(task) + ".png")},
          {"title", (task.needsWins ? "Win " : "Play ") + hands},
          {"progress_type", ProgressType(task)},
          {"progress_top", task.target}};
}

Json ListRewards(Server& server, const Account& player, const Json& params) {
  Day& day = DayOf(server, player);
  const int game = params["game_id"].Int();
  Json list = Json::List();
  Json byType = Json::Object();
  Json byId = Json::Object();
  for (const auto& [id, start] : day.Tasks(game)) {
    list.Push(TaskRecord(server, TaskOf(id)));
    // Each chain has at most one open task and keeps to one type, so the entries never overwrite
    // each other.
    byType.Set(ProgressType(TaskOf(id)), day.Count(game, id));
    byId.Set(std::to_string(id), day.Count(game, id));
  }
  if (params["type"].Int() == kProgressOnly) return byId;
  const int64_t interval = WelfareWait(server, player);
  const Json wait = day.PlayboxWait();
  return {{"welfare", {{"interval", interval}}},
          {"playbox", wait.IsAbsent() ? Json() : Json{{"secs", wait}}},
          {"task", {{"list", list}, {"progress", byType}}}};
}

Json Pay(Account& player, int64_t gold, std::string_view reason) {
  player.gold.Credit(gold, reason);
  return {{"money", player.gold.balance()}, {"money_add", gold}};
}

Reply Claim(Server& server, Account& player, const Json& params) {
  Day& day = DayOf(server, player);
  const std::string type = params["type"].Text();
  const auto& others = server.State<MoneyRewards>().claimByType;
  const bool isTableTask = type == "taskdaily" && !params["game_id"].IsAbsent();
  if (!isTableTask && others.contains(type)) return others.at(type)(player, params);
  // Once all boxes are taken the wait is absent, not 0, so the claim falls through to the refusal.
  if (type == "playbox" && day.PlayboxWait() == Json(0)) {
    day.secondsInRooms = 0;
    // The increment comes before the answer, whose playtime is the wait for the next box.
    const int64_t gold = kPlayboxGold * static_cast<int64_t>(++day.boxesTaken);
    return Pay(player, gold, type).Set("playtime", day.PlayboxWait());
  }
  const int game = params["game_id"].Int();
  const int id = params["taskid"].Int();
  // The test for an open task has to come first, because Count throws for an id that is not open.
  if (type != "taskdaily" || !day.Tasks(game).contains(id) ||
      day.Count(game, id) < TaskOf(id).target) {
    return Reply::Error(kNotYet, "This reward cannot be claimed now.");
  }
  const DailyTask& task = TaskOf(id);
  day.Tasks(game).erase(id);
  Json answer = Pay(player, task.gold, type);
  if (task.nextId == 0) return answer;
  const DailyTask& next = TaskOf(task.nextId);
  // Starts from the present rounds, so surplus hands are not carried over: with 25 played, task 2
  // still needs 20 more.
  day.Tasks(game)[next.id] = Rounds(player.rounds, game, next);
  return answer.Set("task", TaskRecord(server, next));
}

}  // namespace

void AddRoomRewards(Server& server) {
  server.Extend("User.login", [&server](Account& player) {
    const Json wait = DayOf(server, player).PlayboxWait();
    return Json{{"reward_remain_times", {{"playbox", {{"playtime", wait.Int()}}}}}};
  });
  server.OnMethod("Base.freeMoneyRoom", [&server](Account& player, const Json& params) {
    return ListRewards(server, player, params);
  });
  server.OnMethod("Base.getMoneyReward", [&server](Account& player, const Json& params) {
    return Claim(server, player, params);
  });
  server.Every(1, [&server] {
    for (auto& [player, day] : server.State<Days>().byPlayer) {
      if (server.rooms().Of(*player)) ++day.secondsInRooms;
    }
  });
}

}  // namespace meja::standin
