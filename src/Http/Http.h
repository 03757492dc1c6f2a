// The game's calls to the HTTP API, one function a method: `Http().GetPayRecord(scope, done)`.
//
// A call is posted once. An error's message, or the network error, is shown in an alert before
// `done` gets the answer (see Answer.h). Clearing the scope drops only `done`.
//
// A `Json` argument goes out as it is given, since the server chose its type, and is left out when
// absent. A `requestNumber` comes back as the answer's `attach`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Runtime/Scope.h"
#include "Http/Answer.h"

namespace meja {

enum class LoginType;

// A JPEG picture, named without its extension.
struct Upload {
  std::string fileName;
  std::string bytes;
};

// What a claim of free gold names. Each kind of reward sets the few that it needs.
struct RewardClaim {
  Json inviteId;
  Json taskId;
  Json messageId;
  Json daySum;
  Json appFriends;
  Json code;
  Json result;
  Json accessToken;
  Json gameId;
  Json pushAttach;
  Json pushVer;
};

// Which lottery prize is claimed, in what form, and where it is to go.
struct PrizeClaim {
  Json gid;
  Json bid;
  Json pos;
  Json exchangeType;
  Json name;
  Json phone;
  Json detail;
};

class HttpRequest {
 public:
  using Done = const std::function<void(const Json& answer)>&;
  using Text = std::string_view;
  using Ids = std::vector<int64_t>;

  // Any method of HttpApi.h.
  void Request(Scope& scope, Text api, const Json& param, Done done = {});
  // Goes to analytics, and only while the server's switch for it is on.
  void ReportEvent(Text eventName, const Json& eventArg);

  // Signing in. A good answer fills the records first, even when the scope was cleared.
  void LoginGuest(Scope& scope, Done done = {});
  void LoginFacebook(Scope& scope, Done done = {});
  // Waits under the busy overlay, and lets the views take taps again whatever the outcome.
  void InitGameData(Scope& scope, Done done = {});
  void GetGameInfo(Scope& scope, Done done = {});

  // The player's profile, pictures and feedback.
  void SendUserInfo(Scope& scope, Text playerName, int sex, const Json& signature, Done done = {});
  void UploadImage(Scope& scope, Text type, const Upload& picture, Done done = {});
  void DeleteImage(Scope& scope, Text type, Text fileName, Done done = {});
  void GetTodayPlayInfo(Scope& scope, Done done = {});
  void SendFeedback(Scope& scope, Text content, const Upload& picture, const Json& feedbackType,
                    Done done = {});
  void SendFeedbackNologin(Scope& scope, Text content, const Upload& picture,
                           const Json& feedbackType, Done done = {});
  void GetFeedback(Scope& scope, Done done = {});
  void GetFeedbackNologin(Scope& scope, Done done = {});

  // The store, payments and paid offers.
  void GetGoodsList(Scope& scope, const Json& version, Done done = {});
  void CreateOrder(Scope& scope, int64_t goodsId, Text scene, Text attach, Done done = {});
  void ApplePay(Scope& scope, Text orderId, Text transactionId, Text receiptData, Done done = {});
  void GooglePay(Scope& scope, Text orderId, Text glOrderId, Text signedData, Text signature,
                 Done done = {});
  void SendPaySdkCode(Scope& scope, Text orderId, int errorCode, Text message, Done done = {});
  void GetPayRecord(Scope& scope, Done done = {});
  void GetDeleteRecord(Scope& scope, Done done = {});
  void InitNobleGift(Scope& scope, Text type, Done done = {});
  void GetStoreGiftSlot(Scope& scope, const Json& reward, Done done = {});
  void InitSumRecharge(Scope& scope, Done done = {});
  void AwardSumRecharge(Scope& scope, const Json& num, Done done = {});
  void PayPestaLotteryInit(Scope& scope, int payMode, Done done = {});
  void PayPestaReset(Scope& scope, int payMode, Done done = {});

