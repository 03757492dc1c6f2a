// The application's life: its start, the host's hooks, and what follows a sign-in and a game.
#pragma once

#include "Host/Runtime/Scope.h"

namespace meja {

class AppGame {
 public:
  // Runs the update check, and starts the game when that allows it.
  void Launch();
  void OnStartGame();

  void OnGamePause();
  void OnGameResume();
  void OnKeyboard(int keyCode);
  // Whether the window may close now. At a table the player is first asked what leaving asks, and
  // the game ends once the table has been left.
  bool OnCloseRequest();
  void OnDestroy();

 private:
  void MakeLobby();
  void OnLoginLobby();
  void OnLogoutLobby();
  void OnLogutGame();
  void QuitAfterTheTable();

  bool isLoggedOut_ = false;  // From a logout to the next sign-in.
  Scope life_;
  Scope quitting_;
};

}  // namespace meja
