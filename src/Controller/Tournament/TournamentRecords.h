// What the tournament screens share of the server's answers, and the rules that need no screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/GameType.h"
#include "Host/Runtime/Json.h"

namespace meja {

// What stands for the rank of a player whom the season's list does not hold.
inline constexpr auto kUnranked = "500+";

struct Registration {
  GameType gameId = GameType::Game99Sng;
  int gameLevel = 0;
  std::optional<int64_t> price = {};  // Unknown for the next match: the server then checks it.
};

// A row of the hall's list.
struct MatchRow {
  static MatchRow From(const Json& row);

  std::string title;
  int player = 0;
  int64_t price = 0;
  std::string icon;
  int lvl = 0;
};

// A player's own place in a season.
struct Standing {
  static Standing From(const Json& record);

  std::string rank;
  std::string reward;
  std::string point;
  int season = 1;
};

// A player in the points rank, or in a finished season's top list.
struct RankRow {
  static RankRow From(const Json& row);

  int64_t mid = 0;
  std::string avatar;
  int sex = 0;
  int rank = 0;
  std::string rankText;  // As the server words it, such as "500+".
  std::string nick;      // Escaped for markup.
  std::string point;
  std::string reward;
};

template <class Row>
void AppendRows(std::vector<Row>& rows, const Json& answer) {
  for (const Json& row : answer["list"].Items()) rows.push_back(Row::From(row));
}

// 1, 2 or 3: the position of the match that suits a player with this much gold.
int GetGroup(int64_t money);
// Moves that match to the top, if the list has it.
void PutRecommendedFirst(std::vector<MatchRow>& rows, int64_t money);

std::string SeasonTitle(int64_t season);
std::string PointsText(int points);
// A mail's template in the player's language, with its values filled in and highlighted.
std::string MailText(const Json& mail);

}  // namespace meja
