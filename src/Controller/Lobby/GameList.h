// The lobby's game buttons: their names, which of them can be played, and their order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Controller/Lobby/GameOrder.h"
#include "Host/Scene/ResourceManager.h"
#include "Host/Shell/Options.h"
#include "View/Lobby/LobbyView.h"

namespace meja {

// A game's name on its lobby button: the two Gaple types go by one name elsewhere, and one button
// leads to all the tournaments.
TextKey ButtonName(GameType game);
// The product table as the command line offers it, with the games of each lobby.
std::vector<ProductChoice> ProductChoices();

class GameList {
 public:
  using Handler = std::function<void(GameType)>;

  // Takes the buttons that the view's layout has, and the play-now and tournament entries.
  void Build(const LobbyView& view, const Handler& onGame, const Handler& onSelect);

  // Empty for a game that is not in the list.
  Node ButtonOf(GameType game) const;
  // Applies the level lock, and offers the room lists to a player with some experience.
  void Refresh(int level, int64_t exp);
  // How far the list must scroll for this game's button to stand where the first one does.
  double OffsetOf(GameType game) const;

  const GameOrder& order() const { return order_; }
  void LayOut(GameOrder order);

 private:
  void Wire(Node button, GameType game, const Handler& onGame, const Handler& onSelect);

  std::map<GameType, Node> buttons_;
  GameOrder order_;
  // The buttons, and the play-now button.
  std::vector<std::pair<GameType, Node>> entries_;
  bool offersRoomLists_ = false;
  Scope life_;
};

}  // namespace meja
