// What the players at a table know of each other. It travels as JSON text in `usr_info` and
// `user_info`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/GameType.h"

namespace meja {

class Json;

inline constexpr int kFemale = 0;
inline constexpr int kMale = 1;

struct GameStat {
  bool operator==(const GameStat&) const = default;

  GameType gameid = GameType::GameLobby;
  int64_t won_times = 0;
  int64_t lost_times = 0;
};

using GameStats = std::vector<GameStat>;

GameStats ReadGameStats(const Json& list);
Json WriteGameStats(const GameStats& stats);
std::optional<GameStat> GetGameData(const GameStats& stats, GameType game);
// Both append an entry for a game that has none.
void AddGameData(GameStats& stats, GameType game, int64_t won, int64_t lost);
void SetGameData(GameStats& stats, GameType game, int64_t won, int64_t lost);

struct PlayerPublicInfo {
  // Whatever a peer's text lacks or has wrong takes its default.
  static PlayerPublicInfo Parse(std::string_view text);
  std::string ToString() const;
  bool operator==(const PlayerPublicInfo&) const = default;

  // At most 10 bytes and "...", for seats and rows. Like `name`, not yet escaped for markup.
  std::string GetShortName() const;
  // At most 15 bytes, as a chat line's sender.
  std::string GetLongName() const;

  std::string name = {};
  int sex = kFemale;
  std::string avatar = {};  // The address of the small picture.
  GameStats gameInfo = {};
  std::string fb_id = {};  // The id on the social network; empty for a guest.
  int vipLv = 0;
  std::string giftIcon = {};  // The sprite of the worn gift.
  std::optional<int64_t> giftId = {};
  std::string matchRank = {};  // The tournament rank: a number, "500+", or empty when not known.
};

}  // namespace meja
