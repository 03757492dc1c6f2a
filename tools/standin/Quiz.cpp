// Sports guessing: two tabs of matches over pages, bets through the ledger that keep the least gold
// a player must hold, and results that pay a win or refund a called-off match, each once.
#include "standin/Quiz.h"

#include <algorithm>
#include <cmath>

#include "standin/Core/Wording.h"
#include "standin/Paging.h"

namespace meja::standin {
namespace {

// Serves the sports guessing calls by building a short-lived Book for each request. Its
// constructor first gives the player's standing its sample bets, once, and then settles the bets
// whose wait is over, so every answer works on current statuses. Matches, their stakes and the bet
// counter are shared by all players, while a Standing holds one player's bets. Place debits the
// stake and records a Waiting bet; settling makes it Won, Lost or Cancelled; Collect pays the
// first and last of these and marks them Collected or Refunded. The numbers here go back as error
// codes.
enum Refusal { kNotYours = 1, kCollected = 2, kNoStake = 3, kTooPoor = 4, kNoOption = 5 };

constexpr auto kOpenTab = "1";
constexpr auto kSettledTab = "2";
constexpr auto kDotGroup = "sportguess";
constexpr int64_t kHour = 3'600;

struct Team {
  const char* name;
  const char* icon;
};
constexpr Team kIndonesia{"Indonesia", "team_idn"}, kThailand{"Thailand", "team_tha"},
    kMalaysia{"Malaysia", "team_mas"}, kVietnam{"Vietnam", "team_vie"},
    kPhilippines{"Philippines", "team_phi"}, kSingapore{"Singapore", "team_sgp"},
    kJapan{"Japan", "team_jpn"}, kKorea{"South Korea", "team_kor"},
    kAustralia{"Australia", "team_aus"}, kChina{"China", "team_chn"},
    kMyanmar{"Myanmar", "team_mya"}, kCambodia{"Cambodia", "team_cam"};

struct Fixture {
  const char* tab;
  Team team1, team2;
  std::optional<double> delta;
  int64_t hoursAway;  // Negative for a match already played.
  Quiz::Result result;
  int score1, score2;
  int64_t backers[2];  // Gold that others have staked on each team.
};

// Played matches come last: they are not on offer, and only the records show them.
const Fixture kFixtures[] = {
    {"1", kIndonesia, kThailand, 0.5, 3, Quiz::Team1Wins, 2, 1, {1'250'000, 830'000}},
    {"1", kMalaysia, kVietnam, {}, 5, Quiz::Drawn, 1, 1, {640'000, 700'000}},
    {"1", kMyanmar, kCambodia, 0, 6, Quiz::Team2Wins, 1, 2, {0, 0}},
    {"1", kJapan, kKorea, -0.5, 8, Quiz::Team2Wins, 0, 1, {2'400'000, 2'900'000}},
    {"1", kAustralia, kChina, 1.5, 20, Quiz::CalledOff, 0, 0, {980'000, 310'000}},
    {"1", kPhilippines, kSingapore, {}, 26, Quiz::Team1Wins, 3, 0, {120'000, 95'000}},
    {"1", kThailand, kVietnam, 1, 50, Quiz::Team1Wins, 2, 0, {1'800'000, 1'100'000}},
    {"2", kThailand, kJapan, {}, 4, Quiz::Team2Wins, 3, 5, {420'000, 610'000}},
    {"2", kIndonesia, kVietnam, 1.5, 6, Quiz::Team1Wins, 6, 2, {900'000, 380'000}},
    {"2", kMalaysia, kAustralia, {}, 22, Quiz::CalledOff, 0, 0, {210'000, 260'000}},
    {"2", kKorea, kChina, -1, 28, Quiz::Team1Wins, 4, 3, {300'000, 520'000}},
    {"2", kSingapore, kPhilippines, {}, 46, Quiz::Drawn, 2, 2, {75'000, 80'000}},
    {"2", kIndonesia, kMalaysia, 0.5, 52, Quiz::Team1Wins, 4, 1, {1'050'000, 990'000}},
    {"1", kIndonesia, kVietnam, {}, -30, Quiz::Team1Wins, 2, 0, {1'600'000, 900'000}},
    {"1", kThailand, kMalaysia, 0.5, -28, Quiz::Team2Wins, 1, 2, {1'100'000, 1'300'000}},
    {"2", kJapan, kThailand, {}, -26, Quiz::Team1Wins, 5, 3, {700'000, 450'000}},
    {"1", kKorea, kAustralia, {}, -24, Quiz::CalledOff, 0, 0, {2'050'000, 1'980'000}},
    {"2", kVietnam, kSingapore, -0.5, -22, Quiz::CalledOff, 0, 0, {330'000, 150'000}},
};
// Matches on offer are numbered from here and played ones from 100 higher, so the id alone tells
// them apart. The table gives 101 to 113 and 201 to 205.
constexpr int kFirstMatch = 101;

// The bets that a new player finds in the records, one of each settled status.
struct PastBet {
  std::size_t played;  // Among the played matches.
  int side;
  int64_t money;
  // Written as given, not worked out by Settle, so it must agree with the match's result: a Won
  // bet needs its side to have won, a Cancelled or Refunded one a call-off.
  int status;
};
// Oldest first, so that the records show the claimable ones at the top.
constexpr PastBet kPastBets[] = {
    {4, Quiz::Team2, 40'000, Quiz::Refunded}, {2, Quiz::Team1, 80'000, Quiz::Collected},
    {1, Quiz::Team1, 20'000, Quiz::Lost},     {3, Quiz::Draw, 30'000, Quiz::Cancelled},
    {0, Quiz::Team1, 50'000, Quiz::Won},
};

bool IsSettled(int status) { return status != Quiz::Waiting; }
bool IsClaimable(int status) { return status == Quiz::Won || status == Quiz::Cancelled; }

int Percent(int64_t part, int64_t whole) {
  return whole > 0 ? static_cast<int>(std::lround(100.0 * part / whole)) : 0;
}

class Book {
 public:
  Book(Server& server, Account& player)
      : server_(server),
        player_(player),
        quiz_(server.State<Quiz>()),
        standing_(quiz_.byPlayer[player.id]) {
    if (!standing_.isSeeded) Seed();
    Settle();
  }

  Json Index() const {
    return {{"min", Quiz::kMinRemain},
            {"tab", {{"1", "Football"}, {"2", "Futsal"}}},
            {"title", {{"1", "Football_title"}, {"2", "Futsal_title"}}},
            {"default", kOpenTab}};
  }

  Json Matches(const Json& params) const {
    std::vector<Json> rows;
    for (const Quiz::Match& match : quiz_.matches) {
      // A match past its kickoff stays listed, because the offer depends on the id alone; Place is
      // what refuses it.
      if (match.tab == params["tab"].Text() && IsOnOffer(match)) rows.push_back(Summary(match));
    }
    return PageOf(rows, params, Quiz::kPageSize);
  }

  Reply Detail(const Json& id) const {
    const Quiz::Match* match = Find(id);
    if (!match) return Reply::Error(kNoOption, "This match is no longer on offer.");
    Json options = Json::List();
    for (int side = Quiz::Team1; side <= Quiz::Draw; ++side) {
      if (side == Quiz::Draw && !match->hasDraw) continue;
      Json option{{"type", side},
                  {"name", OptionName(*match, side)},
                  {"bet_rate", match->odds[side]},
                  {"money", OwnStake(match->id, side)}};
      if (match->delta && side != Quiz::Draw) {
        // Adding 0.0 turns the -0.0 that comes from negating a 0 handicap into plain 0. A handicap
        // of 0.5 reads as 0.5 for team1 and -0.5 for team2.
        option.Set("delta", side == Quiz::Team1 ? *match->delta : -*match->delta + 0.0);
      }
      options.Push(option);
    }
    return Json(Counts(*match))
        .Set("delta_name", Reword("Handicap", player_.language))
        .Set("bet", options);
  }

  // Makes all its checks before it changes anything: the debit is the last step that can refuse,
  // and only then do the match's totals and the player's bets grow.
  Reply Place(const Json& params) {
    Quiz::Match* match = Find(params["id"]);
    // The fallback is -1 because 0 is Team1, and a missing type must not become a bet on it.
    const int side = params["type"].Int(-1);
    const bool isOption = side == Quiz::Team1 || side == Quiz::Team2 ||
                          (side == Quiz::Draw && match && match->hasDraw);
    if (!match || !IsOnOffer(*match) || !isOption) {
      return Reply::Error(kNoOption, "This option is not on offer.");
    }
    if (server_.clock().UnixSeconds() >= match->kickoff) return Reply::Error(Quiz::kMatchStarted);
    const int64_t money = params["money"].Int64();
    // Stops negative stakes too, which would pass the balance check below.
    if (money < 1) return Reply::Error(kNoStake, "Choose a stake first.");
    // With 50,000 gold a stake of 40,000 is taken, leaving exactly 10,000, and 40,001 is refused.
    if (player_.gold.balance() - money < Quiz::kMinRemain) {
      return Reply::Error(kTooPoor, "A bet must leave you at least 10,000 gold.");
    }
    if (!player_.gold.Debit(money, "sports bet")) return Reply::Error(kTooPoor);
    // Counts a player once for each match, however many bets follow. It has to look before the new
    // bet is added, or it would find that one and never count anybody.
    if (std::ranges::none_of(standing_.bets,
                             [&](const Quiz::Bet& bet) { return bet.match == match->id; })) {
      ++match->players;
    }
    match->stakes[side] += money;
    standing_.bets.push_back(
        {quiz_.nextBet++, match->id, side, money, Quiz::Waiting, server_.time()});
    Json stakes = Json::List();
    for (int option = Quiz::Team1; option <= (match->hasDraw ? Quiz::Draw : Quiz::Team2);
         ++option) {
      stakes.Push({{"bet_type", option},
                   {"bet_rate", match->odds[option]},
                   {"money", OwnStake(match->id, option)}});
    }
    return Json(Counts(*match)).Set("money", player_.gold.balance()).Set("bet", stakes);
  }

  Json LogIndex() const {
    return {{"tab", {{kOpenTab, "Open"}, {kSettledTab, "Settled"}}}, {"default", kOpenTab}};
  }

  Json Logs(const Json& params) const {
    const bool wantsSettled = params["tab"].Text() == kSettledTab;
    std::vector<Json> rows;
    for (auto bet = standing_.bets.rbegin(); bet != standing_.bets.rend(); ++bet) {
      if (IsSettled(bet->status) == wantsSettled) rows.push_back(Record(*bet));
    }
    return PageOf(rows, params, Quiz::kPageSize);
  }

  Reply Collect(const Json& params) {
    // Searches this player's bets only, so another player's id is not found. The id is accepted as
    // a number or as text.
    const auto bet = std::ranges::find_if(standing_.bets, [&](const Quiz::Bet& entry) {
      return Json(entry.id) == params["id"] || std::to_string(entry.id) == params["id"].Text();
    });
    if (bet == standing_.bets.end()) return Reply::Error(kNotYours, "This bet is not yours.");
    // The caller must name the status it means to collect. A bet that is waiting, lost or already
    // paid fails the first test.
    if (!IsClaimable(bet->status) || params["status"].Int(-1) != bet->status) {
      return Reply::Error(kCollected, "This bet has been collected.");
    }
    const bool isWin = bet->status == Quiz::Won;
    const Quiz::Match& match = *Find(Json(bet->match));
    // The stake left the balance in Place, so a win pays stake times odds in full, rounded down:
    // 50,000 at 1.85 gives 92,500. A called-off match gives back the stake alone.
    const int64_t paid =
        isWin ? static_cast<int64_t>(std::floor(bet->money * match.odds[bet->side])) : bet->money;
    player_.gold.Credit(paid, isWin ? "sports win" : "sports refund");
    // Has to change before the answer is built, or HasClaim would still count this bet and keep
    // the dot lit.
    bet->status = isWin ? Quiz::Collected : Quiz::Refunded;
    return Json{{"money", player_.gold.balance()}, {"add", paid}, {"red", HasClaim() ? 1 : 0}};
  }

  // The records' dot, by tab.
  Json Dots() const { return {{kOpenTab, 0}, {kSettledTab, HasClaim() ? 1 : 0}}; }

 private:
  // A new player has placed no bets yet.
  void Seed() {
    // Set before the newcomer test, so a newcomer is passed over for good and gets no sample bets
    // later.
    standing_.isSeeded = true;
    if (player_.isNewcomer) return;
    // Played matches form one run at the end of the list, so past.played is an offset from the
    // first; the largest, 4, needs five of them.
    const auto played = std::ranges::find_if(
        quiz_.matches, [&](const Quiz::Match& match) { return !IsOnOffer(match); });
    for (const PastBet& past : kPastBets) {
      const Quiz::Match& match = *(played + static_cast<std::ptrdiff_t>(past.played));
      // Only the records get these bets: no gold is debited, and the match's stakes and players
      // stay as they are.
      standing_.bets.push_back(
          {quiz_.nextBet++, match.id, past.side, past.money, past.status, -1e9});
    }
  }

  // Nothing here runs on a timer: a status moves on when the player's next request builds a Book.
  // With the 60-second wait, a bet placed at 100 stays Waiting until 160.
  void Settle() {
    for (Quiz::Bet& bet : standing_.bets) {
      if (bet.status != Quiz::Waiting || server_.time() < bet.placedAt + quiz_.settleSeconds) {
        continue;
      }
      const Quiz::Result result = Find(Json(bet.match))->result;
      // Results 0 to 2 have the same numbers as the sides, so they compare directly: Drawn and
      // Draw are both 2. CalledOff is 3 and matches no side, so it is tested first or it would
      // read as a loss.
      bet.status = result == Quiz::CalledOff              ? Quiz::Cancelled
                   : static_cast<int>(result) == bet.side ? Quiz::Won
                                                          : Quiz::Lost;
    }
  }

  bool HasClaim() const {
    return std::ranges::any_of(standing_.bets,
                               [](const Quiz::Bet& bet) { return IsClaimable(bet.status); });
  }

  bool IsOnOffer(const Quiz::Match& match) const { return match.id < kFirstMatch + 100; }

  // Compares ids as text, so callers with a number wrap it in Json. Played matches are found too,
  // which Record needs; an unknown id gives null.
  Quiz::Match* Find(const Json& id) const {
    for (Quiz::Match& match : quiz_.matches) {
      if (std::to_string(match.id) == id.Text()) return &match;
    }
    return nullptr;
  }

  int64_t OwnStake(int matchId, int side) const {
    int64_t total = 0;
    for (const Quiz::Bet& bet : standing_.bets) {
      if (bet.match == matchId && bet.side == side) total += bet.money;
    }
    return total;
  }

  std::string OptionName(const Quiz::Match& match, int side) const {
    const std::string& english = side == Quiz::Draw    ? std::string("Draw")
                                 : side == Quiz::Team1 ? match.team1
                                                       : match.team2;
    return Reword(english, player_.language);
  }

  Json Counts(const Quiz::Match& match) const {
    // The draw counts in the pool but not in the rates. The second rate is what the first leaves,
    // so they add up to 100: 1,250,000 against 830,000 gives 60 and 40. With nothing staked on
    // either team both are 0.
    const int64_t backed = match.stakes[Quiz::Team1] + match.stakes[Quiz::Team2];
    return {{"team1_rate", Percent(match.stakes[Quiz::Team1], backed)},
            {"team2_rate", backed > 0 ? 100 - Percent(match.stakes[Quiz::Team1], backed) : 0},
            {"attend_cnt", match.players},
            {"reward_pool", match.stakes[0] + match.stakes[1] + match.stakes[2]}};
  }

  Json Summary(const Quiz::Match& match) const {
    Json row{{"id", match.id},
             {"team1_name", Reword(match.team1, player_.language)},
             {"team2_name", Reword(match.team2, player_.language)},
             {"team1_icon", match.icon1},
             {"team2_icon", match.icon2},
             {"start_date", server_.clock().Format("%Y-%m-%d %H:%M", match.kickoff)}};
    if (match.delta) row.Set("delta", *match.delta);
    const Json counts = Counts(match);
    for (const auto& [key, value] : counts.Members()) row.Set(key, value);
    return row;
  }

  Json Record(const Quiz::Bet& bet) const {
    const Quiz::Match& match = *Find(Json(bet.match));
    Json row = Summary(match);
    // Replaces the match id that Summary put there, because Collect looks up bets by this id.
    row.Set("id", bet.id)
        .Set("bet_type", bet.side)
        .Set("bet_area", OptionName(match, bet.side))
        .Set("bet_money", bet.money)
        .Set("bet_rate", match.odds[bet.side])
        .Set("status", bet.status);
    // A score sent while the bet is waiting would give away the result; a called-off match has
    // none to show.
    if (IsSettled(bet.status) && match.result != Quiz::CalledOff) {
      row.Set("score1", match.score1).Set("score2", match.score2);
    }
    return row;
  }

  Server& server_;
  Account& player_;
  Quiz& quiz_;
  Quiz::Standing& standing_;
};

}  // namespace

Quiz::Quiz(Server& server) {
  // Kickoffs are set from the moment this state is made: 3 hours away means 10,800 seconds after
  // it, and a negative number lies before it.
  const int64_t now = server.clock().UnixSeconds();
  int onOffer = kFirstMatch;
  int played = kFirstMatch + 100;
  for (const Fixture& fixture : kFixtures) {
    const bool isPlayed = fixture.hoursAway < 0;
    Match match{.id = isPlayed ? played++ : onOffer++,
                .tab = fixture.tab,
                .team1 = fixture.team1.name,
                .team2 = fixture.team2.name,
                .icon1 = fixture.team1.icon,
                .icon2 = fixture.team2.icon,
                .delta = fixture.delta,
                .hasDraw = !fixture.delta || *fixture.delta == 0,
                .odds = {1.85, 2.05, 3.2},
                .kickoff = now + fixture.hoursAway * kHour,
                .result = fixture.result,
                .score1 = fixture.score1,
                .score2 = fixture.score2};
    match.stakes[Team1] = fixture.backers[0];
    match.stakes[Team2] = fixture.backers[1];
    // Takes one backer for each 25,000 gold and drops the remainder: 2,080,000 gives 83. Place
    // adds to this.
    match.players = (fixture.backers[0] + fixture.backers[1]) / 25'000;
    // A negative handicap swaps the two teams' odds, so team1 then pays 2.05 and team2 1.85; the
    // draw stays at 3.2.
    if (fixture.delta && *fixture.delta < 0) std::swap(match.odds[Team1], match.odds[Team2]);
    matches.push_back(match);
  }
}

void AddQuiz(Server& server) {
  server.OnMethod("SportGuess.index", [&server](Account& player, const Json&) -> Reply {
    return Book(server, player).Index();
  });
  server.OnMethod("SportGuess.matches", [&server](Account& player, const Json& params) -> Reply {
    return Book(server, player).Matches(params);
  });
  server.OnMethod("SportGuess.match", [&server](Account& player, const Json& params) {
    return Book(server, player).Detail(params["id"]);
  });
  server.OnMethod("SportGuess.bet", [&server](Account& player, const Json& params) {
    return Book(server, player).Place(params);
  });
  server.OnMethod("SportGuess.logIndex", [&server](Account& player, const Json&) -> Reply {
    return Book(server, player).LogIndex();
  });
  server.OnMethod("SportGuess.logs", [&server](Account& player, const Json& params) -> Reply {
    return Book(server, player).Logs(params);
  });
  server.OnMethod("SportGuess.getMoney", [&server](Account& player, const Json& params) {
    return Book(server, player).Collect(params);
  });
  server.Extend("User.login", Json::Parse(R"({"switch": {"sportguess": 1}})"));
  // Building a Book here seeds and settles the player's bets as well, so the dot is right before
  // the records are opened.
  server.Extend("Base.init", [&server](Account& player) {
    return Json{{"reddottips", {{kDotGroup, Book(server, player).Dots()}}}};
  });
}

}  // namespace meja::standin
