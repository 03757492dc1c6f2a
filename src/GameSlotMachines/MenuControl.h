// The slot room's own menu: leave at once, help, chat, and the two buttons that offer another
// player's mini or mega jackpot.
#pragma once

#include <cstdint>
#include <string>

#include "GameBase/TableControl.h"

namespace meja::slot {

// Another player's mini or mega jackpot, which the menu's button offers.
struct JackpotWin {
  std::string fromName;
  Vec2 playerPos;
  int64_t rewardMoney = 0;
};

class MenuControl : public TableControl {
 public:
  MenuControl(TableCtrl& table, Node layer);

  // Sends the leave at once, without a question.
  void OnLeaveClick();
  void UpdateMiniBtn(const JackpotWin& win);
  void UpdateMegaBtn(const JackpotWin& win);

 private:
  Node layer_;
};

}  // namespace meja::slot
