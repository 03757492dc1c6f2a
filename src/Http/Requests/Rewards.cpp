/*
 * Claims rewards and fetches the lists of tasks, notices and messages. Calls that can follow a
 * rewarded video pass their param through WithVideoAd, which adds a source and a request id; the
 * others go to Request as they are. Clock and random module are asked anew at each video claim, so
 * sending a claim again makes a new id and does not repeat the old one on purpose.
 */
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Clock.h"
#include "Host/Runtime/Random.h"
#include "Http/Http.h"
#include "Http/HttpApi.h"

namespace meja {
namespace {

constexpr int kHighestAdDraw = 10000;

// The request id lets the server pay for one video only once.
Json WithVideoAd(Json param, std::string_view source) {
  // With no source the claim is not tied to a video, and neither source nor adreqid is sent.
  if (source.empty()) return param;
  const std::string time = std::to_string(Module<Clock>().UnixSeconds());
  const std::string draw = std::to_string(Module<Random>().Int(0, kHighestAdDraw));
  // The two are texts and are joined, not added: second 1000 and draw 42 give 100042. The draw
  // helps to tell apart claims made within one second.
  return param.Set("source", source).Set("adreqid", time + draw);
}

}  // namespace

// One claim struct serves all reward types: every field is put in the param whatever type says, so
// the caller fills in those its type needs. WithoutSecrets blanks access_token by its key.
void HttpRequest::GetMoneyReward(Scope& scope, Text type, const RewardClaim& claim, Done done) {
  Request(scope, HttpApi::Money_Reward,
          {{"type", type},
           {"inviteid", claim.inviteId},
           {"taskid", claim.taskId},
           {"msgid", claim.messageId},
           {"daysum", claim.daySum},
           {"appfriends", claim.appFriends},
           {"code", claim.code},
           {"sdk_ret", claim.result},
           {"access_token", claim.accessToken},
           {"game_id", claim.gameId},
           {"push_attach", claim.pushAttach},
           {"push_ver", claim.pushVer}},
          done);
}

void HttpRequest::AdCallBack(Scope& scope, int adType, Text source, const Json& reward, Done done) {
  Json param = {{"type", adType}, {"reward", reward}};
  // param is not used after the move; WithVideoAd takes it by value and returns the finished
  // object.
  Request(scope, HttpApi::Ad_CallBack, WithVideoAd(std::move(param), source), done);
}

void HttpRequest::GetBankruptAdData(Scope& scope, Text source, Done done) {
  Request(scope, HttpApi::Bankrupt_AdData, WithVideoAd(Json::Object(), source), done);
}

void HttpRequest::GetHeavenGiftTime(Scope& scope, Text source, Done done) {
  Request(scope, HttpApi::HeavenGift_Time, WithVideoAd(Json::Object(), source), done);
}

void HttpRequest::GetFreeMoneyInfoLogin(Scope& scope, Done done) {
  Request(scope, HttpApi::FreeMoney_GetInfoLogin, {}, done);
}

void HttpRequest::GetFreeMoneyInfoVideo(Scope& scope, Done done) {
  Request(scope, HttpApi::FreeMoney_VideoAward, {}, done);
}

void HttpRequest::GetRoomFreeMoney(Scope& scope, int gameId, const Json& rewardType,
                                   const Json& ids, Done done) {
  Request(scope, HttpApi::FreeMoney_Room, {{"game_id", gameId}, {"type", rewardType}, {"ids", ids}},
          done);
}

void HttpRequest::GetPlayGifts(Scope& scope, Done done) {
  Request(scope, HttpApi::Base_PlayGifts, {}, done);
}

void HttpRequest::GetTask(Scope& scope, Done done) { Request(scope, HttpApi::Get_Task, {}, done); }

void HttpRequest::AppGuideIndex(Scope& scope, Done done) {
  Request(scope, HttpApi::AppGuide_Index, {}, done);
}

void HttpRequest::AppGuideGoComplete(Scope& scope, Done done) {
  Request(scope, HttpApi::AppGuide_GoComplete, {}, done);
}

void HttpRequest::AppGuideReward(Scope& scope, Done done) {
  Request(scope, HttpApi::AppGuide_Reward, {}, done);
}

void HttpRequest::GetActivityList(Scope& scope, Done done) {
  Request(scope, HttpApi::Activity_List, {}, done);
}

void HttpRequest::GetNoticeList(Scope& scope, Done done) {
  Request(scope, HttpApi::Notice_List, {}, done);
}

void HttpRequest::GetMessage(Scope& scope, Done done) {
  Request(scope, HttpApi::Get_Message, {}, done);
}

// The key is msgids although the parameter is id; whatever Json the caller gives goes out under
// it.
void HttpRequest::DeleteMessage(Scope& scope, const Json& id, Text logType, Done done) {
  Request(scope, HttpApi::Message_Delete, {{"msgids", id}, {"type", logType}}, done);
}

}  // namespace meja
