// The rows that a ring game's command table gives its sit-and-go pushes. Every ring game with
// tournaments sends them alike under its own prefix, such as SERVER_MSG99_; the blinds' message is
// the game's own, so the rows are expanded inside the game's namespace.
#pragma once

#include "Net/CommandCatalog.h"

// clang-format off
#define MEJA_MATCH_COMMANDS(prefix)                                                               \
  {MEJA_COMMAND(prefix##MATCH_START), .direction = Direction::In,                                 \
   .body = kMessage<sng::MatchStartMsg>, .note = "sit-and-go only"},                              \
  {MEJA_COMMAND(prefix##MATCH_RANK), .direction = Direction::In,                                  \
   .body = kMessage<sng::MatchRank>, .note = "sit-and-go only"},                                  \
  {MEJA_COMMAND(prefix##MATCH_RISE_BLIND), .direction = Direction::In,                            \
   .body = kMessage<MatchRiseBlind>, .note = "sit-and-go only"},                                  \
  {MEJA_COMMAND(prefix##MATCH_STAT_CHANGE), .direction = Direction::In,                           \
   .body = kMessage<sng::MatchStateChange>, .note = "sit-and-go only"},                           \
  {MEJA_COMMAND(prefix##SNG_OVER), .direction = Direction::In,                                    \
   .body = kMessage<sng::SngOver>, .note = "sit-and-go only"}
// clang-format on