  // The gift mall.
  void GetGiftMallIndex(Scope& scope, Done done = {});
  void GetGiftMallGifts(Scope& scope, const Json& id, int page, int requestNumber, Done done = {});
  void GetGiftMallUIndex(Scope& scope, Done done = {});
  void GetGiftMallUGifts(Scope& scope, const Json& id, int page, int requestNumber, Done done = {});
  void BuyGift(Scope& scope, const Json& id, const Ids& toPlayerIds, Done done = {});
  void WearGift(Scope& scope, const Json& id, Done done = {});

  // The bank. A password is its MD5 digest.
  void SendSafeBoxCheckPassword(Scope& scope, Text password, Done done = {});
  void SendSetOrResetSafeBoxPassword(Scope& scope, Text password, Text newPassword, Done done = {});
  void SendSaveInSafeBoxMoney(Scope& scope, Text password, int64_t money, Done done = {});
  void GetTakeInSafeBoxMoney(Scope& scope, Text password, int64_t money, Done done = {});
  void BankRemit(Scope& scope, int64_t toPlayerId, int64_t amount, Done done = {});
  void BankGoldMessage(Scope& scope, Text messageType, Done done = {});

  // Free gold. `source` is the network that showed a video, or empty without one.
  void GetMoneyReward(Scope& scope, Text type, const RewardClaim& claim, Done done = {});
  void AdCallBack(Scope& scope, int adType, Text source, const Json& reward, Done done = {});
  void GetBankruptAdData(Scope& scope, Text source, Done done = {});
  void GetHeavenGiftTime(Scope& scope, Text source, Done done = {});
  void GetFreeMoneyInfoLogin(Scope& scope, Done done = {});
  void GetFreeMoneyInfoVideo(Scope& scope, Done done = {});
  void GetRoomFreeMoney(Scope& scope, int gameId, const Json& rewardType, const Json& ids,
                        Done done = {});
  void GetPlayGifts(Scope& scope, Done done = {});
  void GetTask(Scope& scope, Done done = {});
  void AppGuideIndex(Scope& scope, Done done = {});
  void AppGuideGoComplete(Scope& scope, Done done = {});
  void AppGuideReward(Scope& scope, Done done = {});

  // Activities, notices and mail.
  void GetActivityList(Scope& scope, Done done = {});
  void GetNoticeList(Scope& scope, Done done = {});
  void GetMessage(Scope& scope, Done done = {});
  void DeleteMessage(Scope& scope, const Json& id, Text logType, Done done = {});

  // The lucky wheel and the monopoly board.
  void GetLuckwheelInfo(Scope& scope, Done done = {});
  void DrawLuckwheel(Scope& scope, const Json& version, Done done = {});
  void GetPlayChange(Scope& scope, Done done = {});
  void GetAward(Scope& scope, Text phone, int getType, Done done = {});
  void MonopolyInit(Scope& scope, Done done = {});
  void MonopolyReward(Scope& scope, Done done = {});
  void MonopolyGetStageReward(Scope& scope, int stage, Done done = {});
  void MonopolyRewardRecord(Scope& scope, Done done = {});
  void MonopolyRank(Scope& scope, Done done = {});
  void MonopolyCloseAd(Scope& scope, Done done = {});

  // Scratch cards.
  void GetScratchIndex(Scope& scope, Done done = {});
  void ScratchScratchReward(Scope& scope, Done done = {});
  void ScratchCollectAllReward(Scope& scope, Done done = {});
  void ScratchGetRewardRecord(Scope& scope, int page, int requestNumber, Done done = {});
  void ScratchGetReceiveRecord(Scope& scope, int page, int requestNumber, Done done = {});
  void ScratchRandomFriends(Scope& scope, Done done = {});
  void ScratchRecentFriends(Scope& scope, const Ids& playerIds, Done done = {});
  void ScratchCacheChatFriends(Scope& scope, int puzzleId, const Ids& playerIds, Done done = {});
  void ScratchSendPuzzle(Scope& scope, int puzzleId, int64_t toPlayerId, Done done = {});

