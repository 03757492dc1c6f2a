/*
 * Turns the turn and card-counter messages into plain values, with a missing seat as kNoSeat and a
 * negative countdown as 0.
 */
#include "GameGaple/GapleReaders.h"

#include <algorithm>

namespace meja::gaple {

GapleTurn GapleTurn::From(const OperaInfo& turn) {
  return {.seatId = turn.has_opera_seatid() ? turn.opera_seatid() : kNoSeat,
          .seconds = static_cast<double>(std::max(turn.count_down(), 0)),
          .offersPass = turn.btn_info() == OPERA_TYPE_PASS,
          .playable = {turn.recommend_poker().begin(), turn.recommend_poker().end()}};
}

std::vector<PipCount> ReadPipCounts(const google::protobuf::RepeatedPtrField<NoteCard>& counts) {
  std::vector<PipCount> read;
  for (const NoteCard& line : counts) {
    // Pips 0 to 7 pass; -1 or 8 is skipped, and the lines after it are still read.
    if (line.poker_point() < 0 || line.poker_point() >= kCounterPips) continue;
    read.push_back({line.poker_point(), line.poker_count()});
  }
  return read;
}

}  // namespace meja::gaple
