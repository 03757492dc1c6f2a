/*
 * Sends the requests about friends, gifts between them, the wealth rank and the horn. Another
 * player is named by the id under tomid throughout, and each answer goes to the caller's callback
 * unread.
 */
#include "Http/Http.h"
#include "Http/HttpApi.h"

namespace meja {

void HttpRequest::GetFriendsList(Scope& scope, Done done) {
  Request(scope, HttpApi::Friend_Friends, {}, done);
}

void HttpRequest::RefreshFriendsInfo(Scope& scope, Done done) {
  Request(scope, HttpApi::Friend_Refresh, {}, done);
}

void HttpRequest::FriendRecommend(Scope& scope, Done done) {
  Request(scope, HttpApi::Friend_Recommend, {}, done);
}

void HttpRequest::SearchFriend(Scope& scope, int64_t toPlayerId, Done done) {
  Request(scope, HttpApi::Friend_Search, {{"tomid", toPlayerId}}, done);
}

void HttpRequest::AddFriends(Scope& scope, int64_t toPlayerId, Done done) {
  Request(scope, HttpApi::Friend_Addfriend, {{"tomid", toPlayerId}}, done);
}

void HttpRequest::DeleteFriend(Scope& scope, int64_t toPlayerId, Done done) {
  Request(scope, HttpApi::Friend_Delfriend, {{"tomid", toPlayerId}}, done);
}

void HttpRequest::FriendsReqList(Scope& scope, Done done) {
  Request(scope, HttpApi::Friend_Apply, {}, done);
}

// The decision lies wholly in replyType, sent as type; the call is the same whichever way the
// player replies.
void HttpRequest::ReplyFriendsReq(Scope& scope, int replyType, int64_t toPlayerId, Done done) {
  Request(scope, HttpApi::Friend_Approve, {{"type", replyType}, {"tomid", toPlayerId}}, done);
}

void HttpRequest::GetFriendGiftList(Scope& scope, Done done) {
  Request(scope, HttpApi::Friend_GiftList, {}, done);
}

void HttpRequest::SendGiftToFriend(Scope& scope, int64_t toPlayerId, Done done) {
  Request(scope, HttpApi::Friend_SendGift, {{"tomid", toPlayerId}}, done);
}

// A gift is named by the other player and the day together, so sendDay must belong to the gift
// being accepted.
void HttpRequest::AcceptFriendGift(Scope& scope, int64_t toPlayerId, const Json& sendDay,
                                   Done done) {
  Request(scope, HttpApi::Friend_AcceptGift, {{"tomid", toPlayerId}, {"day", sendDay}}, done);
}

void HttpRequest::FBShareCallback(Scope& scope, Done done) {
  Request(scope, HttpApi::Facebook_shareCallback, {}, done);
}

// type picks the ranking and is a text, unlike the numeric type of ReplyFriendsReq.
void HttpRequest::GetWealthRank(Scope& scope, Text type, Done done) {
  Request(scope, HttpApi::Rank_Wealth, {{"type", type}}, done);
}

// The text lies under msg inside param, apart from the msg of an answer's envelope, which Parse
// reads.
void HttpRequest::SendHorn(Scope& scope, Text message, Done done) {
  Request(scope, HttpApi::Send_Horn, {{"msg", message}}, done);
}

}  // namespace meja
