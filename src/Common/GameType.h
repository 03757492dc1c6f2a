// The games, by the number that travels as `game_id`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace meja {

enum class GameType : int {
  GameLobby = 0,
  BigSmall = 3,  // Sic-bo.
  Game4A = 7,    // Card compare.
  Game99 = 8,
  GameGaple = 9,
  Game99H = 10,
  ExtendH = 11,  // The fish-prawn-crab hall.
  GameSusun = 12,
  GameRemi = 13,
  GamePoker = 14,
  GameSamgong = 15,
  GameSakongH = 17,
  Game99Sng = 18,
  GamePokerSng = 19,
  GameGapleNew = 21,
  GameSlotMachines = 22,
};

constexpr int GameId(GameType type) { return static_cast<int>(type); }
// Any number converts; one that names no game has no name and is in no set.
constexpr GameType ToGameType(int gameId) { return static_cast<GameType>(gameId); }

// Every game that the service knows, the lobby left out, in the order of their numbers.
std::vector<GameType> KnownGames();
// The name of its enumerator, as a reference names it: "Game99".
std::string_view GameCode(GameType type);
// The name that screens show, translated; empty for the lobby and for an unknown game.
std::string GameName(GameType type);
// The key of that name, to translate later; empty for an unknown game.
std::string_view GameNameKey(GameType type);
// Whether the table seats a dealer figure.
bool HasDealerGame(GameType type);
// Whether the game is a sit-and-go tournament.
constexpr bool MatchGame(GameType type) {
  return type == GameType::Game99Sng || type == GameType::GamePokerSng;
}

}  // namespace meja
