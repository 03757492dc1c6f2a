// The slot room's own menu: leave, help, chat, and the two buttons that offer the player the mini
// or mega jackpot that another player has just won. The player leaves at once, without a question;
// the back key leaves as the button does. On the player's first visit the help opens by itself.
#pragma once

#include <optional>
#include <string>

#include "GameBase/TableMenu.h"
#include "Host/Runtime/Task.h"

namespace meja::slot {

// Another player's jackpot win, as the menu keeps it.
struct JackpotWin {
  std::string fromName;  // The winner's name, not yet escaped; empty when the seat has none.
  Vec2 playerPos;        // The winner's seat, in world coordinates.
  int64_t rewardMoney = 0;
};

class MenuControl final : public TableMenu {
 public:
  // A jackpot button flies in from the winner's seat for this long, growing from this scale.
  static constexpr double kFlightSeconds = 1;
  static constexpr double kFlightStartScale = 0.1;
  // Stored once the help has opened by itself.
  static constexpr auto kHelpShownKey = "IsShowedSlotHelp";

  // The layer "MenuLayer".
  MenuControl(TableCtrl& table, Node layer);

  void OnLeaveClick() override;
  void AskBeforeQuitting(Callback<> leaving) override;
  // Each keeps the latest win of its kind; the button shows once the first flight has landed.
  void UpdateMiniBtn(JackpotWin win);
  void UpdateMegaBtn(JackpotWin win);

 private:
  // One of the two jackpot buttons, with its latest win and its flying copies.
  struct Jackpot {
    bool isMini;
    Node button;
    std::string_view flights;  // The pool of its flying copies.
    std::optional<JackpotWin> latest = {};
  };

  void OnEscape() override;
  Task ShowHelpOnFirstVisit();
  void Fly(Jackpot& jackpot, JackpotWin win);
  void OnJackpotClick(const Jackpot& jackpot) const;
  void OnClose() override;

  Node layer_;
  Jackpot mini_;
  Jackpot mega_;
};

}  // namespace meja::slot
