// The seven-day sign-in tab: a week of day cells, each claimed once on its day, and the chests
// of days 3, 5 and 7.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Controller/Dialog/FreeGold/FreeGoldTab.h"
#include "Controller/TouchDelay.h"
#include "Host/Runtime/Json.h"
#include "View/Dialog/FreeGold/FreeGoldView.h"

namespace meja {

// The week as "Base.freeMoneyLogin" tells it.
struct SignInWeek {
  static SignInWeek Read(const Json& login);

  enum class DayState { Claimed, Open, Missed };
  enum class ChestState { Locked, Ready, Opened };
  static constexpr int kDays = 7;
  static constexpr int kChests = 3;

  DayState StateOf(int day) const;
  ChestState StateOf(std::size_t chest) const;  // From 0.
  bool IsTodayClaimed() const { return !gotDaily.empty() && gotDaily.back() == today; }
  // How far the bar is filled after that many claimed days.
  static double BarValue(std::size_t claimed);
  // The chest's key: "t3", "t5" or "t7".
  static std::string KeyOf(std::size_t chest);
  static std::size_t Threshold(std::size_t chest) { return 2 * chest + 3; }
  // A line for each reward kind of the chest, each ending in a line break.
  std::string ChestLines(std::size_t chest) const;

  std::array<int64_t, kDays> daily{};
  Json heap;
  std::vector<int> gotDaily;
  std::vector<std::string> gotSum;
  int today = 1;
};

class SignInCtrl : public FreeGoldTab, protected TouchDelay {
 public:
  void Show(FreeGoldCentre& centre, Node panel) override;
  void Hide() override;
  void Close() override;

 private:
  void Load();
  void Draw();
  void DrawDay(int day) const;
  void DrawChest(std::size_t chest);
  void MakeReady(std::size_t chest);
  void OnTodayTap();
  void OnChestTap(std::size_t chest);
  void ToggleTip(std::size_t chest);
  void CloseTips();
  bool TakesLastReward();

  FreeGoldCentre* centre_ = nullptr;
  SignInView view_;
  std::optional<SignInWeek> week_;
  bool reqed_ = false;       // Loaded in this opening of the centre.
  bool isReceived_ = false;  // Today counts as claimed in this view.
  int counter_ = 0;          // Rewards of the tab still to claim.
  std::array<bool, SignInWeek::kChests> isClaimable_{};
  std::optional<std::size_t> openTip_;
};

}  // namespace meja
