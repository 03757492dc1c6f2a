// The activity centre's events and the partner-app campaign, `server.State<Activities>()`.
#pragma once

#include <array>
#include <map>

#include "standin/Core/Server.h"

namespace meja::standin {

struct Activities {
  static constexpr int kCampaignDays = 7;
  enum DayStatus { Expired = 0, ToDo = 1, Done = 2, Claimed = 3 };

  // Seven days from the player's first look at the panel.
  struct Campaign {
    int64_t firstDay = -1;  // The server's day of day 1; -1 before the first look.
    std::array<bool, kCampaignDays> done{};
    std::array<bool, kCampaignDays> claimed{};
  };

  // With it, the login chain opens the centre once a day. Tests leave it off, so that no pop-up
  // comes by itself.
  bool greetsAtLogin = false;
  // The events of the list, as "Base.activity" answers them; tests may replace them.
  Json events;
  std::map<int, Campaign> byPlayer;
};

// The campaign's day for the player today, from 1; 0 before or after its seven days.
int CampaignToday(Server& server, Account& player);

}  // namespace meja::standin