  // Friends, ranks and the horn.
  void GetFriendsList(Scope& scope, Done done = {});
  void RefreshFriendsInfo(Scope& scope, Done done = {});
  void FriendRecommend(Scope& scope, Done done = {});
  void SearchFriend(Scope& scope, int64_t toPlayerId, Done done = {});
  void AddFriends(Scope& scope, int64_t toPlayerId, Done done = {});
  void DeleteFriend(Scope& scope, int64_t toPlayerId, Done done = {});
  void FriendsReqList(Scope& scope, Done done = {});
  void ReplyFriendsReq(Scope& scope, int replyType, int64_t toPlayerId, Done done = {});
  void GetFriendGiftList(Scope& scope, Done done = {});
  void SendGiftToFriend(Scope& scope, int64_t toPlayerId, Done done = {});
  void AcceptFriendGift(Scope& scope, int64_t toPlayerId, const Json& sendDay, Done done = {});
  void FBShareCallback(Scope& scope, Done done = {});
  void GetWealthRank(Scope& scope, Text type, Done done = {});
  void SendHorn(Scope& scope, Text message, Done done = {});

  // Tournaments.
  void GetMatchIndex(Scope& scope, Done done = {});
  void GetMatchList(Scope& scope, int gameId, int matchType, int page, int requestNumber,
                    Done done = {});
  void GetMatchOver(Scope& scope, Done done = {});
  void GetIntegralRank(Scope& scope, int page, int season, Done done = {});
  void GetMatchUainfo(Scope& scope, const Json& id, Done done = {});
  void GetMatchUattend(Scope& scope, int page, int requestNumber, Done done = {});
  void GetMatchUemail(Scope& scope, int page, int requestNumber, const Json& sn, Done done = {});

  // The lottery, sports guessing and the fruit slot.
  void GetIndianaOneIndex(Scope& scope, Done done = {});
  void GetIndianaGoodsDetail(Scope& scope, const Json& gid, const Json& bid, const Json& pos,
                             Done done = {});
  void GetIndianaOneBuy(Scope& scope, const Json& gid, const Json& bid, int64_t num,
                        const Json& pos, Done done = {});
  void GetIndianaBuyLog(Scope& scope, const Json& gid, const Json& bid, int page, const Json& pos,
                        int requestNumber, Done done = {});
  void GetIndianaRewardLog(Scope& scope, const Json& gid, const Json& pos, int page,
                           int requestNumber, Done done = {});
  void GetIndianaUserBatchNos(Scope& scope, const Json& gid, const Json& bid, int fromTab,
                              const Json& pos, Done done = {});
  void GetIndianaUserBuyLog(Scope& scope, Done done = {});
  void GetIndianaUserCurrentLog(Scope& scope, Done done = {});
  void GetIndianaGetReward(Scope& scope, const PrizeClaim& claim, Done done = {});
  void GetSportGuessIndex(Scope& scope, Done done = {});
  void GetSportGuessMatches(Scope& scope, const Json& tab, int page, int requestNumber,
                            Done done = {});
  void GetSportGuessMatch(Scope& scope, const Json& id, Done done = {});
  void SportGuessBet(Scope& scope, const Json& id, int betType, int64_t money, Done done = {});
  void GetSportGuessLogIndex(Scope& scope, Done done = {});
  void GetSportGuessLogs(Scope& scope, const Json& tab, int page, int requestNumber,
                         Done done = {});
  void GetSportGuessMoney(Scope& scope, const Json& id, int betType, int status, Done done = {});
  void BeginSlotMachines(Scope& scope, int64_t betMoney, int lineNum, Done done = {});

 private:
  static void ShowNetworkError();
  void HttpSend(Text api, const Json& param, const Upload* picture, Callback<const Json&> done);
  void Login(Scope& scope, LoginType kind, const Json& param, Done done);

  Scope life_;
};

HttpRequest& Http();

}  // namespace meja
