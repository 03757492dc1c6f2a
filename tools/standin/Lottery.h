// The lottery, `server.State<Lottery>()`: one item in each section of the hall, sold in issues of
// lucky codes on a short cycle (preheat, on sale, waiting for the draw, showing the winning code,
// then the next issue), a crowd of bots that buys codes now and then, and the prizes that players
// have won and claim.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Host/Runtime/Random.h"
#include "standin/Core/Server.h"

namespace meja::standin {

struct Lottery {
  enum Status { None = 1, Preheat = 2, Open = 3, Wait = 4, Show = 5 };
  // As `reward_t` of an item and `type_r` of a won entry.
  enum Prize { Gold = 1, PhoneCredit = 3, Goods = 4 };
  // What a claim takes the prize as: `ex_t`, and `t` of the options offered.
  enum ClaimAs { Itself = 0, AsGold = 1, AsCredit = 2 };

  static constexpr double kPreheatSeconds = 15;
  static constexpr double kOpenSeconds = 90;  // A share item sells until its codes are gone.
  static constexpr double kWaitSeconds = 15;
  static constexpr double kShowSeconds = 30;
  static constexpr double kCrowdSeconds = 4;  // Between two buys of the crowd.
  static constexpr int64_t kFirstCode = 10'000'001;

  struct Buy {
    int playerId;
    int64_t firstCode;
    int64_t count;
    int64_t unixTime;
  };
  struct Issue {
    int64_t number = 0;
    Status status = Preheat;
    double endsAt = 0;  // Server time at which the state ends; 0 for a sale that ends sold out.
    std::vector<Buy> buys;
    int64_t sold = 0;
    int64_t winningCode = 0;
    int winnerId = 0;
    double drawnAt = 0;  // Server time.

    int64_t CodesOf(int playerId) const;
    std::vector<int64_t> CodeListOf(int playerId) const;
  };
  struct Item {
    int slot;  // `pos` in the hall: section, then place.
    int gpos;
    int id;
    std::string title;  // In English; the wording puts it into the player's language.
    int64_t price;
    Prize prize;
    int64_t prizeAmount;  // Gold, or the credit's value.
    int tab;
    int64_t codes;  // Of each issue.
    bool isShare;
    std::vector<Issue> issues;  // The current one last.

    Issue& current() { return issues.back(); }
    Issue* Find(int64_t number);
    // Each option is {`t`, `v`}; none for gold, which is paid as it is.
    Json ClaimOptions() const;
  };
  struct Claim {
    bool isTaken = false;
    int as = -1;
    std::string phone, name, address;
  };

  Item* Find(const Json& gid, const Json& gpos);

  std::vector<Item> items;
  // Whose lottery hall is open, by player id, as the connection said; a new login clears it.
  std::map<int, bool> isListening;
  // The items that each player has won; a player's first issue of an item always wins.
  std::map<int, std::set<int>> wonItems;
  // By player id, item id and issue number.
  std::map<std::tuple<int, int, int64_t>, Claim> claims;
  bool doesCrowdBuy = true;
  // Its own, so that the lottery leaves the deals of the tables as they were.
  Random random{0x10773};
};

}  // namespace meja::standin
