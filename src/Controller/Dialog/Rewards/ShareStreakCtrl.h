// The win-streak share after a game: five wins in a row at the table just left, at most once a
// day on this device, offer to tell the world, with a picture of the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Controller/Dialog.h"
#include "View/Dialog/Rewards/AfterGameView.h"

namespace meja {

// What the offer shows: the streak, and where it began.
struct WinStreak {
  int64_t count = 0;
  std::string game;             // Its display name, empty in the lobby.
  std::optional<int64_t> gold;  // The player's gold when the streak began, if it is known.
};

// "OriginGold" holds the game's name, "-" and the gold; a name may hold "-" itself.
WinStreak ReadStreakOrigin(const std::string& origin);

class ShareStreakCtrl : public Dialog<ShareStreakView, WinStreak> {
 public:
  // At each lobby login: counts the wins of each stay at a table, until the offer's close.
  void AddListener();
  // After a table has closed: queues the offer when it is due, and starts the count again.
  void AddPlayShareAction();
  // From a lobby login until the offer has closed.
  bool IsCounting() const { return !counting_.IsEmpty(); }

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnClose() override;
  void Share() const;
  std::string ShownGame() const;

  Scope counting_;
};

}  // namespace meja
