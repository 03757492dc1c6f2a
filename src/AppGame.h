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
  void OnDestroy();

 private:
  void MakeLobby();
  void OnLoginLobby();
  void OnLogoutLobby();
  void OnLogutGame();

  bool isLoggedOut_ = false;  // From a logout to the next sign-in.
  Scope life_;
};

}  // namespace meja
