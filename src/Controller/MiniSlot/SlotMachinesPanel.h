// The fruit slot's panel and its bar: the bet and the number of lines, a spin from its request to
// the count-up of its win, the reels, and the automatic spins, which go on while the panel is
// hidden.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Controller/MiniSlot/FruitSpin.h"
#include "Host/Runtime/Scope.h"
#include "Host/Runtime/Task.h"
#include "View/MiniSlot/SlotMachinesView.h"

namespace meja {

enum class SlotMachinesStatus { Idle = 1, ReqData, Running, Stopping };

class SlotMachinesPanel {
 public:
  // A spin's answer is heard in `answers`, which outlives the panel: one that comes after a close
  // still brings the player's money.
  explicit SlotMachinesPanel(Scope& answers) : answers_(answers) {}

  void InitBtnBar(SlotMachinesBarView bar);
  // Starts idle, on the second bet and five lines, with no automatic spins.
  void Init(SlotMachinesView view);
  // Slides the bar aside while the panel is out, and back, or a little out while spins run by
  // themselves, when it is in.
  void SetBtnBarActive(bool panelShown, std::function<void()> done = {});
  void Close();

  SlotMachinesStatus state() const { return state_; }
  bool IsAuto() const { return isAuto_; }

 private:
  struct Reel {
    int64_t target = 0;          // Where it scrolls to, in layout units.
    int top = 0;                 // The row index shown at the top when it rests.
    std::array<int, 3> icons{};  // What the three resting rows show; 0 draws any symbol.
    bool stopped = false;
  };

  int64_t Bet() const;
  int Lines() const;
  void ShowBet() const;
  void ShowLines() const;
  void EnableSteps(bool enabled) const;
  void SetNowState(SlotMachinesStatus state);
  void StepBet(int by);
  void StepLines(int by);
  void SwitchAuto();
  void OnSwitch();
  void PreviewLines();
  void HideLines() const;
  void HideGlows() const;

  void StartSpin(bool byLever);
  bool HasMoneyToSpin() const;
  void OnAnswer(int64_t request, const Json& answer);
  void Run(FruitSpin spin);
  void FillItem(int reel, Node item, int index) const;
  void Step(double elapsed);
  void ScrollReel(int reel, double seconds) const;
  void StopReels();
  Task StopSequence();
  Task CountUp(int64_t reward);
  void AddSpinCount();

  Scope& answers_;
  SlotMachinesBarView bar_;
  SlotMachinesView view_;
  Scope opening_;
  Scope timeout_{opening_};
  Scope stopping_{opening_};
  Scope preview_{opening_};
  Scope reelStep_{opening_};
  Scope barSlide_{opening_};

  std::vector<int64_t> bets_;
  int betIndex_ = 0;
  int lineIndex_ = 0;
  SlotMachinesStatus state_ = SlotMachinesStatus::Idle;
  bool isAuto_ = false;
  bool byLever_ = false;
  FruitSpin spin_;
  std::vector<FruitCell> hits_;
  std::array<Reel, kFruitReels> reels_{};
  double spinLeft_ = 0;
  double stepTime_ = 0;
  int spins_ = 0;
  int64_t total_ = 0;

  // Requests are numbered for the whole run, so that an answer is shown only for the spin that
  // waits for it, and money from an old answer never overwrites that of a newer one.
  int64_t sent_ = 0;
  int64_t awaited_ = 0;  // 0: none.
  int64_t answered_ = 0;
};

}  // namespace meja
