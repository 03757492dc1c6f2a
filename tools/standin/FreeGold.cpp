// The free-gold centre's methods and claims, over each player's ledger.
#include "standin/FreeGold.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "Http/Data/StoreGoods.h"
#include "standin/MoneyRewards.h"
#include "standin/Store/Orders.h"

namespace meja::standin {
namespace {

// Pays out the free rewards: weekly sign-in and chests, daily tasks, timed welfare, videos, the
// play gift, registration, recall and push gifts, and bankrupt relief. Each request builds a Desk
// over the player's Standing, and building it first rolls the stored day and week forward, so that
// the limits read afterwards are today's. Claims follow one pattern: refuse if not due, record the
// claim, then credit gold through Desk::Paid and add further members to its answer. AddFreeGold
// connects these to the login data, to request methods and to the claim table shared through
// MoneyRewards.
constexpr int kRefused = 1;
constexpr int kDaysAWeek = 7;
// Indexed by weekday less one: day 1 pays 10,000 and day 7 pays 200,000, whether or not the days
// between were claimed.
constexpr std::array<int64_t, kDaysAWeek> kDailyGold{10'000, 20'000,  30'000, 50'000,
                                                     80'000, 120'000, 200'000};

// A bonus for the number of days signed in within one week, which need not be consecutive. The key
// is what a claim sends as daysum and what the week's gotSum remembers.
struct Chest {
  const char* key;
  std::size_t days;
  int64_t gold;
  int horns;
  int sortCards;
};
constexpr std::array<Chest, 3> kChests{
    {{"t3", 3, 100'000, 2, 0}, {"t5", 5, 300'000, 0, 5}, {"t7", 7, 1'000'000, 5, 10}}};

// The numbers go to the client as a task's type. ClaimTask pays horns for kHorn and gold for
// anything else.
enum RewardKind { kGold = 1, kHorn = 5 };
struct LobbyTask {
  int id;
  const char* title;
  const char* progress;  // "play", "win", "play_<game>" or "pay".
  int top;
  int kind;
  int64_t amount;
  const char* guide;
  int next;  // 0 ends the chain.
};
// Both links of a chain count from the start of the day. Once 101 is claimed at 3 hands, 102 opens
// at 3 of 10, not at 0.
constexpr std::array<LobbyTask, 5> kTasks{{
    {101, "Play 3 hands", "play", 3, kGold, 20'000, "main", 102},
    {102, "Play 10 hands", "play", 10, kGold, 100'000, "main", 0},
    {103, "Win 2 hands", "win", 2, kHorn, 2, "game8", 0},
    {104, "Play 5 hands of Texas hold'em", "play_14", 5, kGold, 50'000, "game14", 0},
    {105, "Top up once", "pay", 1, kGold, 500'000, "stor", 0},
}};
// The tasks open from the start of a day. 102 is absent because it opens only when 101 is claimed;
// a task that is neither listed here nor named as a next would never be shown.
constexpr std::array kFirstTasks{101, 103, 104, 105};

constexpr int kVideosADay = 5;
constexpr int64_t kVideoGold = 20'000;
constexpr int kAdTypeVideoOffer = 3;
constexpr int kAdTypePlayGift = 6;

// Seconds to wait after the first, second, third and each later claim of a day.
constexpr std::array<int64_t, 4> kWelfareWaits{10 * 60, 30 * 60, 60 * 60, 2 * 60 * 60};
constexpr int kWelfareVideos = 3;
constexpr int kWelfareAdMinutes = 5;
// In thousands of gold: this small number is what the client gets as randmoney, and ClaimWelfare
// multiplies the drawn one by 1000 to pay it.
constexpr int64_t kWelfareThousands[] = {3, 5, 8, 10, 12, 15, 20, 30};

// The relief of a player whose gold and bank together are below the trigger that the login names.
constexpr int64_t kBankruptTrigger = 100'000;
// The limits on grants and relief videos are per day, since their counters live in the Day that
// TurnTheDay replaces.
constexpr int kBankruptGrants = 3;
constexpr int64_t kBankruptGold = 50'000;
constexpr int kBankruptVideos = 2;
constexpr int64_t kBankruptVideoGold = 30'000;

constexpr std::array<int64_t, 7> kRegisterGold{100'000, 200'000,   300'000,  500'000,
                                               800'000, 1'000'000, 2'000'000};
constexpr auto kRegisterValidDays = "7";
constexpr int64_t kRecallGold = 300'000;
constexpr int64_t kPushGold = 100'000;

constexpr int kPlayGiftHands = 5;
constexpr int64_t kPlayGiftGold = 300'000;
constexpr int kPlayGiftPacks = 3;
constexpr auto kPlayGiftScene = "FastpayPlayGift";

// Adds up the player's running totals, so a figure for today is always a difference from a total
// taken at the start of the day. A game of 0 means every game. A record with 4 won and 6 lost
// gives 10 hands, or 4 with winsOnly.
int64_t Hands(const Json& rounds, bool winsOnly, int game = 0) {
  int64_t hands = 0;
  for (const Json& record : rounds.Items()) {
    if (game != 0 && record["gameid"].Int() != game) continue;
    hands += record["won_times"].Int64() + (winsOnly ? 0 : record["lost_times"].Int64());
  }
  return hands;
}

// A new player starts on the first day of the registration reward.
FreeGold::Standing& StandingOf(Server& server, const Account& player) {
  // try_emplace reports an insertion only on the first call for a player, so registerDay is set
  // once and a later request cannot put it back to 1.
  const auto [standing, isNew] = server.State<FreeGold>().byPlayer.try_emplace(player.id);
  if (isNew && player.isNewcomer) standing->second.registerDay = 1;
  return standing->second;
}

// One player's view of the rewards for the length of a request. It holds references, so changes
// made through week() and day() go straight into the stored Standing.
class Desk {
 public:
  Desk(Server& server, Account& player)
      : server_(server), player_(player), standing_(StandingOf(server, player)) {
    // Must come before anything reads the day or week, otherwise yesterday's claims and counters
    // would still apply. Even a request that only reads may therefore change the Standing.
    TurnTheDay();
  }

  FreeGold::Week& week() { return standing_.week; }
  FreeGold::Day& day() { return standing_.day; }
  // The weekday from 1 to 7. The offset of 3 is the same as in TurnTheDay, so day 1 falls exactly
  // where the week number changes: day number 3 gives 7 in week 0, and day number 4 gives 1 in
  // week 1.
  int Today() const { return static_cast<int>((server_.Today() + 3) % kDaysAWeek) + 1; }
  int64_t Now() const { return server_.clock().UnixSeconds(); }

  // The week.
  bool HasSignedInToday() { return std::ranges::count(week().gotDaily, Today()) > 0; }
  Json WeekRecord() {
    Json daily = Json::List();
    for (const int64_t gold : kDailyGold) daily.Push(gold);
    Json heap = Json::Object();
    for (const Chest& chest : kChests) {
      Json content{{"money", chest.gold}};
      // Items that a chest lacks are left out of its content rather than sent as 0.
      if (chest.horns > 0) content.Set("horn", chest.horns);
      if (chest.sortCards > 0) content.Set("sortcard", chest.sortCards);
      heap.Set(chest.key, content);
    }
    Json gotDaily = Json::List();
    for (const int claimed : week().gotDaily) gotDaily.Push(claimed);
    Json gotSum = Json::List();
    for (const std::string& key : week().gotSum) gotSum.Push(key);
    return {{"daily", daily},
            {"heap", heap},
            {"gotdaily", gotDaily},
            {"gotsum", gotSum},
            {"today", Today()}};
  }
  bool HasReadyChest() {
    return std::ranges::any_of(kChests, [this](const Chest& chest) { return IsReady(chest); });
  }
  // SignIn adds a weekday at most once, so the size of gotDaily is the number of days signed in
  // this week. With four days, t3 is ready until its key is in gotSum, and t5 is not.
  bool IsReady(const Chest& chest) {
    return week().gotDaily.size() >= chest.days &&
           std::ranges::count(week().gotSum, chest.key) == 0;
  }

  // The tasks.
  int64_t Count(const LobbyTask& task) {
    // A string_view makes the comparisons below go by content; == on the const char* would compare
    // addresses.
    const std::string_view progress = task.progress;
    if (progress == "pay") return PaidToday();
    if (progress == "win") return Hands(player_.rounds, true) - day().winsAtStart;
    if (progress.starts_with("play_")) {
      // Skips the five characters of "play_", so "play_14" gives game 14.
      const int game = std::atoi(task.progress + 5);
      // A single game's count needs the whole copy of the records from the start of the day, as
      // handsAtStart holds only the total over all games.
      return Hands(player_.rounds, false, game) - Hands(day().roundsAtStart, false, game);
    }
    return HandsToday();
  }
  // 0 is in progress, 1 ready to claim, 2 claimed. The claimed set is checked first because the
  // count stays at or above the top after the claim.
  int Status(const LobbyTask& task) {
    if (day().claimedTasks.contains(task.id)) return 2;
    return Count(task) >= task.top ? 1 : 0;
  }
  std::vector<const LobbyTask*> OpenTasks() {
    std::vector<const LobbyTask*> tasks;
    for (const LobbyTask& task : kTasks) {
      const bool isFirst = std::ranges::count(kFirstTasks, task.id) > 0;
      if (isFirst || day().openedTasks.contains(task.id)) tasks.push_back(&task);
    }
    // A chain shows its latest link only.
    std::erase_if(tasks, [this](const LobbyTask* task) {
      // Once claimed, 101 gives way to 102. A task that ends its chain stays in the list after its
      // claim, with status 2.
      return task->next != 0 && day().claimedTasks.contains(task->id);
    });
    return tasks;
  }
  Json TaskRecord(const LobbyTask& task) {
    return {
        {"id", task.id},
        {"title", task.title},
        {"type", task.kind},
        {"num", task.amount},
        {"icon", server_.Url(std::string("/event/task_") +
                             (std::string_view(task.progress) == "win" ? "win" : "play") + ".png")},
        {"progress_type", task.progress},
        {"progress_top", task.top},
        {"status", Status(task)},
        {"guide", task.guide}};
  }
  bool HasTaskToClaim() {
    return std::ranges::any_of(OpenTasks(),
                               [this](const LobbyTask* task) { return Status(*task) == 1; });
  }

  // The timed login reward.
  int64_t WelfareWait() { return std::max<int64_t>(0, day().welfareAt - Now()); }
  // A video is offered only while there is a wait to shorten.
  int WelfareAd() { return WelfareWait() > 0 && day().welfareVideos < kWelfareVideos ? 1 : 0; }

  // The play gift: 0 not earned, 1 to take, 2 taken.
  int PlayGiftStatus() {
    // Checked first, because mayTakePlayGift stays true after the gift has been taken.
    if (day().hadPlayGift) return 2;
    return day().mayTakePlayGift ? 1 : 0;
  }
  int64_t HandsToday() { return Hands(player_.rounds, false) - day().handsAtStart; }

  // A video is paid once, whatever repeats its request.
  bool TakesVideo(const Json& params) {
    // Both the source and the request id are required. The insert tests and records the id in one
    // step, so callers make this their last check: a refusal after it would use up the id without
    // paying.
    const std::string id = params["adreqid"].Text();
    if (params["source"].Text().empty() || id.empty()) return false;
    return day().videoRequests.insert(id).second;
  }
  int VideosLeft() { return kVideosADay - day().videosWatched; }

  // The registration reward.
  int RegistrationsLeft() {
    // The upper bound also protects the lookup in ClaimRegistration, where day 7 reads index 6,
    // the last amount. A registerDay of 0 means that the player has no registration reward.
    const bool isOn = standing_.registerDay > 0 &&
                      standing_.registerDay <= static_cast<int>(kRegisterGold.size());
    return isOn && standing_.registerClaimedOn != server_.Today() ? 1 : 0;
  }
  Reply ClaimRegistration() {
    if (RegistrationsLeft() == 0)
      return Reply::Error(kRefused, "This reward cannot be claimed now.");
    // Recorded before the answer is built, so that remain_times already comes out as 0.
    standing_.registerClaimedOn = server_.Today();
    return Paid(kRegisterGold.at(standing_.registerDay - 1), "register")
        .Set("remain_times", RegistrationsLeft());
  }
  int RegisterDay() const { return standing_.registerDay; }

  // The recall gift and the push rewards.
  Json Recall() {
    // An empty Json means no gift, and Base.init then leaves the member out.
    if (standing_.awayDays <= 0) return Json();
    return {{"distance_days", standing_.awayDays},
            {"rewards", Json::List({Json{{"icon", "tool_gold"}, {"name", "300,000 gold"}},
                                    Json{{"icon", "tool_horn"}, {"name", "2 horns"}}})},
            {"last_game", 14}};
  }
  Reply ClaimRecall() {
    if (standing_.awayDays <= 0)
      return Reply::Error(kRefused, "This reward cannot be claimed now.");
    // Clearing the days away makes this a single claim and also stops Recall from offering it
    // again.
    standing_.awayDays = 0;
    // The 2 horns and kRecallGold are also written out as text in Recall, so the amounts have to
    // be changed in both places.
    player_.horns += 2;
    return Paid(kRecallGold, "recall").Set("horn", player_.horns).Set("horn_add", 2);
  }
  Json Push() {
    if (standing_.pushesWaiting <= 0) return Json();
    Json rewards = Json::List({Json{{"icon", "tool_gold"}, {"name", "100,000 gold"}}});
    for (int more = 1; more < standing_.pushesWaiting && more < 3; ++more) {
      rewards.Push(Json{{"icon", "tool_horn"}, {"name", "1 horn"}});
    }
    return {{"title", "A gift for you"},
            {"desc", "Thank you for playing with us"},
            {"rewards", rewards},
            {"push_attach", "push-" + std::to_string(standing_.pushesWaiting)},
            {"push_ver", 1}};
  }
  Reply ClaimPush(const Json& params) {
    // The token carries the number of pushes still waiting. With two waiting it is push-2; after
    // that claim it is push-1, so repeating the first request is refused.
    if (standing_.pushesWaiting <= 0 ||
        params["push_attach"].Text() != Push()["push_attach"].Text()) {
      return Reply::Error(kRefused, "This reward cannot be claimed now.");
    }
    // Counted down before Push() is called below, so that the answer offers the next push with its
    // new token.
    --standing_.pushesWaiting;
    Json answer = Paid(kPushGold, "push");
    if (standing_.pushesWaiting > 0) answer.Set("push_info", Push());
    return answer;
  }

  // The bankrupt relief.
  bool IsBust() { return player_.gold.balance() + player_.bankMoney < kBankruptTrigger; }
  int GrantsLeft() { return kBankruptGrants - day().bankruptGrants; }
  int ReliefVideosLeft() { return kBankruptVideos - day().bankruptVideos; }
  Json ReliefTimes() {
    return {{"bankrupt", GrantsLeft()},
            {"bankruptad", ReliefVideosLeft()},
            {"bankrupt_money", kBankruptVideoGold}};
  }

  // Credits first and reads the balance afterwards, so money is the total including this reward.
  // Claims that give more than gold chain their members onto this answer.
  Json Paid(int64_t gold, std::string_view reason) {
    player_.gold.Credit(gold, reason);
    return {{"money", player_.gold.balance()}, {"reward", gold}, {"money_add", gold}};
  }

 private:
  // Rolls the week and the day separately, since a new day often falls in the same week. It does
  // nothing more once today's Day is in place, so several Desks in one request do no harm.
  void TurnTheDay() {
    const int64_t today = server_.Today();
    const int64_t weekNumber = (today + 3) / kDaysAWeek;
    // Assigning a fresh Week empties the sign-ins and opened chests along with setting the number.
    if (week().number != weekNumber) week() = {weekNumber};
    if (day().number == today) return;
    const bool isFirstDay = day().number < 0;
    // Has to be worked out before day() is replaced, because HandsToday still measures from the
    // old day's start. The old day must be the one directly before: with 5 hands counted on day
    // 19, the gift is earned on day 20 but not if the next visit is on day 21. A negative number
    // marks a player with no day yet, who gets the gift at once.
    const bool playedEnough = day().number == today - 1 && HandsToday() >= kPlayGiftHands;
    // Members not named here return to their defaults, which resets the daily claims and video
    // counts. The totals are taken anew as the base for today's differences, and welfareAt is now,
    // so the first welfare claim of a day needs no wait.
    day() = {.number = today,
             .handsAtStart = Hands(player_.rounds, false),
             .winsAtStart = Hands(player_.rounds, true),
             .roundsAtStart = player_.rounds,
             .mayTakePlayGift = isFirstDay || playedEnough,
             .welfareAt = Now()};
  }
  int64_t PaidToday() {
    return std::ranges::count_if(server_.State<Orders>().all(), [this](const Order& order) {
      return order.buyer == &player_ && order.paidAt != 0 &&
             server_.clock().LocalTime(order.paidAt).tm_yday ==
                 server_.clock().LocalTime(Now()).tm_yday;
    });
  }

  Server& server_;
  Account& player_;
  FreeGold::Standing& standing_;
};

// The weekday is stored as the claim and also picks the amount. A missed day cannot be claimed
// later in the week, since only Today() is ever added.
Reply SignIn(Server& server, Account& player) {
  Desk desk(server, player);
  if (desk.HasSignedInToday()) return Reply::Error(kRefused, "This reward cannot be claimed now.");
  desk.week().gotDaily.push_back(desk.Today());
  return desk.Paid(kDailyGold.at(desk.Today() - 1), "loginweek");
}

Reply OpenChest(Server& server, Account& player, const Json& params) {
  Desk desk(server, player);
  const std::string key = params["daysum"].Text();
  // Compares each chest's key with the text of the request. An unknown key yields end(), which the
  // next test rules out before the chest is dereferenced.
  const auto chest = std::ranges::find(kChests, key, &Chest::key);
  if (chest == kChests.end() || !desk.IsReady(*chest)) {
    return Reply::Error(kRefused, "This reward cannot be claimed now.");
  }
  desk.week().gotSum.push_back(key);
  player.horns += chest->horns;
  player.sortCards += chest->sortCards;
  return desk.Paid(chest->gold, "loginweeksum")
      .Set("horn", player.horns)
      .Set("horn_add", chest->horns)
      .Set("sortcard", player.sortCards)
      .Set("sortcard_add", chest->sortCards);
}

Reply ClaimTask(Server& server, Account& player, const Json& params) {
  Desk desk(server, player);
  const int id = params["taskid"].Int();
  // Searching the open tasks rather than kTasks keeps 102 from being claimed before 101, however
  // many hands have been played.
  const auto open = desk.OpenTasks();
  const auto found = std::ranges::find(open, id, &LobbyTask::id);
  if (found == open.end() || desk.Status(**found) != 1) {
    return Reply::Error(kRefused, "This reward cannot be claimed now.");
  }
  const LobbyTask& task = **found;
  desk.day().claimedTasks.insert(id);
  Json answer;
  if (task.kind == kHorn) {
    player.horns += static_cast<int>(task.amount);
    answer = Json{{"horn", player.horns}, {"horn_add", task.amount}};
  } else {
    answer = desk.Paid(task.amount, "taskdaily");
  }
  // A claim that opens another link returns that task's record as well, so it can be shown without
  // a new Task.daily request. Every next other than 0 has to be an id in kTasks, because the
  // result of the search is dereferenced directly.
  if (task.next == 0) return answer;
  desk.day().openedTasks.insert(task.next);
  const auto next = std::ranges::find(kTasks, task.next, &LobbyTask::id);
  return answer.Set("task", desk.TaskRecord(*next));
}

int64_t DrawThousands(Server& server) {
  const int last = static_cast<int>(std::size(kWelfareThousands)) - 1;
  return kWelfareThousands[server.random().Int(0, last)];
}

Reply ClaimWelfare(Server& server, Account& player) {
  Desk desk(server, player);
  if (desk.WelfareWait() > 0) return Reply::Error(kRefused, "This reward cannot be claimed now.");
  auto& day = desk.day();
  const int64_t thousands = DrawThousands(server);
  // Now and then the first spin stops beside the prize, and the reels turn on to it.
  const int64_t shown = server.random().Int(0, 1) == 0 ? thousands : DrawThousands(server);
  // The old count picks the wait, and the last entry serves all later claims: 10 minutes after the
  // first, then 30, 60, and 120 from the fourth on.
  const std::size_t claim = std::min<std::size_t>(day.welfareClaims++, kWelfareWaits.size() - 1);
  day.welfareAt = desk.Now() + kWelfareWaits.at(claim);
  // The payment follows the drawn prize and never the number shown: a draw of 12 pays 12,000 even
  // if randmoney says 5. The interval and ad are read after welfareAt was moved, so they describe
  // the new wait.
  return desk.Paid(thousands * 1000, "welfare")
      .Set("randmoney", shown)
      .Set("interval", desk.WelfareWait())
      .Set("ad", desk.WelfareAd());
}

// Shared by the plain claim and the video claim; only the reason given for the credit differs.
Reply ClaimPlayGift(Server& server, Account& player, std::string_view reason) {
  Desk desk(server, player);
  if (desk.PlayGiftStatus() != 1)
    return Reply::Error(kRefused, "This reward cannot be claimed now.");
  desk.day().hadPlayGift = true;
  return desk.Paid(kPlayGiftGold, reason);
}

Reply ClaimRelief(Server& server, Account& player) {
  Desk desk(server, player);
  // Both conditions are tested anew for each claim. A player with 20,000 gets 50,000 and, at
  // 70,000, is still below the trigger and may claim again; at 120,000 he may not.
  if (!desk.IsBust() || desk.GrantsLeft() <= 0) {
    return Reply::Error(kRefused, "This reward cannot be claimed now.");
  }
  ++desk.day().bankruptGrants;
  return desk.Paid(kBankruptGold, "bankrupt").Set("remain_times", desk.GrantsLeft());
}

Reply WatchedReliefVideo(Server& server, Account& player, const Json& params) {
  Desk desk(server, player);
  if (!desk.IsBust() || desk.ReliefVideosLeft() <= 0) {
    return Reply::Error(kRefused, "This reward cannot be claimed now.");
  }
  // Comes after the other refusals, so a video watched while not entitled keeps its id unused.
  if (!desk.TakesVideo(params)) return Reply::Error(kRefused, "This video has been paid for.");
  ++desk.day().bankruptVideos;
  return desk.Paid(kBankruptVideoGold, "bankrupt video")
      .Set("bankruptad", desk.ReliefVideosLeft())
      .Set("money_add2", kBankruptVideoGold);
}

Reply WatchedVideo(Server& server, Account& player, const Json& params) {
  Desk desk(server, player);
  const int type = params["type"].Int();
  const auto& others = server.State<VideoRewards>().byType;
  // A type registered by another feature goes to its handler before any check here, so that
  // handler has to do its own checking, including against repeats.
  if (const auto other = others.find(type); other != others.end()) {
    return other->second(player, params);
  }
  if (type != kAdTypeVideoOffer && type != kAdTypePlayGift) {
    return Reply::Error(kRefused, "This reward cannot be claimed now.");
  }
  if (type == kAdTypeVideoOffer && desk.VideosLeft() <= 0) {
    return Reply::Error(kRefused, "No more videos today.");
  }
  // ClaimPlayGift tests this again, but it must also be known here, before TakesVideo records the
  // id.
  if (type == kAdTypePlayGift && desk.PlayGiftStatus() != 1) {
    return Reply::Error(kRefused, "This reward cannot be claimed now.");
  }
  if (!desk.TakesVideo(params)) return Reply::Error(kRefused, "This video has been paid for.");
  if (type == kAdTypePlayGift) return ClaimPlayGift(server, player, "play gift video");
  ++desk.day().videosWatched;
  return desk.Paid(kVideoGold, "video").Set("avail", desk.VideosLeft());
}

// The red dots of the lobby. Most are 1 or 0, while videoreward is the number of videos left.
Json Tips(Server& server, Account& player) {
  Desk desk(server, player);
  Json tips{{"task", desk.HasTaskToClaim() ? 1 : 0},
            {"welfare", desk.WelfareWait() == 0 ? 1 : 0},
            {"playGifts", desk.PlayGiftStatus() == 1 ? 1 : 0},
            {"videoreward", desk.VideosLeft()}};
  const bool hasSignIn = !desk.HasSignedInToday() || desk.HasReadyChest();
  // The login dot is sent only when greetsAtLogin is set; otherwise the member is absent, not 0.
  if (server.State<FreeGold>().greetsAtLogin) tips.Set("login", hasSignIn ? 1 : 0);
  return tips;
}

}  // namespace

// Desk takes a mutable Account because other methods of it pay the player. This call only reads
// the account, though building the Desk may still turn the day in the Standing.
int64_t WelfareWait(Server& server, const Account& player) {
  return Desk(server, const_cast<Account&>(player)).WelfareWait();
}

int64_t HandsToday(Server& server, Account& player) { return Desk(server, player).HandsToday(); }

int64_t WinsToday(Server& server, Account& player, int game) {
  // The Desk is needed even for this difference: it makes sure that roundsAtStart belongs to
  // today. A game of 0 counts wins in all games.
  Desk desk(server, player);
  return Hands(player.rounds, true, game) - Hands(desk.day().roundsAtStart, true, game);
}

// Handlers build their Desk when called and not here, so each works on the day of its own request.
void AddFreeGold(Server& server) {
  server.Extend("User.login", [&server](Account& player) {
    Desk desk(server, player);
    Json registerGold = Json::List();
    for (const int64_t gold : kRegisterGold) registerGold.Push(gold);
    Json answer{
        {"switch", {{"videoreward", desk.VideosLeft() > 0 ? 1 : 0}, {"ad", 1}, {"bankruptad", 1}}},
        {"reward",
         {{"bankrupt", {{"trigger_money", kBankruptTrigger}, {"grant_times", kBankruptGrants}}},
          {"register", registerGold},
          {"register_expire", kRegisterValidDays}}},
        {"reward_remain_times", desk.ReliefTimes().Set("register", desk.RegistrationsLeft())}};
    // A player past the registration reward keeps the day that the login names.
    if (desk.RegisterDay() > 0) answer.Set("player", {{"register_days", desk.RegisterDay()}});
    return answer;
  });
  server.Extend("Base.init", [&server](Account& player) {
    Desk desk(server, player);
    // Tips builds a Desk of its own, which finds the day already turned by the one above.
    Json answer{{"reddottips", Tips(server, player)}};
    if (const Json recall = desk.Recall(); recall.HasValue()) answer.Set("recall", recall);
    if (const Json push = desk.Push(); push.HasValue()) answer.Set("push_info", push);
    return answer;
  });
  server.OnMethod("Base.freeMoneyLogin", [&server](Account& player, const Json&) {
    return Json{{"login", Desk(server, player).WeekRecord()}};
  });
  server.OnMethod("Task.daily", [&server](Account& player, const Json&) {
    Desk desk(server, player);
    Json list = Json::List();
    Json progress = Json::Object();
    for (const LobbyTask* task : desk.OpenTasks()) {
      list.Push(desk.TaskRecord(*task));
      progress.Set(task->progress, desk.Count(*task));
    }
    return Json{{"list", list}, {"progress", progress}};
  });
  server.OnMethod("Base.welfare", [&server](Account& player, const Json& params) -> Reply {
    Desk desk(server, player);
    // A source marks a finished video that shortens the wait; without it the request only asks for
    // the state.
    if (!params["source"].IsAbsent()) {
      // WelfareAd is tested first, so an id is not recorded when there is no wait left or the
      // three videos are used up.
      if (!desk.WelfareAd() || !desk.TakesVideo(params)) {
        return Reply::Error(kRefused, "This video has been paid for.");
      }
      ++desk.day().welfareVideos;
      // Moves the due time 300 seconds earlier. With 120 seconds left it lands in the past, and
      // WelfareWait reports 0 rather than a negative wait.
      desk.day().welfareAt -= kWelfareAdMinutes * 60;
    }
    return Json{
        {"interval", desk.WelfareWait()}, {"ad", desk.WelfareAd()}, {"ad_mins", kWelfareAdMinutes}};
  });
  server.OnMethod("Base.playGifts", [&server](Account& player, const Json&) {
    Desk desk(server, player);
    return Json{{"need_nums", kPlayGiftHands},
                {"today_play", desk.HandsToday()},
                {"gift_money", kPlayGiftGold},
                {"status", desk.PlayGiftStatus()},
                {"giftnum", kPlayGiftPacks}};
  });
  server.OnMethod("Base.freeMoneyVideo", [&server](Account& player, const Json&) {
    Desk desk(server, player);
    return Json{{"total", kVideosADay},
                {"played", kVideosADay - desk.VideosLeft()},
                {"reward", Json::List({Json{{"name", "{cnt} gold"}, {"cnt", kVideoGold}}})}};
  });
  server.OnMethod("Base.freeMoneyBankrupt", [&server](Account& player, const Json& params) {
    return WatchedReliefVideo(server, player, params);
  });
  server.OnMethod("Ad.playEnd", [&server](Account& player, const Json& params) {
    return WatchedVideo(server, player, params);
  });

  auto& claims = server.State<MoneyRewards>().claimByType;
  claims["loginweek"] = [&server](Account& player, const Json&) { return SignIn(server, player); };
  claims["loginweeksum"] = [&server](Account& player, const Json& params) {
    return OpenChest(server, player, params);
  };
  claims["taskdaily"] = [&server](Account& player, const Json& params) {
    return ClaimTask(server, player, params);
  };
  claims["welfare"] = [&server](Account& player, const Json&) {
    return ClaimWelfare(server, player);
  };
  claims["register"] = [&server](Account& player, const Json&) {
    return Desk(server, player).ClaimRegistration();
  };
  claims["recall"] = [&server](Account& player, const Json&) {
    return Desk(server, player).ClaimRecall();
  };
  claims["push"] = [&server](Account& player, const Json& params) {
    return Desk(server, player).ClaimPush(params);
  };
  claims["bankrupt"] = [&server](Account& player, const Json&) {
    return ClaimRelief(server, player);
  };
  claims["playgifts"] = [&server](Account& player, const Json&) {
    return ClaimPlayGift(server, player, "playgifts");
  };
  // A bought play gift is today's, beside the gold that the order brings.
  server.State<Orders>().OnPaid([&server](Account& buyer, const Order& order) {
    // Marks the free gift as taken and credits nothing here, so PlayGiftStatus becomes 2 and a
    // later claim is refused. The new Desk turns the day first, which puts the mark on today even
    // if this is the buyer's first action of the day.
    if (order.scene == kPlayGiftScene) Desk(server, buyer).day().hadPlayGift = true;
  });
}

}  // namespace meja::standin
