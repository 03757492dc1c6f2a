// The player's mail with its rewards and jumps, and the system notices.
#include "standin/Mail.h"

#include <algorithm>

#include "standin/Core/Wording.h"
#include "standin/MoneyRewards.h"

namespace meja::standin {
namespace {

constexpr int64_t kHour = 60 * 60;
constexpr int kQiuQiu = 8;
constexpr int kTasksTab = 2;

// The box as a seasoned player finds it, with letters of each type, read and unread. Mail::Of
// copies it for each player, so a claim or delete touches only that player's copy. Ids must stay
// unique, since Find and Delete go by them, and the order is the order shown.
std::vector<Mail::Letter> StartingMail() {
  using enum Mail::Type;
  return {
      {.id = 108,
       .type = WithReward,
       .status = Mail::kUnclaimed,
       .hoursAgo = 1,
       .content = "Welcome to Meja! Here is a starter gift of 50K gold and 2 horns. Have fun at "
                  "the tables.",
       .gold = 50'000,
       .horns = 2,
       .greetsNewcomers = true},
      {.id = 107,
       .type = WithJump,
       .status = 0,
       .hoursAgo = 3,
       .content = "VIP top-up bonus: from VIP 5 on, every purchase in the store brings extra "
                  "gold, 5% at VIP 5 and up to 10% at VIP 10. Tap Go to open the store.",
       .jumpId = 4,
       .jumpArgs = {{"tabId", 1}, {"payScene", "StoreLobbybasket"}}},
      {.id = 106,
       .type = Information,
       .status = 0,
       .hoursAgo = 5,
       .content = "Fair play rules\\nOur tables are watched around the clock. Players who share "
                  "their cards, sit at one table with a second account or sell gold lose their "
                  "account.\\nReport anything unusual to Customer service, with a screenshot where "
                  "you can. Thank you for keeping Meja fair for everyone."},
      {.id = 105,
       .type = WithReward,
       .status = Mail::kUnclaimed,
       .hoursAgo = 20,
       .content = "Sorry for last night's maintenance. Please accept 100K gold with our thanks.",
       .gold = 100'000},
      {.id = 104,
       .type = WithJump,
       .status = 0,
       .hoursAgo = 26,
       .content = "The QiuQiu tables are full of players tonight. Tap Go to pick a room.",
       .jumpId = 1,
       .jumpArgs = {{"gameId", kQiuQiu}}},
      {.id = 103,
       .type = WithJump,
       .status = Mail::kRead,
       .hoursAgo = 30,
       .content = "Your daily tasks are waiting: finish them for free gold every day.",
       .jumpId = 7,
       .jumpArgs = {{"tabId", kTasksTab}}},
      {.id = 102,
       .type = WithReward,
       .status = Mail::kRead,
       .hoursAgo = 50,
       .content = "Weekly rank prize: 200K gold for 8th place among the richest players.",
       .gold = 200'000},
      {.id = 101,
       .type = Information,
       .status = Mail::kRead,
       .hoursAgo = 70,
       .content = "Your new profile picture has been approved."},
  };
}

// Status 1 matters only for rewards, so the type decides how it is read: a reward counts as unread
// until it is claimed, any other letter until its status is kRead.
bool IsUnread(const Mail::Letter& letter) {
  return letter.type == Mail::WithReward ? letter.status == Mail::kUnclaimed
                                         : letter.status != Mail::kRead;
}

// Counts back from the moment of the request, so a letter of 3 hours ago stays 3 hours old however
// long the server runs.
std::string TimeText(Server& server, int hoursAgo) {
  const Clock& clock = server.clock();
  return clock.Format("%Y-%m-%d %H:%M", clock.UnixSeconds() - hoursAgo * kHour);
}

// Builds the rows afresh on each request, so a change of the player's language shows in the next
// list. The letters themselves stay in English.
Json MailList(Server& server, Account& player) {
  Mail::Box& box = server.State<Mail>().Of(player);
  // Puts out only the sign of new mail. The letters keep their status, so an unclaimed reward
  // still counts in Tips.
  box.hasNewMail = false;
  Json list = Json::List();
  for (const Mail::Letter& letter : box.letters) {
    Json row{{"id", letter.id},
             {"type", letter.type},
             {"status", letter.status},
             {"time", TimeText(server, letter.hoursAgo)},
             {"content", Reword(letter.content, player.language)}};
    if (letter.type == Mail::WithJump) {
      row.Set("jump_id", letter.jumpId);
      row.Set("jump_args", letter.jumpArgs);
    }
    list.Push(row);
  }
  return Json{{"list", list}};
}

Json NoticeList(Server& server, Account& player) {
  Mail& mail = server.State<Mail>();
  // The notices are shared by all players; only this flag belongs to the player.
  mail.Of(player).hasNewNotices = false;
  Json list = Json::List();
  for (const Mail::Notice& notice : mail.notices) {
    Json row{{"title", notice.title},
             {"time", TimeText(server, notice.hoursAgo)},
             {"content", Reword(notice.content, player.language)}};
    // The field is left out, not sent empty, for a notice without a link.
    if (!notice.url.empty()) row.Set("url", notice.url);
    list.Push(row);
  }
  return Json{{"list", list}};
}

// Null when the box holds no such letter. The pointer leads into the box's vector, so it holds
// only until letters are added or removed.
Mail::Letter* Find(Server& server, Account& player, const Json& id) {
  std::vector<Mail::Letter>& letters = server.State<Mail>().Of(player).letters;
  const auto found = std::ranges::find(letters, id.Int(-1), &Mail::Letter::id);
  return found == letters.end() ? nullptr : &*found;
}

Reply Delete(Server& server, Account& player, const Json& params) {
  const Mail::Letter* letter = Find(server, player, params["msgids"]);
  // A second delete of the same letter ends here too. An unclaimed reward is no obstacle: it goes
  // with its letter.
  if (!letter || params["type"].Text() != "syslog") {
    return Reply::Error(Mail::kGone, "This mail is no longer there.");
  }
  // The id is copied into the lambda because erase_if moves later letters over the removed one
  // while it runs; reading through `letter` could then give the id of another letter.
  std::erase_if(server.State<Mail>().Of(player).letters,
                [id = letter->id](const Mail::Letter& kept) { return kept.id == id; });
  return Json::Object();
}

// Pays a letter's reward once. A letter that is missing and one that carries no reward get the
// same refusal. The claimed letter stays in the list until it is deleted.
Reply Claim(Server& server, Account& player, const Json& params) {
  Mail::Letter* letter = Find(server, player, params["msgid"]);
  if (!letter || letter->type != Mail::WithReward) {
    return Reply::Error(Mail::kGone, "This mail is no longer there.");
  }
  if (letter->status != Mail::kUnclaimed) {
    return Reply::Error(Mail::kClaimed, "This reward has been claimed.");
  }
  // This change of status is what makes a second claim fail at the check above.
  letter->status = Mail::kRead;
  player.gold.Credit(letter->gold, "message");
  player.horns += letter->horns;
  Json answer{{"money", player.gold.balance()}, {"money_add", letter->gold}};
  // The horn fields are sent only when there are horns: letter 108 answers with 50,000 gold and 2
  // horns, letter 105 with gold alone.
  if (letter->horns > 0) answer.Set("horn", player.horns).Set("horn_add", letter->horns);
  return answer;
}

// Works out the red dots without clearing anything, so they come back at each login until the
// player opens the lists and claims the rewards.
Json Tips(Server& server, Account& player) {
  if (!server.State<Mail>().tellsAtLogin) return Json::Object();
  const Mail::Box& box = server.State<Mail>().Of(player);
  // A reward not yet claimed counts here as well, so one such letter can light both msgSystem and
  // msgMoney.
  const bool hasUnread = std::ranges::any_of(box.letters, IsUnread);
  const bool hasReward = std::ranges::any_of(box.letters, [](const Mail::Letter& letter) {
    return letter.type == Mail::WithReward && letter.status == Mail::kUnclaimed;
  });
  // The flag starts as true in every box, so it needs the second test when there are no notices at
  // all.
  const bool hasNotices = box.hasNewNotices && !server.State<Mail>().notices.empty();
  // msgSystem needs both mail not yet listed and a letter still unread. msgMoney ignores the
  // listing and stays until no unclaimed reward is left in the box.
  return {{"reddottips",
           {{"msgSystem", box.hasNewMail && hasUnread ? 1 : 0},
            {"msgMoney", hasReward ? 1 : 0},
            {"notice", hasNotices ? 1 : 0}}}};
}

}  // namespace

// Has to run before the first look at a player's box: Mail::Of copies `starting` just once, and a
// box made earlier would stay empty.
void AddMail(Server& server) {
  Mail& mail = server.State<Mail>();
  mail.starting = StartingMail();
  mail.notices = {
      {.title = "Maintenance tonight",
       .content = "The tables close tonight from 02:00 to 03:00.\\nGames in play are settled "
                  "before the break.",
       .hoursAgo = 2},
      {.title = "VIP top-up bonus",
       .content = "From VIP 5 on, every purchase in the store brings extra gold: 5% at VIP 5, up "
                  "to 10% at VIP 10. Read the {VIP rules} before you buy.",
       .url = server.Url("/page/vip-bonus"),
       .hoursAgo = 6},
      {.title = "Stay safe",
       .content = "Our staff will never ask for your password or your bank details.",
       .url = server.Url("/page/safety"),
       .hoursAgo = 48},
  };
  server.Extend("Base.init", [&server](Account& player) { return Tips(server, player); });
  server.OnMethod("Message.syslog",
                  [&server](Account& player, const Json&) { return MailList(server, player); });
  server.OnMethod("Base.notice",
                  [&server](Account& player, const Json&) { return NoticeList(server, player); });
  server.OnMethod("Message.del", [&server](Account& player, const Json& params) {
    return Delete(server, player, params);
  });
  // Claims have no method of their own here. They arrive through the table of reward types that
  // MoneyRewards keeps, under "message".
  server.State<MoneyRewards>().claimByType["message"] =
      [&server](Account& player, const Json& params) { return Claim(server, player, params); };
}

}  // namespace meja::standin
