// The activity centre's mail and notices, `server.State<Mail>()`: "Message.syslog", "Message.del",
// "Base.notice", and the mail rewards that "Base.getMoneyReward" of type "message" pays, each once.
// "Base.init" may tell of new mail, of unclaimed rewards and of notices not yet read.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "standin/Core/Server.h"

namespace meja::standin {

struct Mail {
  enum Type { Information = 1, WithJump = 2, WithReward = 3 };
  static constexpr int kUnclaimed = 1;  // A reward mail's status until its claim.
  static constexpr int kRead = 2;       // Any other mail's status once read; a claimed reward's.
  static constexpr int kGone = 1;       // The refusal of a claim or delete of no such mail.
  static constexpr int kClaimed = 2;    // The refusal of a second claim.

  struct Letter {
    int id = 0;
    int type = Information;
    int status = 0;
    int hoursAgo = 0;
    std::string content;  // In English; the two characters backslash and "n" break a line.
    int jumpId = 0;
    Json jumpArgs = Json::Object();
    int64_t gold = 0;
    int horns = 0;
    bool greetsNewcomers = false;  // A new player's box holds it, sent as he registered.
  };
  struct Notice {
    std::string title;
    std::string content;  // A span in curly braces is the text of the link.
    std::string url;      // Empty for none.
    int hoursAgo = 0;
  };
  struct Box {
    std::vector<Letter> letters;  // Newest first.
    bool hasNewMail = true;       // Until the player next reads the list.
    bool hasNewNotices = true;
  };

  // With it, "Base.init" puts up the red dots of new mail, of rewards and of notices, and the
  // lobby's events button shakes for them. Tests leave it off, so that no icon stirs by itself.
  bool tellsAtLogin = false;
  // The box that every player starts with; a test may change it before the first look. A new
  // player's holds only the letters that greet newcomers.
  std::vector<Letter> starting;
  std::vector<Notice> notices;
  std::map<int, Box> byPlayer;  // Made from `starting` on first use.

  Box& Of(const Account& player) {
    auto [box, isNew] = byPlayer.try_emplace(player.id);
    if (!isNew) return box->second;
    for (Letter letter : starting) {
      if (player.isNewcomer && !letter.greetsNewcomers) continue;
      if (player.isNewcomer) letter.hoursAgo = 0;
      box->second.letters.push_back(std::move(letter));
    }
    return box->second;
  }
};

}  // namespace meja::standin
