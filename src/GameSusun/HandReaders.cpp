/*
 * Converts between protobuf messages and the hand's plain records. The two player readers test
 * whether the nested message is there and pass it on to ReadHandData or ReadCalcuInfo;
 * ExchangeRequest goes the other way.
 */
#include "GameSusun/HandReaders.h"

namespace meja::susun {
namespace {

std::vector<ScoreEntry> ReadScores(const google::protobuf::RepeatedPtrField<ScoresInfo>& scores) {
  std::vector<ScoreEntry> entries;
  for (const ScoresInfo& score : scores) {
    entries.push_back({score.seat_id(), score.shot_score_a(), score.shot_score_b()});
  }
  return entries;
}

}  // namespace

HandData ReadHandData(const PokerData& data) {
  HandData hand{.codes = {data.poker_data().begin(), data.poker_data().end()},
                .specialType = data.special_type()};
  for (const PokerGroup& group : data.poker_group()) {
    hand.groups.push_back({group.poker_type(), group.scores1(), group.scores2()});
  }
  // Without the flag in the message, isBust keeps the default of HandData instead of taking the
  // protobuf getter's default.
  if (data.has_is_bust()) hand.isBust = data.is_bust();
  return hand;
}

SettleLists ReadCalcuInfo(const CalcuInfo& info) {
  return {.allShot = ReadScores(info.all_shot()),
          .shotList = ReadScores(info.shot_list()),
          .specialList = ReadScores(info.special_list())};
}

std::optional<HandData> ReadPlayerHand(const PlayerInfo& player) {
  // The getter of an unset submessage returns a default instance, so without this test a missing
  // hand would read as an empty one.
  if (!player.has_poker_data()) return std::nullopt;
  return ReadHandData(player.poker_data());
}

std::optional<SettleLists> ReadPlayerCalcu(const PlayerInfo& player) {
  if (!player.has_caclu_info()) return std::nullopt;
  return ReadCalcuInfo(player.caclu_info());
}

UserExchangPosReqMsg ExchangeRequest(std::span<const Exchange> exchanges) {
  UserExchangPosReqMsg request;
  for (const Exchange& exchange : exchanges) {
    PokerExchangInfo& info = *request.add_exchange_poker();
    info.set_start_poker(exchange.startPoker);
    info.set_start_pos(exchange.startPos);
    info.set_end_data(exchange.endData);
    info.set_end_pos(exchange.endPos);
  }
  return request;
}

}  // namespace meja::susun
