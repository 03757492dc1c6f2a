/*
 * Turns the push that ends a game into plain records, one for each player in the push's order. The
 * hand and score lists come from the shared readers and are then cut to `kMostScoreEntries`. Hands
 * look their player up by seat, while the chips take the whole list of changes.
 */
#include "GameSusun/SusunResult.h"

#include <algorithm>

#include "Common/Amount.h"
#include "GameSusun/HandReaders.h"

namespace meja::susun {
namespace {

void Bound(std::vector<ScoreEntry>& entries) {
  // Keeps the first entries: of six, the last two are dropped.
  if (entries.size() > kMostScoreEntries) entries.resize(kMostScoreEntries);
}

}  // namespace

SusunResult SusunResult::From(const GameOverPushMsg& result) {
  SusunResult read{.calcuProcess = result.calcu_process()};
  for (const PlayerInfo& player : result.player_info()) {
    // The reference holds for this pass only, as the next `emplace_back` may move the rows.
    ResultPlayer& row = read.players.emplace_back(ResultPlayer{
        .playerId = player.uid(),
        .seatId = player.has_seat_id() ? player.seat_id() : -1,
        .change = Amount(player.money_info().all_addmoney()),
    });
    row.hand = ReadPlayerHand(player);
    row.lists = ReadPlayerCalcu(player);
    if (row.lists) {
      Bound(row.lists->allShot);
      Bound(row.lists->shotList);
      Bound(row.lists->specialList);
    }
    // Stays absent when not sent, so that a missing balance can't be taken for a balance of 0.
    if (player.money_info().has_user_money()) row.money = Balance(player.money_info().user_money());
  }
  return read;
}

const ResultPlayer* SusunResult::AtSeat(int seatId) const {
  const auto found = std::ranges::find(players, seatId, &ResultPlayer::seatId);
  // Players without a seat are stored with -1, so a search for -1 could find one of them; the
  // check on `seatId` rules that out.
  return seatId >= 0 && found != players.end() ? &*found : nullptr;
}

std::vector<SeatChange> SusunResult::Changes() const {
  std::vector<SeatChange> changes;
  for (const ResultPlayer& player : players) {
    changes.push_back(
        {.seatId = player.seatId, .playerId = player.playerId, .change = player.change});
  }
  return changes;
}

}  // namespace meja::susun
