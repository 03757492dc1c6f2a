// The daily tasks tab: the day's tasks with their progress and reward, a claim for each that is
// done, and a jump to the place where an unfinished one can be done.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/GameType.h"
#include "Controller/Dialog/FreeGold/FreeGoldTab.h"
#include "Controller/TouchDelay.h"
#include "Host/Runtime/Json.h"
#include "View/Dialog/FreeGold/FreeGoldView.h"

namespace meja {

struct DailyTask {
  static DailyTask Read(const Json& task, const Json& progress);

  enum Status { InProgress = 0, ToClaim = 1, Claimed = 2 };

  bool IsDone() const { return count >= top; }
  // "3/5", or the top twice once it is reached.
  std::string ProgressText() const;
  double BarValue() const;
  std::string RewardSprite() const;
  std::string RewardLabel() const;

  Json id;
  std::string title;
  int kind = 1;
  int64_t amount = 0;
  std::string icon;
  std::string progressType;
  int64_t count = 0;
  int64_t top = 0;
  int status = InProgress;
  std::string guide;
};

// Where a task's jump leads: a game to enter, the store, or nowhere.
struct TaskJump {
  enum class Kind { None, Game, Store };

  static TaskJump Of(const DailyTask& task);

  Kind kind = Kind::None;
  GameType game = GameType::GameLobby;
};

class TaskCtrl : public FreeGoldTab, protected TouchDelay {
 public:
  void Show(FreeGoldCentre& centre, Node panel) override;
  void Hide() override { view_.root.SetActive(false); }
  void Close() override;

 private:
  struct Row {
    DailyTask task;
    Node view;
  };

  void Load();
  void ShowRows(const Json& answer);
  void Draw(const Row& row);
  void OnClaim(Node rowView);
  void OnGuide(Node rowView);
  void RemoveRow(Node rowView);
  Row* FindRow(Node rowView);
  // Where the row of that place stands in the list.
  Vec2 PlaceOf(std::size_t index) const;

  FreeGoldCentre* centre_ = nullptr;
  TaskView view_;
  bool isLoaded_ = false;
  std::vector<Row> rows_;
  int counter_ = 0;
};

}  // namespace meja
