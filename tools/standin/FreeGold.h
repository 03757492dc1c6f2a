// The free gold of the lobby, `server.State<FreeGold>()`: the week of sign-ins, the daily tasks,
// the timed login reward, the play gift and the rewarded videos. Each player's day starts afresh
// at midnight by the server's clock, which `Server::PassMidnight` turns on.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "standin/Core/Server.h"

namespace meja::standin {

struct FreeGold {
  struct Week {
    int64_t number = -1;
    std::vector<int> gotDaily;        // Day numbers, in the order of claiming.
    std::vector<std::string> gotSum;  // Chest keys.
  };
  struct Day {
    int64_t number = -1;
    int64_t handsAtStart = 0;
    int64_t winsAtStart = 0;
    Json roundsAtStart = Json::List();
    bool hadPlayGift = false;  // Taken today, in any of its three ways.
    bool mayTakePlayGift = false;
    std::set<int> claimedTasks;
    std::set<int> openedTasks;  // Follow-ups that a claim has brought.
    int videosWatched = 0;
    int welfareClaims = 0;
    int welfareVideos = 0;
    int64_t welfareAt = 0;   // Unix seconds from which the timed reward may be claimed.
    int bankruptGrants = 0;  // Reliefs taken today.
    int bankruptVideos = 0;  // Relief videos watched today.
    std::set<std::string> videoRequests;
  };
  struct Standing {
    Week week;
    Day day;
    // The day of the registration reward that the player is on, from 1; 0 when it has ended.
    int registerDay = 0;
    int64_t registerClaimedOn = -1;  // The server's day of the last claim.
    int awayDays = 0;                // A recall gift waits while above 0.
    int pushesWaiting = 0;           // Push rewards, shown one after another.
  };

  // With it, the login chain opens the free-gold centre while today's sign-in waits. Tests leave
  // it off, so that no pop-up comes by itself.
  bool greetsAtLogin = false;
  std::map<int, Standing> byPlayer;
};

// Seconds until the player's timed login reward may be claimed.
int64_t WelfareWait(Server& server, const Account& player);
// The hands that the player has finished since the day began, at every table.
int64_t HandsToday(Server& server, Account& player);
// The hands of that game that the player has won since the day began.
int64_t WinsToday(Server& server, Account& player, int game);

}  // namespace meja::standin
