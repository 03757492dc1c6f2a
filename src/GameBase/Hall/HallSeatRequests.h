// The requests of a hall's seats, for a hall whose schema declares the usual two messages:
//
//   .sendSit = SendHallSit<SitDownReqMsg, CLIENT_MSG99H_REQUEST_SIT>,
//   .askNoSeatPage = AskNoSeatPage<NoSeatUserListReqMsg, CLIENT_MSG99H_GET_NOSEAT_LIST>,
#pragma once

#include "Net/Network.h"

namespace meja {

template <class SitDownReq, int kCommand>
void SendHallSit(int seatId) {
  SitDownReq request;
  request.set_seat_id(seatId);
  Net().Send(kCommand, request);
}

template <class PageReq, int kCommand>
void AskNoSeatPage(int hasRecv, int reqSeq) {
  PageReq request;
  request.set_has_recv(hasRecv);
  request.set_req_seq(reqSeq);
  Net().Send(kCommand, request);
}

}  // namespace meja
