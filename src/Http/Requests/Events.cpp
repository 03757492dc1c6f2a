/*
 * Sends the requests of the lucky wheel, the monopoly event and the scratch cards. Each method
 * only shapes its arguments into a param and gives scope and callback to Request; no state is kept
 * here and no answer is looked at. A call without arguments passes {}, and Build sends an empty
 * object for any param that is not one.
 */
#include "Http/Http.h"
#include "Http/HttpApi.h"
#include "Http/HttpParams.h"

namespace meja {

void HttpRequest::GetLuckwheelInfo(Scope& scope, Done done) {
  Request(scope, HttpApi::Luckwheel_GetInfo, {}, done);
}

// version is Json, so the caller can hand the value on in the form it holds.
void HttpRequest::DrawLuckwheel(Scope& scope, const Json& version, Done done) {
  Request(scope, HttpApi::Luckwheel_Draw, {{"ver", version}}, done);
}

void HttpRequest::GetPlayChange(Scope& scope, Done done) {
  Request(scope, HttpApi::Luckwheel_GetChange, {}, done);
}

void HttpRequest::GetAward(Scope& scope, Text phone, int getType, Done done) {
  Request(scope, HttpApi::Luckwheel_GetAward, {{"phone", phone}, {"get_type", getType}}, done);
}

void HttpRequest::MonopolyInit(Scope& scope, Done done) {
  Request(scope, HttpApi::Monopoly_Init, {}, done);
}

void HttpRequest::MonopolyReward(Scope& scope, Done done) {
  Request(scope, HttpApi::Monopoly_Reward, {}, done);
}

// Unlike MonopolyReward, this names the stage whose reward is asked for.
void HttpRequest::MonopolyGetStageReward(Scope& scope, int stage, Done done) {
  Request(scope, HttpApi::Monopoly_StageReward, {{"stage", stage}}, done);
}

void HttpRequest::MonopolyRewardRecord(Scope& scope, Done done) {
  Request(scope, HttpApi::Monopoly_RewardRecord, {}, done);
}

void HttpRequest::MonopolyRank(Scope& scope, Done done) {
  Request(scope, HttpApi::Monopoly_Rank, {}, done);
}

void HttpRequest::MonopolyCloseAd(Scope& scope, Done done) {
  Request(scope, HttpApi::Monopoly_CloseAd, {}, done);
}

void HttpRequest::GetScratchIndex(Scope& scope, Done done) {
  Request(scope, HttpApi::Scratch_Index, {}, done);
}

void HttpRequest::ScratchScratchReward(Scope& scope, Done done) {
  Request(scope, HttpApi::Scratch_ScratchReward, {}, done);
}

void HttpRequest::ScratchCollectAllReward(Scope& scope, Done done) {
  Request(scope, HttpApi::Scratch_CollectAllReward, {}, done);
}

// attach is a plain number here, so the log copy shows it as it is; only a text under that key is
// parsed as JSON.
void HttpRequest::ScratchGetRewardRecord(Scope& scope, int page, int requestNumber, Done done) {
  Request(scope, HttpApi::Scratch_GetRewardRecord, {{"page", page}, {"attach", requestNumber}},
          done);
}

void HttpRequest::ScratchGetReceiveRecord(Scope& scope, int page, int requestNumber, Done done) {
  Request(scope, HttpApi::Scratch_GetReceiveRecord, {{"page", page}, {"attach", requestNumber}},
          done);
}

void HttpRequest::ScratchRandomFriends(Scope& scope, Done done) {
  Request(scope, HttpApi::Scratch_RandomFriends, {}, done);
}

// The ids travel as one list: 7 and 9 become "mids":[7,9].
void HttpRequest::ScratchRecentFriends(Scope& scope, const Ids& playerIds, Done done) {
  Request(scope, HttpApi::Scratch_RecentFriends, {{"mids", IdList(playerIds)}}, done);
}

void HttpRequest::ScratchCacheChatFriends(Scope& scope, int puzzleId, const Ids& playerIds,
                                          Done done) {
  Request(scope, HttpApi::Scratch_CacheChatFriends,
          {{"puzzle_id", puzzleId}, {"mids", IdList(playerIds)}}, done);
}

// A piece goes to one player, hence the single tomid and not the mids list of the friend lookups.
void HttpRequest::ScratchSendPuzzle(Scope& scope, int puzzleId, int64_t toPlayerId, Done done) {
  Request(scope, HttpApi::Scratch_SendPuzzle, {{"puzzle_id", puzzleId}, {"tomid", toPlayerId}},
          done);
}

}  // namespace meja
