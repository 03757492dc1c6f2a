// What tells the two dice games apart: the sic-bo table and the fish-prawn-crab hall speak the same
// messages, share every control and every step of a round, and differ only in what this record
// holds.
#pragma once

#include <span>
#include <string_view>

#include "Common/GameType.h"
#include "Common/PaymentScene.h"

namespace meja::dice {

struct DiceRules {
  std::span<const GameType> types;
  GameType type;
  // The scene's prefab.
  std::string_view scene;
  // The chip selector's root in the scene.
  std::string_view chipSelector;
  // The login success, which is also the table sync.
  int loginSuccess;
  // Real seats, without the hall's own-info panel.
  int seatCount;
  // At sic-bo the server seats whoever enters; in the hall the player takes a seat or bets without.
  bool seatedByServer;
  // The hall's panel that shows the player, seated or not, and the button of the players without a
  // seat.
  bool hasOwnPanel;
  // The chip selector's values: bet_scale1 onwards.
  int chipCount;
  // How often the menu bar redraws the network sign and the clock.
  double indicatorSeconds;
  // Whether "play on" after a kick-out asks for the same room.
  bool kickoutKeepsRoom;
  // The hall's bar opens a list with leave, stand up, feedback and the sound switch; the table's
  // has a leave button.
  bool hasListMenu;
  // Whether a win is the player's to announce even without a real seat.
  bool ownPanelWins;
  PaymentScene bankruptScene;  // The quick pay that a broke result box offers.
  PaymentScene plusScene;      // The discount offer behind the own gold label.
  PaymentScene betScene;       // The quick pay after refused taps on an area.
};

}  // namespace meja::dice
