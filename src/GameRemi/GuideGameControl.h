// The first-play hint: until the player first taps a pile, an icon points at the piles from the
// fifth to the twelfth second of each of his turns. Once he has, it never shows again for him.
#pragma once

#include <string_view>

#include "GameBase/TableControl.h"

namespace meja::remi {

// The player's own mark: "0" once he has tapped a pile.
inline constexpr std::string_view kGuideKey = "IsGuideRemi";

class GuideGameControl : public TableControl {
 public:
  GuideGameControl(TableCtrl& table, Node guideLayer);

  bool IsWanted() const { return wanted_; }
  // The player's own turn begins; the count starts again from 0.
  void StartCountdown();
  // Another seat's turn, or the table sync.
  void StopCountdown();
  // The player tapped a pile.
  void StopGuideGame();

 private:
  void Stop();
  void OnClose() override { Stop(); }

  Node icon_;
  bool wanted_;
  Scope counting_{scope()};
};

}  // namespace meja::remi
