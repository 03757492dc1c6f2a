// What the stand-in remembers of the tournament seasons: `server.State<Seasons>()`.
#pragma once

#include <set>

namespace meja::standin {

// Each by player id.
struct Seasons {
  // Who has had the last season's summary, which the hall gives once.
  std::set<int> summarized;
  // Who has seen its top list. It greets a player at the login after a first match.
  std::set<int> greeted;
};

}  // namespace meja::standin
