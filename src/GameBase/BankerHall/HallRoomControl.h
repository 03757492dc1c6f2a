// The hall's phase prompt: the room id, the phase with its countdown, the betting phase's last
// seconds heard, and a flicker for a tap on an area that cannot bet now.
#pragma once

#include "GameBase/TableControl.h"

namespace meja {

// What the prompt says; the server's table states map onto these.
enum class HallPhase { Dealing = 1, Betting = 2, Settling = 3, AboutToStart = 4 };

// What one game's prompt says otherwise.
struct HallPromptRules {
  // Before the betting: the cards are dealt, or the dice shaken.
  TextKey dealing{"发牌中"};
  // Whether the betting's last seconds sound; a game with an alarm clock lets it sound them.
  bool warnsLastSeconds = true;
};

class HallRoomControl : public TableControl {
 public:
  // `isBanker` answers whether the player holds the banker's seat now.
  HallRoomControl(TableCtrl& table, Node layer, std::function<bool()> isBanker,
                  HallPromptRules rules = {});

  void SetTableInfo();
  // Shows the phase at once and counts down from `seconds`; 0 shows no number.
  void SetPromptLabel(HallPhase phase, double seconds);
  void FlickerPromptLabel();
  // The bet limit is reached: the notice of "PromptLabel1" stands over the phase for a moment.
  void ChangePromptLabel();

 private:
  void UpdatePromptLabel(double elapsed);
  void EndFlicker();

  std::function<bool()> isBanker_;
  HallPromptRules rules_;
  Node tableInfo_;
  Node prompt_;
  Node notice_;
  HallPhase phase_ = HallPhase::AboutToStart;
  std::string text_;
  double count_ = 0;
  bool isCounting_ = false;
  bool hasWarned_ = false;
  bool isFlickering_ = false;
};

}  // namespace meja
