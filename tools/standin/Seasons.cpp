// The tournament hall's lists: matches, the points rank, mail and past matches. Each player has a
// made-up past, to which the matches that are really played are added.
#include "standin/Seasons.h"

#include <algorithm>

#include "Common/Functions.h"
#include "standin/Core/Server.h"
#include "standin/Paging.h"
#include "standin/Tables/Matches.h"

namespace meja::standin {
namespace {

// Answers the tournament hall's calls, most of them from one Season object that the handlers
// share. The attended list, the match details and a real player's points come from History, which
// puts finished matches ahead of twelve computed ones; the latter are not stored, as the same age
// gives the same match again. Points feed Ranking, and from that come the top list, the player's
// own row and the popup. What is written is the two sets in Seasons, which keep the summary to one
// showing and end the greeting once it is seen.
constexpr int kSeason = 5;
constexpr int kPageSize = 8;
constexpr int64_t kDay = 24 * 3600;
constexpr int64_t kSeasonLength = 14 * kDay;
constexpr int kLevelsAnIcon = 3;
constexpr int kPastMatches = 12;
constexpr int64_t kPastMatchGap = 70'000;  // Seconds.
// The made-up ids run from 900,001 to 900,012.
constexpr int kFirstPastId = 900'000;      // Above every room's id.
// Used for bots: an exp of 3,700 gives 100 points.
constexpr int64_t kExpAPoint = 37;
constexpr int kTopRewardMillions = 500;
constexpr int kRewardedRanks = 20;
constexpr int kTopListLength = 7;
constexpr int kLastSeasonRank = 12;
constexpr int kLastSeasonPoints = 386;
constexpr int kKeptPoints = 38;
constexpr int kMailCount = 12;
constexpr int kMailTemplates = 6;

std::string Gold(int64_t amount) { return numberString(amount) + " gold"; }

// Whole-number division: rank 3 gives 166M, rank 12 gives 41M. Ranks start at 1, as 0 would divide
// by zero.
std::string RewardFor(int rank) { return Format("%dM", kTopRewardMillions / rank); }

// Knows two games: whatever is not Game99Sng is named as poker.
std::string NameOf(const MatchKind& kind) {
  return (kind.game == GameType::Game99Sng ? "Domino QQ " : "Texas Poker ") +
         numberString(kind.fee);
}

// The title shows the gold for first place. Icons step up every three levels: levels 1 to 3 use
// sng_reward_1, and level 4 gives (4 - 1) / 3 + 1 = 2.
Json ListMatches(const Json& params) {
  std::vector<Json> rows;
  for (const MatchKind& kind : MatchList(ToGameType(params["game_id"].Int()))) {
    rows.push_back({{"title", "Win " + Gold(kind.PrizeFor(1).gold)},
                    {"player", kind.players},
                    {"price", kind.fee},
                    {"icon", Format("sng_reward_%d", (kind.level - 1) / kLevelsAnIcon + 1)},
                    {"lvl", kind.level}});
  }
  return PageOf(rows, params, kPageSize);
}

// Holds its own copy of the MatchKind, so a row outlives the match list it was taken from.
struct Attendance {
  int id;
  MatchKind kind;
  int64_t startedAt;
  int rank;
};

class Season {
 public:
  // The opening time is read once and then anchors the made-up matches, the mails and the popup's
  // dates, so they do not move between calls.
  explicit Season(Server& server) : server_(server), openedAt_(server.clock().UnixSeconds()) {}

  Json Index(const Account& player) {
    Json answer{{"season", kSeason}, {"top", OwnRow(player)}};
    // The insert reports true only for an id not yet in the set, so the summary goes out with the
    // first call and is absent later. Its rank and points are constants, the same for whoever
    // asks.
    if (server_.State<Seasons>().summarized.insert(player.id).second) {
      answer.Set("summary", {{"season", kSeason - 1},
                             {"rank", kLastSeasonRank},
                             {"point", kLastSeasonPoints},
                             {"reward", RewardFor(kLastSeasonRank)}});
    }
    return answer;
  }

