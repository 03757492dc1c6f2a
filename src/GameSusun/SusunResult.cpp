#include "GameSusun/SusunResult.h"

#include <algorithm>

#include "Common/Amount.h"

namespace meja::susun {
namespace {

std::vector<ScoreEntry> ReadScores(const google::protobuf::RepeatedPtrField<ScoresInfo>& scores) {
  std::vector<ScoreEntry> read;
  for (const ScoresInfo& score : scores) {
    if (read.size() == kMostScoreEntries) break;
    read.push_back({.seatId = score.seat_id(),
                    .shotScoreA = score.shot_score_a(),
                    .shotScoreB = score.shot_score_b()});
  }
  return read;
}

}  // namespace

HandData ReadHandData(const PokerData& data) {
  HandData read{.codes = {data.poker_data().begin(), data.poker_data().end()},
                .specialType = data.special_type()};
  if (read.codes.size() > kHandSize) read.codes.resize(kHandSize);
  for (const PokerGroup& group : data.poker_group()) {
    if (read.groups.size() == kRowCount) break;
    read.groups.push_back(
        {.pokerType = group.poker_type(), .scores1 = group.scores1(), .scores2 = group.scores2()});
  }
  if (data.has_is_bust()) read.isBust = data.is_bust();
  return read;
}

SettleLists ReadSettleLists(const CalcuInfo& info) {
  return {.allShot = ReadScores(info.all_shot()),
          .shotList = ReadScores(info.shot_list()),
          .specialList = ReadScores(info.special_list())};
}

SusunResult SusunResult::From(const GameOverPushMsg& result) {
  SusunResult read{.calcuProcess = result.calcu_process()};
  for (const PlayerInfo& player : result.player_info()) {
    ResultPlayer& row = read.players.emplace_back(ResultPlayer{
        .playerId = player.uid(),
        .seatId = player.has_seat_id() ? player.seat_id() : -1,
        .change = Amount(player.money_info().all_addmoney()),
    });
    if (player.has_poker_data()) row.hand = ReadHandData(player.poker_data());
    if (player.has_caclu_info()) row.lists = ReadSettleLists(player.caclu_info());
    if (player.money_info().has_user_money()) row.money = Balance(player.money_info().user_money());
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
