// Sports guessing, `server.State<Quiz>()`: matches in two tabs, each player's bets through the
// ledger, and their settling a minute after they are placed, by each match's scripted result.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standin/Core/Server.h"

namespace meja::standin {

struct Quiz {
  static constexpr int64_t kMinRemain = 10'000;  // Gold that a bet must leave.
  static constexpr int kMatchStarted = 50001;
  static constexpr std::size_t kPageSize = 5;

  enum Side { Team1 = 0, Team2 = 1, Draw = 2 };
  enum Status { Waiting = 0, Won = 1, Lost = 2, Collected = 3, Cancelled = 4, Refunded = 5 };
  // What a match ends in: a side, or a call-off that refunds every stake.
  enum Result { Team1Wins = 0, Team2Wins = 1, Drawn = 2, CalledOff = 3 };

  struct Match {
    int id;
    std::string tab;
    std::string team1, team2;  // In English; the wording puts them into the player's language.
    std::string icon1, icon2;
    std::optional<double> delta;
    bool hasDraw;
    double odds[3];
    int64_t kickoff;  // Unix seconds: no bet is taken from then on.
    Result result;
    int score1, score2;
    int64_t stakes[3] = {};  // Of every player, by side.
    int64_t players = 0;
  };

  struct Bet {
    int id;
    int match;
    int side;
    int64_t money;
    int status;
    double placedAt;  // Server time.
  };

  struct Standing {
    std::vector<Bet> bets;  // Oldest first.
    bool isSeeded = false;
  };

  explicit Quiz(Server& server);

  // A bet settles this long after it is placed.
  double settleSeconds = 60;
  std::vector<Match> matches;  // Those on offer, then those already played.
  std::map<int, Standing> byPlayer;
  int nextBet = 1;
};

}  // namespace meja::standin
