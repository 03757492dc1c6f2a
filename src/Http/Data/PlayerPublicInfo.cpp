/*
 * Converts the public player record to and from JSON text and maintains its statistics, a list
 * searched by game. Parse and ToString mirror each other through ReadGameStats and WriteGameStats.
 * AddGameData and SetGameData share EntryOf, which creates a missing entry, while GetGameData only
 * looks and returns a copy.
 */
#include "Http/Data/PlayerPublicInfo.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Host/Runtime/Json.h"
#include "Http/Data/VipConfig.h"

namespace meja {
namespace {

constexpr std::size_t kShortNameBytes = 10;
constexpr std::size_t kLongNameBytes = 15;

// The reference points into the vector, so use it before another entry is added.
GameStat& EntryOf(GameStats& stats, GameType game) {
  const auto found = std::ranges::find(stats, game, &GameStat::gameid);
  return found != stats.end() ? *found : stats.emplace_back(GameStat{game});
}

}  // namespace

GameStats ReadGameStats(const Json& list) {
  GameStats stats;
  for (const Json& entry : list.Items()) {
    // Without this check, an entry that names no game would be filed under whatever the default id
    // maps to.
    if (!entry.Has("gameid")) continue;
    stats.push_back(
        {ToGameType(entry["gameid"].Int()), entry["won_times"].Int(), entry["lost_times"].Int()});
  }
  return stats;
}

Json WriteGameStats(const GameStats& stats) {
  Json list = Json::List();
  for (const GameStat& stat : stats) {
    list.Push({{"gameid", GameId(stat.gameid)},
               {"won_times", stat.won_times},
               {"lost_times", stat.lost_times}});
  }
  return list;
}

std::optional<GameStat> GetGameData(const GameStats& stats, GameType game) {
  const auto found = std::ranges::find(stats, game, &GameStat::gameid);
  return found != stats.end() ? std::optional(*found) : std::nullopt;
}

void AddGameData(GameStats& stats, GameType game, int64_t won, int64_t lost) {
  GameStat& entry = EntryOf(stats, game);
  entry.won_times += won;
  entry.lost_times += lost;
}

// Replaces the counts where AddGameData adds: given 1 won and 0 lost, an entry of 3 and 1 becomes
// 1 and 0 here, but 4 and 1 there.
void SetGameData(GameStats& stats, GameType game, int64_t won, int64_t lost) {
  EntryOf(stats, game) = {game, won, lost};
}

PlayerPublicInfo PlayerPublicInfo::Parse(std::string_view text) {
  const Json info = Json::Parse(text);
  // The VIP level is clamped to the table, so 99 reads as 10 and -3 as 0.
  return {.name = info["name"].Text(),
          .sex = info["sex"].Int(kFemale),
          .avatar = info["avatar"].Text(),
          .gameInfo = ReadGameStats(info["gameInfo"]),
          .fb_id = info["fb_id"].Text(),
          .vipLv = std::clamp(info["vipLv"].Int(), 0, VipConfig::MaxLevel),
          .giftIcon = info["giftIcon"].Text(),
          .giftId = ReadInteger(info["giftId"]),
          .matchRank = info["matchRank"].Text()};
}

std::string PlayerPublicInfo::ToString() const {
  Json info{{"name", name},     {"sex", sex},
            {"avatar", avatar}, {"gameInfo", WriteGameStats(gameInfo)},
            {"vipLv", vipLv},   {"giftIcon", giftIcon}};
  if (!fb_id.empty()) info.Set("fb_id", fb_id);
  // Tests presence, not value: a gift id of 0 is still written.
  if (giftId) info.Set("giftId", *giftId);
  // "37" goes out as a number, "500+" as text, and an empty rank not at all.
  if (const auto rank = ToInteger(matchRank)) {
    info.Set("matchRank", *rank);
  } else if (!matchRank.empty()) {
    info.Set("matchRank", matchRank);
  }
  return info.Dump();
}

std::string PlayerPublicInfo::GetShortName() const { return Ellipsize(name, kShortNameBytes); }

std::string PlayerPublicInfo::GetLongName() const { return CutToBytes(name, kLongNameBytes); }

}  // namespace meja
