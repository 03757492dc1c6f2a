/*
 * Sends the tournament requests, each a single call that copies its arguments into the param and
 * leaves the answer to the caller.
 */
#include "Http/Http.h"
#include "Http/HttpApi.h"

namespace meja {

void HttpRequest::GetMatchIndex(Scope& scope, Done done) {
  Request(scope, HttpApi::Match_Index, {}, done);
}

// The four numbers are all int, so two of them swapped still compile and ask for another list.
void HttpRequest::GetMatchList(Scope& scope, int gameId, int matchType, int page, int requestNumber,
                               Done done) {
  Request(scope, HttpApi::Match_List,
          {{"game_id", gameId}, {"type", matchType}, {"page", page}, {"attach", requestNumber}},
          done);
}

void HttpRequest::GetMatchOver(Scope& scope, Done done) {
  Request(scope, HttpApi::Match_Popup, {}, done);
}

// Pages without a request number; the second int is the season.
void HttpRequest::GetIntegralRank(Scope& scope, int page, int season, Done done) {
  Request(scope, HttpApi::Match_GetIntegralRank, {{"page", page}, {"season", season}}, done);
}

// id is Json, so a number or a text goes out in the form the caller has it.
void HttpRequest::GetMatchUainfo(Scope& scope, const Json& id, Done done) {
  Request(scope, HttpApi::Match_Uainfo, {{"id", id}}, done);
}

void HttpRequest::GetMatchUattend(Scope& scope, int page, int requestNumber, Done done) {
  Request(scope, HttpApi::Match_Uattend, {{"page", page}, {"attach", requestNumber}}, done);
}

void HttpRequest::GetMatchUemail(Scope& scope, int page, int requestNumber, const Json& sn,
                                 Done done) {
  Request(scope, HttpApi::Match_Uemail, {{"page", page}, {"attach", requestNumber}, {"sn", sn}},
          done);
}

}  // namespace meja
