// The middle of the lobby: the game list in the product's layout. It is made once and never closes.
#pragma once

#include <optional>

#include "Controller/BaseCtrl.h"
#include "Controller/Lobby/GameList.h"
#include "Controller/Lobby/GamePages.h"
#include "Controller/Lobby/JackpotLabels.h"
#include "Controller/Lobby/Slide.h"

namespace meja {

class LobbyCtrl : public BaseCtrl {
 public:
  void New();
  void Show(std::function<void()> shown = {});
  void Hide();
  void UpdateLobbyView(bool isLogoutGame = false);

  // GameLobby stands for the product's main game.
  void OnGameClick(GameType game);
  void OnSelectClick(GameType game);

  // The whole lobby makes way for the room list, and comes back.
  void SelectRoom();
  void GoBackLobby();

 private:
  // The game that a tap asks for; nothing when the tap is to be ignored.
  std::optional<GameType> AcceptTap(GameType game);
  void ShowLastGame(bool isLogoutGame);
  void StartJackpots();
  void SetMoreGamesOpen(bool open);
  bool OnEscape() override;

  LobbyView view_;
  Slide slide_;
  GameList games_;
  std::optional<GamePages> pages_;
  std::optional<JackpotLabels> jackpots_;
  bool isMoreGamesOpen_ = false;
};

// Enters a room of the server's choice, unless a first-play guide is due and takes over.
void QuickPlay(GameType game);

// The room list and the store button's bonus, for Navigator.
void RegisterLobby();

}  // namespace meja