  Json Top(const Account& player, const Json& params) {
    // sec is the time left in the current 14-day stretch of 1,209,600 seconds, counted from Unix
    // time 0. It is the full length right at a boundary and falls to 1, not 0, before the next.
    return PageOf(Ranking(), params, kPageSize)
        .Set("user", OwnRow(player))
        .Set("sec", kSeasonLength - server_.clock().UnixSeconds() % kSeasonLength);
  }

  // Asks without marking; Popup does that. A login that is not followed by the popup call leaves
  // the greeting owed.
  bool OwesGreeting(const Account& player) {
    return !Played(player).empty() && !server_.State<Seasons>().greeted.contains(player.id);
  }

  Json Popup(const Account& player) {
    server_.State<Seasons>().greeted.insert(player.id);
    std::vector<Json> best = Ranking();
    best.resize(kTopListLength);
    // Rounds down to a season boundary. An opening at 3,000,000 gives an end of 2,419,200, which
    // is day 28 from Unix time 0; st is then day 14 and et day 27, the last day inside the season.
    const int64_t end = openedAt_ - openedAt_ % kSeasonLength;
    return {{"season", kSeason - 1},
            {"rank", kLastSeasonRank},
            {"st", Date(end - kSeasonLength)},
            {"et", Date(end - kDay)},
            {"list", Json::List(best)}};
  }

  Json Mail(const Json& params) const {
    const Json match = NameOf(MatchList(GameType::Game99Sng).front());
    // Indexed by form, so the order here must match the template numbers sent as tmpl.
    const std::vector<Json> values[kMailTemplates] = {
        {kSeason},
        {match},
        {match},
        {kLastSeasonRank, RewardFor(kLastSeasonRank)},
        {kLastSeasonPoints, kLastSeasonRank, kKeptPoints},
        {kKeptPoints, "500+"}};
    std::vector<Json> mails;
    for (int age = 0; age < kMailCount; ++age) {
      const int form = age % kMailTemplates;
      // Twelve mails 70,000 seconds apart reach back 770,000 seconds, a little under nine days,
      // and each form comes up twice.
      const int64_t sentAt = openedAt_ - age * kPastMatchGap;
      mails.push_back({{"d", Date(sentAt)},
                       {"t", server_.clock().Format("%H:%M", sentAt)},
                       {"tmpl", form},
                       {"msg", form == 0 ? "Season {1} is on. Climb the ranking to win gold!" : ""},
                       {"val", Json::List(values[form])}});
    }
    return PageOf(mails, params, kPageSize).Set("sn", kMailCount);
  }

  Json Attended(const Account& player, const Json& params) {
    std::vector<Json> rows;
    for (const Attendance& match : History(player)) {
      rows.push_back({{"id", match.id},
                      {"attend", Time(match.startedAt)},
                      {"name", NameOf(match.kind)},
                      {"price", match.kind.fee},
                      {"rank", match.rank}});
    }
    return PageOf(rows, params, kPageSize);
  }

  // Rebuilds the list that Attended shows and looks the id up in it, so only matches from this
  // player's own list are found. A first place has a final of chips times players, the stacks of
  // the whole match; other ranks give 0.
  Reply Details(const Account& player, const Json& params) {
    const std::vector<Attendance> history = History(player);
    const auto match = std::ranges::find(history, params["id"].Int(), &Attendance::id);
    if (match == history.end()) return Reply::Error(1, "There is no such match.");
    const MatchKind& kind = match->kind;
    return Json{{"reward", Gold(kind.PrizeFor(match->rank).gold)},
                {"open", Time(match->startedAt)},
                {"final", match->rank == 1 ? kind.chips * kind.players : 0}};
  }

 private:
  std::string Date(int64_t at) const { return server_.clock().Format("%Y-%m-%d", at); }
  std::string Time(int64_t at) const { return server_.clock().Format("%Y-%m-%d %H:%M", at); }

