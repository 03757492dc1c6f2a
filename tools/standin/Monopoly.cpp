// The dice board's methods: the board, a throw and what its cell pays through the ledger, the
// video bonus, the stage rewards (each once), the points rank and the player's record.
#include "standin/Monopoly.h"

#include <algorithm>
#include <array>

#include "Common/Functions.h"
#include "standin/FreeGold.h"
#include "standin/MoneyRewards.h"

namespace meja::standin {
namespace {

constexpr int kRefused = 1;
constexpr int kCells = 20;
constexpr int kAdTypeBoard = 5;
constexpr int64_t kPassStartPoints = 100;
// Gold for one packet; the cell's `num` counts packets.
constexpr int64_t kRedPacketGold = 50'000;

enum CellType {
  kGold = 1,
  kTool = 2,
  kGrade = 3,
  kRedPacket = 4,
  kHorn = 5,
  kRemiNote = 6,
  kGapleNote = 7,
  kAdGold = 8,
  kAdGrade = 9,
  kGift = 10
};
// The meaning of `num` follows the type: an amount of gold, a count of items or packets, or
// points.
struct Cell {
  int type;
  const char* icon;
  int64_t num;
};
// Cells 2 to 20; the first is the start.
constexpr std::array<Cell, kCells - 1> kBoard{{
    {kGold, "gold_small", 20'000},
    {kGrade, "score", 50},
    {kTool, "sortcard", 2},
    {kAdGold, "ad_gold", 50'000},
    {kHorn, "horn", 3},
    {kGold, "gold_big", 100'000},
    {kRedPacket, "red_packet", 1},
    {kGrade, "score", 100},
    {kGift, "gift_rose", 1},
    {kRemiNote, "remi_note", 2},
    {kGold, "gold_small", 30'000},
    {kAdGrade, "ad_score", 80},
    {kGapleNote, "gaple_note", 2},
    {kGrade, "score", 30},
    {kGold, "gold_big", 200'000},
    {kHorn, "horn", 1},
    {kTool, "sortcard", 1},
    {kGold, "gold_small", 50'000},
    {kGrade, "score", 60},
}};

// The cells that give items, each counted on the account.
struct Item {
  int type;
  // A pointer to the account's counter, so that one loop in Pay can raise whichever item the cell
  // gives.
  int Account::*count;
  const char* key;
  const char* name;
};
constexpr Item kItems[] = {{kTool, &Account::sortCards, "sortcard", "%s Susun sorters"},
                           {kHorn, &Account::horns, "horn", "%s horns"},
                           {kRemiNote, &Account::remiNotes, "remi_note", "%s Remi counters"},
                           {kGapleNote, &Account::gapleNotes, "gaple_note", "%s Gaple counters"}};

struct Stage {
  int64_t score;
  int64_t gold;  // 0 for the gift stage.
};
// Scores must rise from stage to stage, since Stages takes the last one reached as the player's
// stage. Stage numbers start at 1, so stage n is entry n - 1.
constexpr std::array<Stage, 5> kStages{
    {{100, 50'000}, {300, 100'000}, {600, 0}, {1'000, 300'000}, {1'500, 1'000'000}}};
constexpr int kStageGiftId = 302;
constexpr auto kStageGiftIcon = "gift_car";
constexpr auto kStageGiftName = "Race car";
constexpr int kCellGiftId = 301;
constexpr auto kCellGiftName = "Rose";

// The year, month and day of a day counted from the epoch.
std::array<int64_t, 3> DateOf(int64_t day) {
  // Counts days from 1 March of year 0, so that a leap day falls at the end of a year, and splits
  // them into eras of 400 years, or 146,097 days. Day 0 gives 719,468: era 4, year 369 of the era,
  // day 306 of that year, which is 1 January 1970.
  const int64_t z = day + 719'468;
  // Division truncates towards zero, so a negative count is shifted first to round down.
  const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const int64_t dayOfEra = z - era * 146'097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February close a year that began in March, so they belong to the next calendar
  // year.
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, dayOfYear - (153 * mp + 2) / 5 + 1};
}

Json& Add(Json& answer, const Json& members) {
  for (const auto& member : members.Members()) answer.Set(member.key, member.value);
  return answer;
}

std::string DateText(int64_t day) {
  const auto [year, month, date] = DateOf(day);
  return Format("%s-%02d-%02d", year, month, date);
}

// A short-lived view of one player's standing, built anew for each request. The standing itself
// lives in the server's state, so changes made here last. The constructor brings it up to date
// first, and the other methods rely on that.
class Board {
 public:
  Board(Server& server, Account& player)
      : server_(server),
        player_(player),
        state_(server.State<Monopoly>()),
        standing_(state_.byPlayer[player.id]) {
    // A new day only gives the throws back. The piece, the points, the claimed stages and a
    // waiting video offer carry over.
    if (standing_.day != server.Today()) {
      standing_.day = server.Today();
      standing_.thrownToday = 0;
    }
    // The die is drawn ahead, because the client is told its value before the throw that uses it.
    if (standing_.dice == 0) standing_.dice = DrawDie();
  }

  int64_t Wins() { return WinsToday(server_, player_, 0); }
  // One throw for every three wins, up to six: 7 wins earn 2, and from 18 wins on the number stays
  // at 6.
  int Earned() {
    return static_cast<int>(
        std::min<int64_t>(Wins() / Monopoly::kWinsForAThrow, Monopoly::kEarnedThrowsADay));
  }
  // Worked out afresh from the day's wins instead of being stored. With 7 wins and 4 throws made,
  // 3 + 2 - 4 leaves 1.
  int ThrowsLeft() {
    return std::max(0, Monopoly::kFreeThrowsADay + Earned() - standing_.thrownToday);
  }
  // Progress towards the next earned throw: after 7 wins, `num` is 7 - 2 * 3 = 1 out of a `cnt` of
  // 3.
  Json Play() {
    return Json{{"num", Wins() - Earned() * Monopoly::kWinsForAThrow},
                {"cnt", Monopoly::kWinsForAThrow},
                {"times", Earned()}};
  }
  // Answers 2 for claimed, 1 for reached and claimable, 0 for not yet reached. The stage must lie
  // within kStages, as it is used as an index.
  int StageStatus(int stage) {
    if (standing_.claimedStages.contains(stage)) return 2;
    return standing_.score >= kStages[stage - 1].score ? 1 : 0;
  }
  Json Stages(bool withRewards) {
    Json status = Json::Object();
    int reached = 0;
    for (int stage = 1; stage <= std::ssize(kStages); ++stage) {
      status.Set(std::to_string(stage), StageStatus(stage));
      // No early exit, as the loop must also fill in the later statuses. A score of 650 ends with
      // stage 3.
      if (standing_.score >= kStages[stage - 1].score) reached = stage;
    }
    Json answer{{"score", standing_.score}, {"stageStatus", status}, {"userStage", reached}};
    if (!withRewards) return answer;
    Json rewards = Json::List();
    for (const Stage& stage : kStages) {
      rewards.Push({{"gift", stage.gold == 0 ? kStageGiftId : 0},
                    {"score", stage.score},
                    {"num", stage.gold}});
    }
    return answer.Set("stageReward", rewards);
  }
  Json State() {
    return Stages(false)
        .Set("lattice", standing_.lattice)
        .Set("dice", standing_.dice)
        .Set("avail", ThrowsLeft())
        .Set("play", Play());
  }
  // Decides the red dot in "Base.init": a throw is left, or a reached stage is still unclaimed.
  bool IsClaimable() {
    if (ThrowsLeft() > 0) return true;
    for (int stage = 1; stage <= std::ssize(kStages); ++stage) {
      if (StageStatus(stage) == 1) return true;
    }
    return false;
  }

  Json Index() {
    Json cells = Json::Object();
    for (int cell = 2; cell <= kCells; ++cell) {
      // The start has no entry, so cell 2 sits at index 0 and cell 20 at index 18.
      const Cell& entry = kBoard[cell - 2];
      cells.Set(std::to_string(cell),
                {{"type", entry.type}, {"icon", entry.icon}, {"num", entry.num}});
    }
    const int64_t today = server_.Today();
    // Steps back by the day of the month less one: on the 17th, 16 days back is the 1st.
    const int64_t monthStart = today - (DateOf(today)[2] - 1);
    return Stages(true)
        .Set("act_time", DateText(monthStart) + " - " + DateText(monthStart + 29))
        .Set("pass_starting_score", kPassStartPoints)
        .Set("latticeCfg", cells)
        .Set("lattice", standing_.lattice)
        .Set("dice", standing_.dice)
        .Set("avail", ThrowsLeft())
        .Set("play", Play());
  }

  // Moves the piece by the die already shown, draws the next one, then pays for the cell reached.
  // A refused throw changes neither the piece nor the die.
  Reply Throw() {
    if (ThrowsLeft() <= 0) return Reply::Error(kRefused, "No throws left.");
    ++standing_.thrownToday;
    // An offer lasts only until the next throw. It is cleared before Pay, which may set a new one.
    standing_.ad.reset();
    const int step = standing_.lattice + standing_.dice;
    // Keeps cells within 1 to 20. From cell 18 a 5 gives step 23, so the piece lands on cell 3 and
    // earns the points for passing the start. Step 21 lands on the start itself and earns them
    // too.
    standing_.lattice = (step - 1) % kCells + 1;
    standing_.dice = DrawDie();
    Json answer = Json::Object();
    int64_t points = step > kCells ? kPassStartPoints : 0;
    if (standing_.lattice != 1) {
      const Cell& cell = kBoard[standing_.lattice - 2];
      points += Pay(cell, answer);
    } else {
      Record("Start");
    }
    if (points > 0) {
      standing_.score += points;
      answer.Set("score_add", points);
    }
    // The state is read last, so that it shows the new cell, die, score and throws left.
    return Add(answer, State());
  }

  // Pays the offer left by the last throw, and needs both that offer and a non-empty `adreqid`.
  Reply Watched(const Json& params) {
    if (!standing_.ad || params["adreqid"].Text().empty()) {
      return Reply::Error(kRefused, "This reward cannot be claimed now.");
    }
    // Taking the offer out before paying means that a repeated call finds none and is refused.
    const Monopoly::AdOffer ad = *std::exchange(standing_.ad, std::nullopt);
    Json answer{{"money_add", ad.isGold ? ad.amount : 0}};
    if (ad.isGold) {
      player_.gold.Credit(ad.amount, "monopoly video");
      Record(Format("%s gold", numberFormat(ad.amount)));
    } else {
      standing_.score += ad.amount;
      answer.Set("score_add", ad.amount);
      Record(Format("%s points", ad.amount));
    }
    answer.Set("money", player_.gold.balance());
    return Add(answer, Stages(false));
  }

  void DeclineAd() { standing_.ad.reset(); }

  Reply ClaimStage(int stage) {
    // The range is checked first, because StageStatus indexes the table with the number. A status
    // of 2 is refused like 0, which keeps each stage to a single payment.
    if (stage < 1 || stage > std::ssize(kStages) || StageStatus(stage) != 1) {
      return Reply::Error(kRefused, "This reward cannot be claimed now.");
    }
    // Marked before the answer is built, so that the statuses in it already show this stage as
    // claimed.
    standing_.claimedStages.insert(stage);
    Json answer = Json::Object();
    const Stage& reward = kStages[stage - 1];
    if (reward.gold > 0) {
      player_.gold.Credit(reward.gold, "monopoly stage");
      answer.Set("money_add", reward.gold);
      Record(Format("%s gold", numberFormat(reward.gold)));
    } else {
      GiveGift(answer, kStageGiftId, kStageGiftIcon, kStageGiftName);
    }
    answer.Set("money", player_.gold.balance()).Set("avail", ThrowsLeft());
    return Add(answer, Stages(false));
  }

  Json Ranks() {
    // The player goes in first, and the stable sort keeps that place when a bot has the same
    // score.
    std::vector<std::pair<int64_t, std::string>> scores{{standing_.score, player_.name}};
    // Bots get made-up scores, each four fifths of the one before, rounded down: 2,400, 1,920,
    // 1,536, 1,228 and so on. At most 11 join the player.
    int64_t score = 2'400;
    for (Account* bot : server_.accounts().bots()) {
      if (scores.size() >= 12) break;
      scores.emplace_back(score, bot->name);
      score = score * 4 / 5;
    }
    std::ranges::stable_sort(scores, std::greater<>{}, &std::pair<int64_t, std::string>::first);
    Json list = Json::List();
    int rank = 0;
    for (const auto& [points, name] : scores) {
      list.Push({{"rank", ++rank}, {"nick", name}, {"score", points}});
    }
    return Json{{"list", list}};
  }

  Json Records() {
    Json list = Json::List();
    for (const Json& record : standing_.records) list.Push(record);
    return Json{{"list", list}};
  }

 private:
  // Queued dice come first and leave the random generator untouched, so its sequence goes on where
  // it stopped once the queue is empty.
  int DrawDie() {
    if (!state_.nextDice.empty()) {
      const int die = state_.nextDice.front();
      state_.nextDice.pop_front();
      return die;
    }
    return state_.random.Int(1, 6);
  }

  // Books what the cell gives and answers the points it brings.
  int64_t Pay(const Cell& cell, Json& answer) {
    for (const Item& item : kItems) {
      if (item.type != cell.type) continue;
      player_.*item.count += static_cast<int>(cell.num);
      // The answer holds both the new total, as "horn", and the gain, as "horn_add".
      answer.Set(item.key, player_.*item.count).Set(std::string(item.key) + "_add", cell.num);
      Record(Format(item.name, cell.num));
      return 0;
    }
    switch (cell.type) {
      case kGold:
      case kRedPacket: {
        const int64_t gold = cell.type == kGold ? cell.num : cell.num * kRedPacketGold;
        player_.gold.Credit(gold, "monopoly cell");
        answer.Set("money", player_.gold.balance()).Set("money_add", gold);
        Record(Format("%s gold", numberFormat(gold)));
        return 0;
      }
      case kAdGold:
        // Nothing is paid yet. The offer waits for Watched, and DeclineAd or the next throw drops
        // it.
        standing_.ad = Monopoly::AdOffer{true, cell.num};
        answer.Set("ad_money_add", cell.num);
        return 0;
      case kAdGrade:
        standing_.ad = Monopoly::AdOffer{false, cell.num};
        answer.Set("ad_score_add", cell.num);
        return 0;
      case kGift:
        GiveGift(answer, kCellGiftId, cell.icon, kCellGiftName);
        return 0;
      // Only the plain points cells come here, the items having returned above. The points are
      // handed back for Throw to add, together with those for passing the start.
      default:
        Record(Format("%s points", cell.num));
        return cell.num;
    }
  }

  void GiveGift(Json& answer, int id, const char* icon, const char* name) {
    // The account holds one gift icon and id, so a new gift replaces the previous one there.
    player_.giftId = id;
    player_.giftIcon = icon;
    answer.Set("gifts",
               Json::List({Json{{"gift_icon", icon}, {"gift_name", name}, {"gift_id", id}}}));
    Record(name);
  }

  void Record(const std::string& name) {
    const int64_t now = server_.clock().UnixSeconds();
    const int64_t local = now + server_.clock().UtcOffset(now);
    // The second modulo keeps the result within 0 to 86,399 even for a negative time. Second
    // 45,296 of the day is written as 12:34.
    const int64_t second = (local % 86'400 + 86'400) % 86'400;
    standing_.records.push_front({{"cdate", DateText(server_.Today())},
                                  {"ctime", Format("%02d:%02d", second / 3'600, second / 60 % 60)},
                                  {"name", name}});
  }

  Server& server_;
  Account& player_;
  Monopoly& state_;
  Monopoly::Standing& standing_;
};

}  // namespace

// Registers the board with the server. Each handler builds its own Board, so the change of day is
// noticed whichever call comes first. The handlers hold the server by reference and must not
// outlive it.
void AddMonopoly(Server& server) {
  server.Extend("User.login", Json::Parse(R"({"switch": {"monopoly": 1}})"));
  server.Extend("Base.init", [&server](Account& player) {
    Board board(server, player);
    Json room = board.Play();
    room.Set("game_id", Json::List({Json(8), Json(9), Json(13), Json(12), Json(7), Json(10)}))
        .Set("maxtimes", Monopoly::kEarnedThrowsADay);
    return Json{{"monopoly", room}, {"reddottips", {{"monopoly", board.IsClaimable() ? 1 : 0}}}};
  });
  server.OnMethod("Monopoly.index", [&server](Account& player, const Json&) {
    return Board(server, player).Index();
  });
  server.OnMethod("Monopoly.goReward", [&server](Account& player, const Json&) {
    return Board(server, player).Throw();
  });
  server.OnMethod("Monopoly.getStageReward", [&server](Account& player, const Json& params) {
    return Board(server, player).ClaimStage(params["stage"].Int());
  });
  server.OnMethod("Monopoly.rankList", [&server](Account& player, const Json&) {
    return Board(server, player).Ranks();
  });
  server.OnMethod("Monopoly.getRewardRecord", [&server](Account& player, const Json&) {
    return Board(server, player).Records();
  });
  server.OnMethod("Monopoly.closeAd", [&server](Account& player, const Json&) {
    Board(server, player).DeclineAd();
    return Json::Object();
  });
  // The video's end arrives through "Ad.playEnd", not through a method of the board, so the
  // payment is entered under the board's video type.
  server.State<VideoRewards>().byType[kAdTypeBoard] = [&server](Account& player,
                                                                const Json& params) {
    return Board(server, player).Watched(params);
  };
}

}  // namespace meja::standin
