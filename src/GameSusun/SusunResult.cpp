#include "GameSusun/SusunResult.h"

#include <algorithm>

#include "Common/Amount.h"

namespace meja::susun {
namespace {

std::vector<ScoreEntry> ReadScores(const google::protobuf::RepeatedPtrField<ScoresInfo>& scores) {
  std::vector<ScoreEntry> read;
  for (const ScoresInfo& score : scores) {
    if (read.size() == SusunResult::kMostEntries) break;
    read.push_back({.seatId = score.seat_id(),
                    .scorerTotal = score.shot_score_a(),
                    .seatTotal = score.shot_score_b()});
  }
  return read;
}

}  // namespace

SusunResult SusunResult::From(const GameOverPushMsg& result) {
  SusunResult read{.calcuProcess = result.calcu_process()};
  for (const PlayerInfo& player : result.player_info()) {
    ResultPlayer& row = read.players.emplace_back(ResultPlayer{
        .playerId = player.uid(),
        .seatId = player.has_seat_id() ? player.seat_id() : -1,
        .change = Amount(player.money_info().all_addmoney()),
        .specialType = player.poker_data().special_type(),
        .isBust = player.poker_data().is_bust(),
        .shots = ReadScores(player.caclu_info().shot_list()),
        .allShot = ReadScores(player.caclu_info().all_shot()),
        .specials = ReadScores(player.caclu_info().special_list()),
    });
    if (player.money_info().has_user_money()) row.money = Balance(player.money_info().user_money());
    const auto& groups = player.poker_data().poker_group();
    for (int i = 0; i < std::min(groups.size(), kRowCount); ++i) {
      row.rows[i] = RowScore{.type = groups[i].poker_type(),
                             .first = groups[i].scores1(),
                             .second = groups[i].scores2()};
    }
  }
  return read;
}

const ResultPlayer* SusunResult::AtSeat(int seatId) const {
  const auto found = std::ranges::find(players, seatId, &ResultPlayer::seatId);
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
