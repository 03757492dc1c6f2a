// The lucky wheel: spins for ten prizes, spins earned by won games, and a fund in IDR whose claim
// pays a real prize, sent by staff, or gold in its place.
#pragma once

#include "Controller/Dialog.h"
#include "Controller/Dialog/Luckwheel/LuckwheelState.h"
#include "Http/Data/RewardItems.h"
#include "View/Dialog/Luckwheel/LuckwheelView.h"

namespace meja {

class LuckwheelCtrl : public Dialog<LuckwheelView> {
 public:
  enum ClaimKind { RealPrize = 0, GoldInstead = 1 };

 private:
  void OnCreate() override;
  void OnClose() override;
  bool OnEscape() override;

  // Whether an answer to a request of that opening may still draw.
  bool IsCurrent(int shown) const { return IsActive() && shown == openings_; }
  void Wire(Node button, std::function<void()> handler);

  void Load();
  void ShowState(const Json& answer);
  void FillSlots();
  void RefreshAll();
  void RefreshButtons();
  void RefreshLabels();
  void CheckDailyLimit();
  void DrawTurnButton();
  void DrawFundBar(double shown);

  void StartLights();
  void StopLights();

  void OnTurn();
  void OnDrawn(const Json& answer, int shown);
  Task Spin(double degrees, RewardItems reward, bool isFund);
  void PlayFundEffect();
  void RampFund();

  void OnEarn();
  void OnStore();
  void OpenPanel();
  void ClosePanel();
  void OnClaim(ClaimKind kind);
  void OnClaimed(const Json& answer, ClaimKind kind, int shown);

  int openings_ = 0;
  WheelState state_;
  int lastSlot_ = 0;
  double shownFund_ = 0;
  int lightStep_ = 0;
  bool isPanelOpen_ = false;
  bool isSpinning_ = false;
  Vec2 backInsideAt_;
  Vec2 flyAt_;
  Scope lights_;
  Scope spin_;
  Scope ramp_;
  Scope pictures_{opening()};  // The prizes' downloads, of the table last drawn.
};

}  // namespace meja
