// The partner-app panel inside the activity centre: a seven-day campaign for another app. On the
// current day the go button opens that app; back here, the panel reloads, and once the server
// counts the day as done its reward is claimed.
#pragma once

#include <string>

#include "Controller/TouchDelay.h"
#include "Host/Runtime/Json.h"
#include "Host/Scene/Node.h"
#include "View/Dialog/Activity/MutualAppView.h"

namespace meja {

class AppGuideCtrl : private TouchDelay {
 public:
  static constexpr int kDays = 7;
  enum DayStatus { Expired = 0, ToDo = 1, Done = 2, Claimed = 3 };

  // Builds the panel under `parent` when it is not there, then loads it.
  void Show(Node parent);
  // Hides the panel; a load still out leaves it hidden.
  void Hide();
  // Loads it again while it shows (the app resumed).
  void Update();
  // The centre's view is going, and the panel with it.
  void Forget();

  int today() const { return today_; }
  bool isShowing() const { return isShowing_; }

 private:
  void Build(Node parent);
  void Load();
  void OnLoaded(const Json& answer);
  void FillDay(int day);
  void SetHelpOpen(bool open);
  void Go();
  void Claim();

  MutualAppView view_;
  Scope panel_;  // The panel's taps; cleared with its view.
  // Never cleared: an answer closes the overlay, and a claimed reward is the player's, also when
  // the panel has gone meanwhile.
  Scope calls_;
  int today_ = 0;
  std::string sourcePack_;
  Json days_;  // Day records under "1" to "7".
  bool isShowing_ = false;
  bool isHelpOpen_ = false;
};

}  // namespace meja
