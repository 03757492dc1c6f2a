// The rewards panel behind a table's chest button, and the play-box countdown, which runs for as
// long as the player is seated. It lasts for one table visit; every close keeps the remaining time.
#pragma once

#include <optional>
#include <vector>

#include "Controller/BaseCtrl.h"
#include "Controller/Dialog/Room/RoomReward.h"
#include "View/Dialog/Room/RoomRewardsView.h"

namespace meja {

class RoomRewardsCtrl : public BaseCtrl {
 public:
  // The panel opens next to the chest button, when one is given.
  void New(Node chest = {});
  void Show();

  void StartPlayboxCountdown();
  void EndPlayboxCountdown();
  bool IsPlayboxRunning() const { return isPlayboxRunning_; }

 private:
  struct Row {
    RoomReward reward;
    RoomRewardRow view;
  };

  void OnClose() override;
  bool OnEscape() override;

  void PlaceByChest() const;
  void Hide();
  void ShowRewards(const std::vector<RoomReward>& rewards);
  void Draw(const Row& row) const;
  void DrawState(const Row& row) const;
  Row* FindRow(RoomReward::Kind kind, int64_t taskId = 0);
  void SetWait(RoomReward::Kind kind, double seconds);

  void OnRowClick(Node rowRoot);
  void Claim(const RoomReward& reward);
  void OnClaimed(const RoomReward& reward, const Json& answer);
  void RefreshTasks();
  void ShowProgress(const Json& counts);

  void SetPlaytime(int seconds);
  void TickPlaybox(double elapsed);
  void StopPlaybox();

  RoomRewardsView view_;
  Node chest_;
  bool isShown_ = false;
  std::vector<Row> rows_;
  int claimableTasks_ = 0;
  Scope showing_{opening()};  // Cleared when the panel closes, and when it opens again.

  bool isPlayboxRunning_ = false;
  std::optional<double> playboxLeft_;  // Only while it counts down.
  Scope playboxTicks_{opening()};
};

}  // namespace meja
