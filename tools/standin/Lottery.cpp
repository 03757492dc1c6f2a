// The lottery's methods, its cycle of issues with the refresh broadcasts to the open halls, the
// crowd's buys, the draws and the claims of the prizes won. The player's gold moves through the
// ledger; the crowd's codes cost nothing and its prizes pay nothing, so the tables' gold stays as
// it was.
#include "standin/Lottery.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "Net/BroadcastType.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "standin/Paging.h"

namespace meja::standin {
namespace {

using Status = Lottery::Status;

// Runs each item through a cycle of issues: preheat, open, wait, show, then the next issue. A
// timer or the sale of the last code moves an item on, and open halls hear of sales, draws and new
// issues. Items, issues and claims live in one shared state, which the runner changes and the
// request handlers below mostly read. A player's buy debits gold and then takes the next codes; a
// draw that a player wins leaves a claim, which a later request settles once. The runner must
// begin before requests come, as it fills the items.
enum Refusal { kNoItem = 1, kNotOnSale = 2, kBadCount = 3, kNotYours = 4, kBadClaim = 5 };
constexpr int kBought = 200;
constexpr int kGoldShort = 201;  // The `sts` of a buy that the player's gold does not pay for.
// The "t" of a refresh broadcast.
enum Refresh { kSold = 3, kDrawn = 4, kNextIssue = 5 };
enum Flag { kHallOpen = 1 };
constexpr std::size_t kPageSize = 10;
constexpr std::size_t kShortestPhone = 8;
constexpr std::size_t kLongestPhone = 13;
constexpr double kSecondsBetweenOldBuys = 37;

// Where each item begins when the stand-in starts, with the issues drawn before.
struct Plan {
  int slot, gpos, id;
  const char* title;
  int64_t price;
  Lottery::Prize prize;
  int64_t prizeAmount;
  int tab;
  int64_t codes;
  bool isShare;
  // The current issue follows the drawn ones: a first issue of 101 with 24 drawn starts at 125.
  int64_t firstIssue;
  int drawnIssues;
  Status status;
  // 0 sets no timer, as for a share item on sale.
  double secondsLeft;  // Of that state.
  int crowdBuys;       // Already made in the current issue.
};
// Nothing checks the crowd's buys against the codes, so they must stay below them: 24 buys of at
// most 5 make 120 of 500, and 12 single codes fit in 40. An item that begins in preheat has no
// buys.
constexpr Plan kPlans[] = {
    {101, 11, 1001, "500M gold", 50'000, Lottery::Gold, 500'000'000, 1, 500, false, 101, 24,
     Status::Open, 60, 24},
    {201, 21, 2001, "50,000 phone credit", 20'000, Lottery::PhoneCredit, 50'000, 2, 500, false, 31,
     14, Status::Preheat, 10, 0},
    {301, 31, 3001, "Smartphone", 100'000, Lottery::Goods, 0, 3, 40, true, 1, 8, Status::Open, 0,
     12},
};
// What a claim may take a prize as, beside the prize itself.
constexpr int64_t kCreditAsGold = 45'000'000;
constexpr int64_t kPhoneAsGold = 300'000'000;
// Sent as text, while the gold options are numbers that a claim reads back and pays.
constexpr auto kCreditValue = "50,000";

std::string CodeText(int64_t code) { return std::to_string(code); }

// Plain digits alone pass: a leading plus sign, a space or a dash refuses the number.
bool IsPhoneNumber(const std::string& text) {
  return text.size() >= kShortestPhone && text.size() <= kLongestPhone &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Moves the items through their states and tells the halls. Timers and handlers hold a pointer to
// this object, so it must stay where it is for as long as the server runs.
class Draws {
 public:
  explicit Draws(Server& server) : server_(server), state_(server.State<Lottery>()) {}

  // Call once: a second call would add the items again and start a second crowd.
  void Begin() {
    for (const Plan& plan : kPlans) Add(plan);
    // A new login starts with the hall closed, so the player gets no refreshes until the client
    // reports an open hall.
    server_.OnLobbyLogin([this](Account& player) { state_.isListening[player.id] = false; });
    server_.OnCommand<LuckyMsgFlagReqMsg>(
        GameServerCmd::Lucky_MsgFlag_Req, [this](Account& player, const auto& request) {
          state_.isListening[player.id] = request.flag() == kHallOpen;
        });
    server_.Every(Lottery::kCrowdSeconds, [this] { CrowdBuys(); });
  }

  Json Record(Lottery::Item& item, const Lottery::Issue& issue) const {
    // Seconds of a state: what remains if it is the current one, the full length if it is still
    // ahead, 0 if it is past. This leans on the states being numbered in the order of the cycle.
    // An open issue with 60 seconds left gives 0 for preheat, 60 for open and the full wait.
    const auto left = [&](Status state, double length) {
      if (issue.status == state) return std::max(0.0, issue.endsAt - server_.time());
      return issue.status < state ? length : 0.0;
    };
    // The winning code is sent once the issue is shown, and is empty until then.
    const bool isDrawn = issue.status == Status::Show;
    return {{"pos", item.slot},
            {"gpos", item.gpos},
            {"id", item.id},
            {"num", issue.number},
            {"status", static_cast<int>(issue.status)},
            {"start_secs", left(Status::Preheat, Lottery::kPreheatSeconds)},
            {"end_secs", item.isShare ? 0.0 : left(Status::Open, Lottery::kOpenSeconds)},
            {"open_reward_secs", left(Status::Wait, Lottery::kWaitSeconds)},
            {"price", item.price},
            {"title", item.title},
            {"tab", item.tab},
            {"reward_t", static_cast<int>(item.prize)},
            {"reward_num", item.prizeAmount},
            {"icon", item.prize == Lottery::Goods ? server_.Url("/event/prize-phone.png") : ""},
            {"no", isDrawn ? CodeText(issue.winningCode) : ""},
            {"buy_times", issue.sold},
            {"total_times", item.codes}};
  }

  // The next `count` codes of an issue on sale, that has so many left, to the buyer.
  void Sell(Lottery::Item& item, const Account& buyer, int64_t count) {
    Lottery::Issue& issue = item.current();
    // Codes are handed out without gaps, so a buy needs just its first code and a count. With 10
    // sold, a buy of 3 takes offsets 10 to 12 and the next begins at 13. The buy must be stored
    // before the sum grows, or its codes would start too far on.
    issue.buys.push_back(
        {buyer.id, Lottery::kFirstCode + issue.sold, count, server_.clock().UnixSeconds()});
    issue.sold += count;
    Tell(kSold, Key(item).Set("num", issue.sold));
    // The test is for equality, so callers must never sell more than is left: a sum past the total
    // would not close the sale. Selling out starts the wait early; the timer of the open state
    // still fires later and is ignored.
    if (issue.sold == item.codes) Enter(item, Status::Wait, Lottery::kWaitSeconds);
  }

  // Decides the red dot: true while at least one of the player's wins is not claimed.
  bool HasPrizeWaiting(const Account& player) const {
    return std::ranges::any_of(state_.claims, [&](const auto& claim) {
      return std::get<0>(claim.first) == player.id && !claim.second.isTaken;
    });
  }

 private:
  void Add(const Plan& plan) {
    Lottery::Item& item = state_.items.emplace_back(Lottery::Item{plan.slot,
                                                                  plan.gpos,
                                                                  plan.id,
                                                                  plan.title,
                                                                  plan.price,
                                                                  plan.prize,
                                                                  plan.prizeAmount,
                                                                  plan.tab,
                                                                  plan.codes,
                                                                  plan.isShare,
                                                                  {}});
    const auto& bots = server_.accounts().bots();
    const auto bot = [&] {
      // Needs at least one bot, as an empty list would give a range from 0 to -1.
      return bots[state_.random.Int(0, static_cast<int>(bots.size()) - 1)]->id;
    };
    // Issues drawn before the start, of which only the winners are known.
    for (int drawn = 0; drawn < plan.drawnIssues; ++drawn) {
      // A share item is on sale until it is sold out, so its past issues show all codes sold. The
      // others get 80 to 400.
      const int64_t sold = plan.isShare ? plan.codes : state_.random.Int(80, 400);
      // These issues hold no buys, so no player has codes in them and they stay out of the
      // players' own logs. The winners' log does list them.
      item.issues.push_back(
          {.number = plan.firstIssue + drawn,
           .status = Status::Show,
           .sold = sold,
           .winningCode = Lottery::kFirstCode + state_.random.Int(0, static_cast<int>(sold) - 1),
           .winnerId = bot()});
    }
    Lottery::Issue& issue = item.issues.emplace_back();
    issue.number = plan.firstIssue + plan.drawnIssues;
    const int64_t start = server_.clock().UnixSeconds();
    for (int buy = 0; buy < plan.crowdBuys; ++buy) {
      const int64_t count = plan.isShare ? 1 : state_.random.Int(1, 5);
      // Counts back from the start: of 24 buys the first is 24 * 37 = 888 seconds old and the last
      // 37.
      const auto time =
          static_cast<int64_t>(start - (plan.crowdBuys - buy) * kSecondsBetweenOldBuys);
      // Stored directly rather than sold, as the issue has no state yet and nobody needs to be
      // told.
      issue.buys.push_back({bot(), Lottery::kFirstCode + issue.sold, count, time});
      issue.sold += count;
    }
    // Comes last, since it sets the state of the newest issue and starts its timer.
    Enter(item, plan.status, plan.secondsLeft);
  }

  // The state lasts `seconds`; 0 keeps a share item on sale until it is sold out.
  void Enter(Lottery::Item& item, Status status, double seconds) {
    Lottery::Issue& issue = item.current();
    issue.status = status;
    // 0 stands for no end; the record then reports no seconds left.
    issue.endsAt = seconds > 0 ? server_.time() + seconds : 0;
    if (seconds <= 0) return;
    // The timer keeps the item's id and the issue's number and looks the item up again when it
    // fires. The empty position matches any.
    server_.After(seconds, [this, id = item.id, number = issue.number, status] {
      Lottery::Item* const item = state_.Find(id, Json());
      // Moves on only if the item is still in the issue and state that set the timer. If issue 125
      // sells out early, it is already waiting when its open timer fires, and that timer does
      // nothing instead of cutting the wait short.
      if (item && item->current().number == number && item->current().status == status) {
        Next(*item);
      }
    });
  }

  void Next(Lottery::Item& item) {
    switch (item.current().status) {
      case Status::Preheat:
        // A share item gets no timer here, so it leaves this state by selling its last code.
        return Enter(item, Status::Open, item.isShare ? 0 : Lottery::kOpenSeconds);
      case Status::Open:
        // Reached by time running out, even if codes are left.
        return Enter(item, Status::Wait, Lottery::kWaitSeconds);
      case Status::Wait:
        return Draw(item);
      default:
        // The shown state ends here.
        return NextIssue(item);
    }
  }

  // An issue that sold nothing is not drawn.
  void Draw(Lottery::Item& item) {
    Lottery::Issue& issue = item.current();
    // Such an issue never reaches the shown state, so the winners' log skips it.
    if (issue.sold == 0) return NextIssue(item);
    const Lottery::Buy* won = nullptr;
    // The earliest buy of a real player who has not won this item before takes the prize, with the
    // first code of that buy. A player is favoured like this once for each item.
    for (const Lottery::Buy& buy : issue.buys) {
      const Account* buyer = server_.accounts().Find(buy.playerId);
      if (buyer && !buyer->isBot && !state_.wonItems[buyer->id].contains(item.id)) {
        won = &buy;
        issue.winningCode = buy.firstCode;
        break;
      }
    }
    if (!won) {
      // With no such player, any sold code can win. That is mostly a bot's, but a player who has
      // won the item before can still be drawn.
      issue.winningCode =
          Lottery::kFirstCode + state_.random.Int(0, static_cast<int>(issue.sold) - 1);
      // Buys lie in code order without gaps, so the first one that ends past the code holds it.
      // With buys of 3 and 5 codes, offset 4 is not below 3 but is below 8, so the second buy
      // wins. A sold code always lies in some buy.
      won = &*std::ranges::find_if(issue.buys, [&](const Lottery::Buy& buy) {
        return issue.winningCode < buy.firstCode + buy.count;
      });
    }
    issue.winnerId = won->playerId;
    // The player's log of drawn issues is sorted by this time.
    issue.drawnAt = server_.time();
    // The state changes before the halls are told, so a client that asks again on the broadcast
    // finds the issue shown.
    Enter(item, Status::Show, Lottery::kShowSeconds);
    Tell(kDrawn, Key(item).Set("no", Json::List().Push(CodeText(issue.winningCode))));
    Account* const winner = server_.accounts().Find(issue.winnerId);
    // A bot's win ends here: no claim and no red dot.
    if (!winner || winner->isBot) return;
    state_.wonItems[winner->id].insert(item.id);
    // The key joins player, item and issue, so wins in different issues are claimed one by one.
    // The fresh claim is what lights the red dot.
    state_.claims[{winner->id, item.id, issue.number}] = {};
    // Goes to the winner whether or not the hall is open.
    server_.Broadcast(*winner, MsgType::UpdateReddot, {{"onetreasure", 1}});
  }

  void NextIssue(Lottery::Item& item) {
    Lottery::Issue next;
    // The number is read before the new issue is added, since the added one then becomes the
    // current one. Older issues stay in the list for the logs.
    next.number = item.current().number + 1;
    item.issues.push_back(next);
    Enter(item, Status::Preheat, Lottery::kPreheatSeconds);
    Tell(kNextIssue, Key(item));
  }

  // One buy at each tick, on one open item picked at random, through the same sale as a player's
  // buy but without a debit.
  void CrowdBuys() {
    if (!state_.doesCrowdBuy) return;
    std::vector<Lottery::Item*> open;
    for (Lottery::Item& item : state_.items) {
      if (item.current().status == Status::Open) open.push_back(&item);
    }
    // Without an open item the pick below would have no range to draw from.
    if (open.empty()) return;
    Lottery::Item& item = *open[state_.random.Int(0, static_cast<int>(open.size()) - 1)];
    const auto& bots = server_.accounts().bots();
    const Account& bot = *bots[state_.random.Int(0, static_cast<int>(bots.size()) - 1)];
    const int64_t left = item.codes - item.current().sold;
    // Capped at what is left, so the crowd can sell an item out exactly but never go past it. An
    // open item has at least one code left, as selling the last one closes it.
    Sell(item, bot, std::min<int64_t>(left, state_.random.Int(1, item.isShare ? 2 : 5)));
  }

  // "pos" is the server position here, while in a record it is the slot. Requests are also matched
  // by the server position.
  Json Key(Lottery::Item& item) const {
    return {{"pos", item.gpos}, {"gid", item.id}, {"bid", item.current().number}};
  }

  void Tell(int kind, const Json& record) {
    for (const auto& [id, isListening] : state_.isListening) {
      // The flags are kept by player id, so the account is looked up each time and an id without
      // one is skipped.
      const Account* const player = server_.accounts().Find(id);
      if (isListening && player) {
        server_.Broadcast(*player, MsgType::UpdateIndiana, {{"t", kind}, {"c", record}});
      }
    }
  }

  Server& server_;
  Lottery& state_;
};

// A request names an item by its goods id and its server position, and an issue by its number.
struct Named {
  Lottery::Item* item = nullptr;
  // Null if the item is not found, if the request has no "bid", or if the item has no such issue.
  Lottery::Issue* issue = nullptr;
};
Named NamedIn(Lottery& state, const Json& params) {
  Named named{state.Find(params["gid"], params["pos"])};
  // A number that can't be read becomes -1, which matches no issue, as the numbers start at 1 or
  // above.
  if (named.item && params.Has("bid")) named.issue = named.item->Find(params["bid"].Int64(-1));
  return named;
}

Reply Detail(Draws& draws, Lottery& state, Account& player, const Json& params) {
  const Named named = NamedIn(state, params);
  // This test covers the item too, since an issue is looked up only in an item that was found.
  if (!named.issue) return Reply::Error(kNoItem, "There is no such lottery item.");
  return Json{{"num", named.issue->CodesOf(player.id)},
              {"info", draws.Record(*named.item, *named.issue)}};
}

Reply Buy(Draws& draws, Lottery& state, Account& player, const Json& params) {
  const Named named = NamedIn(state, params);
  if (!named.issue) return Reply::Error(kNoItem, "There is no such lottery item.");
  // Past issues can be viewed by their number but not bought, so the issue must be the very one
  // that is current.
  if (named.issue != &named.item->current() || named.issue->status != Status::Open) {
    return Reply::Error(kNotOnSale, "This issue is not on sale.");
  }
  const int64_t count = params["num"].Int64();
  // Keeps the sale within the codes left: with 120 of 500 sold, 380 passes and 381 is refused, as
  // are 0 and negative counts.
  if (count <= 0 || count > named.item->codes - named.issue->sold) {
    return Reply::Error(kBadCount, "Not that many lucky codes are left.");
  }
  // The count is at most the codes of an issue, so the cost fits.
  if (!player.gold.Debit(named.item->price * count, "lottery")) {
    // Too little gold is an ordinary answer with its own "sts", not an error, and nothing has been
    // sold at this point.
    return Json{{"sts", kGoldShort}, {"reward", 0}, {"total", player.gold.balance()}};
  }
  // The gold is taken first, so codes are never handed out unpaid.
  draws.Sell(*named.item, player, count);
  // The sale leaves the open state only when the last code goes, so a changed state means that
  // this buy sold the issue out.
  const bool isSoldOut = named.item->current().status != Status::Open;
  return Json{{"sts", kBought}, {"reward", isSoldOut ? 1 : 0}, {"total", player.gold.balance()}};
}

std::string CodesText(int64_t count) {
  return count == 1 ? "1 lucky code" : std::to_string(count) + " lucky codes";
}

Json CodeList(const std::vector<int64_t>& codes) {
  Json list = Json::List();
  for (const int64_t code : codes) list.Push(CodeText(code));
  return list;
}

Json Winners(Server& server, Account& player, Lottery::Item& item, const Json& params) {
  std::vector<Json> rows;
  // Newest issue first.
  for (const Lottery::Issue& issue : item.issues | std::views::reverse) {
    if (issue.status != Status::Show) continue;
    const Account* const winner = server.accounts().Find(issue.winnerId);
    // "color" 1 marks the asker's own wins.
    rows.push_back({{"color", issue.winnerId == player.id ? 1 : 0},
                    {"num", issue.number},
                    {"nick", winner ? winner->name : ""},
                    {"no", CodeText(issue.winningCode)},
                    {"title", item.title}});
  }
  // "total" counts the rows of all pages, not of this one.
  return PageOf(rows, params, kPageSize).Set("total", std::ssize(rows));
}

Json Buyers(Server& server, Account& player, const Lottery::Issue& issue, const Json& params) {
  std::vector<Json> rows;
  std::set<int> buyers;
  // One row for each buy, newest first, while the set counts each player once: three buys by two
  // players give three rows and "2 players".
  for (const Lottery::Buy& buy : issue.buys | std::views::reverse) {
    const Account* const buyer = server.accounts().Find(buy.playerId);
    buyers.insert(buy.playerId);
    rows.push_back({{"d1", server.clock().Format("%H:%M:%S", buy.unixTime)},
                    {"nick", buyer ? buyer->name : ""},
                    {"d2", CodesText(buy.count)}});
  }
  // The asker's own codes are sent in full with each page.
  const std::vector<int64_t> own = issue.CodeListOf(player.id);
  return PageOf(rows, params, kPageSize)
      .Set("d1", std::to_string(buyers.size()) + (buyers.size() == 1 ? " player" : " players"))
      .Set("num", issue.number)
      .Set("user", {{"total", std::ssize(own)}, {"list", CodeList(own)}});
}

Json Running(Lottery& state, const Account& player) {
  Json list = Json::List();
  for (Lottery::Item& item : state.items) {
    const Lottery::Issue& issue = item.current();
    const int64_t codes = issue.CodesOf(player.id);
    // Lists issues that are still undecided and in which the player holds codes. Shown issues go
    // into the other log.
    if (codes == 0 || (issue.status != Status::Open && issue.status != Status::Wait)) continue;
    list.Push({{"gid", item.id},
               {"bid", issue.number},
               {"pos", item.gpos},
               {"title", item.title},
               {"sts", static_cast<int>(issue.status)},
               {"no", CodesText(codes)}});
  }
  return list;
}

enum Entry { kLost = 0, kWon = 1, kClaimed = 2 };

Json Drawn(Lottery& state, const Account& player) {
  std::vector<std::pair<double, Json>> entries;
  for (Lottery::Item& item : state.items) {
    for (const Lottery::Issue& issue : item.issues) {
      if (issue.status != Status::Show || issue.CodesOf(player.id) == 0) continue;
      const auto claim = state.claims.find({player.id, item.id, issue.number});
      // A player with codes but no claim has lost. With a claim, the entry is won until the prize
      // is taken.
      const int sts = claim == state.claims.end() ? kLost : claim->second.isTaken ? kClaimed : kWon;
      entries.emplace_back(issue.drawnAt, Json{{"gid", item.id},
                                               {"bid", issue.number},
                                               {"pos", item.gpos},
                                               {"title", item.title},
                                               {"sts", sts},
                                               {"type_r", static_cast<int>(item.prize)},
                                               {"ex", item.ClaimOptions()}});
    }
  }
  // Latest draw first. The sort compares the times alone, so the JSON needs no order, and equal
  // times keep the order of the items.
  std::ranges::stable_sort(entries, std::greater{}, &std::pair<double, Json>::first);
  Json list = Json::List();
  for (auto& entry : entries) list.Push(std::move(entry.second));
  return list;
}

Reply Codes(Lottery& state, const Account& player, const Json& params) {
  const Named named = NamedIn(state, params);
  if (!named.issue) return Reply::Error(kNoItem, "There is no such lottery item.");
  Json drawn = Json::List();
  // The list of winning codes stays empty until the issue is shown.
  if (named.issue->status == Status::Show) drawn.Push(CodeText(named.issue->winningCode));
  return Json{{"list", CodeList(named.issue->CodeListOf(player.id))}, {"nos", drawn}};
}

// Gold is paid as it is; any other prize is taken as one of the options that its entry offers.
Reply Claim(Draws& draws, Lottery& state, Account& player, const Json& params) {
  const Named named = NamedIn(state, params);
  // An unknown item and an issue that the player did not win end in the same refusal. The key
  // holds the asker's id, so a prize won by someone else is not found either.
  const auto found = named.issue
                         ? state.claims.find({player.id, named.item->id, named.issue->number})
                         : state.claims.end();
  if (found == state.claims.end()) return Reply::Error(kNotYours, "You have not won this prize.");
  if (found->second.isTaken) return Reply::Error(kBadClaim, "You have claimed this prize.");
  const Lottery::Item& item = *named.item;
  const int as = params["ex_t"].Int(-1);
  // Filled in aside and stored at the end, so a refusal on the way leaves the prize open for
  // another try.
  Lottery::Claim claim{.isTaken = true, .as = as};
  int64_t gold = 0;
  if (item.prize == Lottery::Gold) {
    // A gold prize offers no options, so whatever "ex_t" says does not matter.
    gold = item.prizeAmount;
  } else {
    const Json offered = item.ClaimOptions();
    const auto& options = offered.Items();
    // The choice must be one that this item offers, so phone credit can't be claimed as goods.
    const auto option =
        std::ranges::find_if(options, [as](const Json& o) { return o["t"].Int(-1) == as; });
    if (option == options.end()) return Reply::Error(kBadClaim, "This request is not valid.");
    if (as == Lottery::AsGold) {
      // The sum comes from the server's own option, never from the request.
      gold = (*option)["v"].Int64();
    } else {
      claim.phone = params["phone"].Text();
      claim.name = params["name"].Text();
      claim.address = params["detail"].Text();
      // Both other ways need a phone number: the credit is for a phone, and goods are sent to a
      // person.
      if (!IsPhoneNumber(claim.phone)) {
        return Reply::Error(kBadClaim, "Enter a phone number of 8 to 13 digits.");
      }
      // Name and address are asked for only when the goods themselves are taken. Phone credit
      // passes with the number alone.
      const bool isSent = as == Lottery::Itself && item.prize == Lottery::Goods;
      if (isSent && claim.address.empty()) return Reply::Error(kBadClaim, "Enter your address.");
      if (isSent && claim.name.empty()) return Reply::Error(kBadClaim, "Enter your name.");
    }
  }
  // Stays ahead of the store below: if the credit fails, the prize is still unclaimed.
  if (!player.gold.Credit(gold, "lottery prize")) {
    return Reply::Error(kBadClaim, "This request is not valid.");
  }
  // Must come before the answer is built, so that "red" no longer counts this prize.
  found->second = claim;
  return Json{{"total", player.gold.balance()},
              {"add", gold},
              {"red", draws.HasPrizeWaiting(player) ? 1 : 0}};
}
}  // namespace

int64_t Lottery::Issue::CodesOf(int playerId) const {
  int64_t codes = 0;
  // Adds up the counts without listing codes, which is enough to tell whether a player takes part.
  for (const Buy& buy : buys) codes += buy.playerId == playerId ? buy.count : 0;
  return codes;
}

std::vector<int64_t> Lottery::Issue::CodeListOf(int playerId) const {
  std::vector<int64_t> codes;
  for (const Buy& buy : buys) {
    if (buy.playerId != playerId) continue;
    // Spells out the stored range: a first code at offset 10 and a count of 3 give offsets 10, 11
    // and 12.
    for (int64_t code = buy.firstCode; code < buy.firstCode + buy.count; ++code) {
      codes.push_back(code);
    }
  }
  return codes;
}

Lottery::Issue* Lottery::Item::Find(int64_t number) {
  const auto found = std::ranges::find(issues, number, &Issue::number);
  // Null for a number that this item never had.
  return found == issues.end() ? nullptr : &*found;
}

// The "t" of an option is what a claim sends back as "ex_t", and "v" is its worth. Gold has an
// empty list, as it is paid without a choice.
Json Lottery::Item::ClaimOptions() const {
  switch (prize) {
    case PhoneCredit:
      return Json::List()
          .Push({{"t", static_cast<int>(AsCredit)}, {"v", kCreditValue}})
          .Push({{"t", static_cast<int>(AsGold)}, {"v", kCreditAsGold}});
    case Goods:
      return Json::List()
          .Push({{"t", static_cast<int>(Itself)}, {"v", ""}})
          .Push({{"t", static_cast<int>(AsGold)}, {"v", kPhoneAsGold}});
    default:
      return Json::List();
  }
}

Lottery::Item* Lottery::Find(const Json& gid, const Json& gpos) {
  for (Item& item : items) {
    // A missing position matches any item with the id; a given one must match too.
    if (item.id == gid.Int(-1) && (!gpos.HasValue() || item.gpos == gpos.Int(-1))) return &item;
  }
  return nullptr;
}

void AddLottery(Server& server) {
  Lottery& state = server.State<Lottery>();
  // Built on the same state as the line above, so the handlers see what the timers change.
  Draws& draws = server.State<Draws>();
  draws.Begin();
  // Joins the "switch" object of the login's defaults.
  server.Extend("User.login", Json::Parse(R"({"switch": {"onetreasure": 1}})"));
  server.Extend("Base.init", [&draws](Account& player) {
    return Json{{"reddottips", {{"onetreasure", draws.HasPrizeWaiting(player) ? 1 : 0}}}};
  });
  server.OnMethod("One.index", [&draws, &state](Account& player, const Json&) {
    Json list = Json::List();
    // Shows the current issue of each item; older ones are reached by their number.
    for (Lottery::Item& item : state.items) list.Push(draws.Record(item, item.current()));
    return Json{{"red", draws.HasPrizeWaiting(player) ? 1 : 0}, {"list", list}};
  });
  server.OnMethod("One.goodsDetail", [&draws, &state](Account& player, const Json& params) {
    return Detail(draws, state, player, params);
  });
  server.OnMethod("One.buy", [&draws, &state](Account& player, const Json& params) {
    return Buy(draws, state, player, params);
  });
  server.OnMethod("One.rewardLog", [&server, &state](Account& player, const Json& params) {
    // Needs no issue number, as the log spans all issues of the item.
    Lottery::Item* const item = state.Find(params["gid"], params["pos"]);
    if (!item) return Reply::Error(kNoItem, "There is no such lottery item.");
    return Reply(Winners(server, player, *item, params));
  });
  server.OnMethod("One.buyLog", [&server, &state](Account& player, const Json& params) {
    const Named named = NamedIn(state, params);
    if (!named.issue) return Reply::Error(kNoItem, "There is no such lottery item.");
    return Reply(Buyers(server, player, *named.issue, params));
  });
  server.OnMethod("One.userCurrentLog", [&state](Account& player, const Json&) {
    return Json{{"list", Running(state, player)}};
  });
  server.OnMethod("One.userBuyLog", [&state](Account& player, const Json&) {
    return Json{{"list", Drawn(state, player)}};
  });
  server.OnMethod("One.userBatchNos", [&state](Account& player, const Json& params) {
    return Codes(state, player, params);
  });
  server.OnMethod("One.getReward", [&draws, &state](Account& player, const Json& params) {
    return Claim(draws, state, player, params);
  });
}

}  // namespace meja::standin
