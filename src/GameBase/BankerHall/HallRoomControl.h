// The hall's phase prompt: the room id, the phase with its countdown, the betting phase's last
// seconds heard, and a flicker for a tap on an area that cannot bet now.
#pragma once

#include "GameBase/TableControl.h"

namespace meja {

// What the prompt says; the server's table states map onto these.
enum class HallPhase { Dealing = 1, Betting = 2, Settling = 3, AboutToStart = 4 };

class HallRoomControl : public TableControl {
 public:
  // `isBanker` answers whether the player holds the banker's seat now.
  HallRoomControl(TableCtrl& table, Node layer, std::function<bool()> isBanker);

  void SetTableInfo();
  // Shows the phase at once and counts down from `seconds`; 0 shows no number.
  void SetPromptLabel(HallPhase phase, double seconds);
  void FlickerPromptLabel();

 private:
  void UpdatePromptLabel(double elapsed);
  void EndFlicker();

  std::function<bool()> isBanker_;
  Node tableInfo_;
  Node prompt_;
  HallPhase phase_ = HallPhase::AboutToStart;
  std::string text_;
  double count_ = 0;
  bool isCounting_ = false;
  bool hasWarned_ = false;
  bool isFlickering_ = false;
};

}  // namespace meja