  // The newest first.
  std::vector<Attendance> Played(const Account& player) {
    std::vector<Attendance> played;
    for (const MatchResult& result : server_.State<MatchResults>().finished) {
      const auto place = std::ranges::find(result.places, player.id, &MatchPlace::playerId);
      if (place == result.places.end()) continue;
      // Going in at the front turns the order of finished around.
      played.insert(played.begin(), {result.id, result.kind, result.startedAt, place->rank});
    }
    return played;
  }

  // The made-up part does not depend on the player, and it starts before openedAt_.
  std::vector<Attendance> History(const Account& player) {
    std::vector<Attendance> history = Played(player);
    for (int age = 1; age <= kPastMatches; ++age) {
      // Ages 3, 6, 9 and 12 are poker, the other eight Domino QQ.
      const auto kinds = MatchList(age % 3 == 0 ? GameType::GamePokerSng : GameType::Game99Sng);
      // Picks from the first half of the kinds. The list must have at least two, or the divisor is
      // 0.
      const MatchKind& kind = kinds[age % (kinds.size() / 2)];
      // The remainder keeps the rank within 1 to players. With 9 players, ages 1 to 5 give ranks
      // 1, 3, 7, 4 and 3.
      history.push_back({kFirstPastId + age, kind, openedAt_ - age * kPastMatchGap,
                         (age - 1) * age % kind.players + 1});
    }
    return history;
  }

  // Bots score from their exp and finished matches, real players from finished and made-up ones,
  // so a new player already has what the twelve bring.
  int64_t Points(const Account& player) {
    int64_t points = player.isBot ? player.exp / kExpAPoint : 0;
    for (const Attendance& match : player.isBot ? Played(player) : History(player)) {
      points += match.kind.PrizeFor(match.rank).points;
    }
    return points;
  }

  std::vector<Json> Ranking() {
    std::vector<Json> rows;
    for (const Account& player : server_.accounts().all()) {
      rows.push_back({{"mid", player.id},
                      {"fbuid", ""},
                      {"sex", player.sex},
                      {"nick", player.name},
                      {"point", Points(player)}});
    }
    // The sort is stable, so equal points keep the order of the accounts, and they still get
    // different ranks below.
    std::ranges::stable_sort(rows, std::greater(),
                             [](const Json& row) { return row["point"].Int64(); });
    int rank = 0;
    for (Json& row : rows) {
      row.Set("rank", ++rank);
      // From rank 21 on the row has no reward field at all.
      if (rank <= kRewardedRanks) row.Set("reward", RewardFor(rank));
    }
    return rows;
  }

  // The player must be among accounts().all(), as the row found is dereferenced at once. It goes
  // back as a copy, since the ranking ends with the call.
  Json OwnRow(const Account& player) {
    const std::vector<Json> rows = Ranking();
    return *std::ranges::find(rows, player.id, [](const Json& row) { return row["mid"].Int(); });
  }

  Server& server_;
  int64_t openedAt_;
};

}  // namespace

void AddSeasons(Server& server) {
  // The lambdas hold this reference, so the Season must live as long as the handlers do.
  Season& season = server.State<Season>();
  server.OnMethod("Match.lt", [](Account&, const Json& params) { return ListMatches(params); });
  server.OnMethod("Match.index",
                  [&season](Account& who, const Json&) { return season.Index(who); });
  server.OnMethod("Match.popup",
                  [&season](Account& who, const Json&) { return season.Popup(who); });
  server.OnMethod("Match.top",
                  [&season](Account& who, const Json& params) { return season.Top(who, params); });
  server.OnMethod("Match.uemail",
                  [&season](Account&, const Json& params) { return season.Mail(params); });
  server.OnMethod("Match.uattend", [&season](Account& who, const Json& params) {
    return season.Attended(who, params);
  });
  server.OnMethod("Match.uainfo", [&season](Account& who, const Json& params) {
    return season.Details(who, params);
  });
  server.Extend("User.login", [&season](Account& who) {
    return season.OwesGreeting(who) ? Json{{"switch", Json{{"season_pop", 1}}}} : Json::Object();
  });
}

}  // namespace meja::standin
