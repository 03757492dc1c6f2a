// For a table that declares its own bodies for shared commands, such as the kick-out, the leave
// answer and the props: the kit reads them into plain records and writes its requests from them,
// so that every table's handlers stay one. A table that names none reads the shared bodies.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Common/Amount.h"
#include "Host/Runtime/Scope.h"
#include "Net/Network.h"

namespace meja {

// The player is removed from the room. What is absent stays as it was.
struct KickoutNotice {
  template <class Push>
  static KickoutNotice From(const Push& push) {
    KickoutNotice notice{.reason = push.reson()};
    if (push.has_user_money()) notice.money = push.user_money();
    if (push.has_exp_info()) notice.exp = push.exp_info().all_exp();
    return notice;
  }

  int reason = 0;
  std::optional<int64_t> money;
  std::optional<int64_t> exp;
};

// The server has let the player go.
struct LeaveNotice {
  template <class Reply>
  static LeaveNotice From(const Reply& reply) {
    LeaveNotice notice;
    if (reply.has_money()) notice.money = reply.money();
    if (reply.has_exp_info()) notice.exp = reply.exp_info().all_exp();
    return notice;
  }

  std::optional<int64_t> money;
  std::optional<int64_t> exp;
};

// Props thrown at a player.
struct PropRequest {
  int64_t propMoney = 0;
  int propType = 0;
  int propId = 0;
  int destUid = 0;
  int destSeat = 0;
  int count = 0;
};

// Props that flew, at a player or at the dealer. The gold is the thrower's, afterwards.
struct PropPush {
  template <class Push>
  static PropPush From(const Push& push) {
    PropPush record{.srcUid = push.src_uid(),
                    .srcSeat = push.src_seatid(),
                    .propId = push.prop_id(),
                    .count = push.prop_cnt()};
    if constexpr (requires { push.dest_seatid(); }) record.destSeat = push.dest_seatid();
    if (push.has_user_money()) record.playerMoney = Balance(push.user_money());
    if constexpr (requires { push.carry_money(); }) {
      if (push.has_carry_money()) record.carryMoney = Balance(push.carry_money());
    }
    return record;
  }

  int64_t srcUid = 0;
  int srcSeat = 0;
  int destSeat = 0;
  int propId = 0;
  int count = 0;
  std::optional<int64_t> playerMoney;
  std::optional<int64_t> carryMoney;
};

template <class Record>
using Reader = void (*)(Scope& scope, int command, std::function<void(const Record&)> handler);

// Hears `Message` on the command as its record.
template <class Message, class Record>
void ListenAs(Scope& scope, int command, std::function<void(const Record&)> handler) {
  Net().Listen<Message>(scope, command,
                        [handler](const Message& message) { handler(Record::From(message)); });
}

// The table's kick-out and leave answer.
struct TableReaders {
  Reader<KickoutNotice> kickout;
  Reader<LeaveNotice> leave;
};

template <class Kickout, class Leave>
constexpr TableReaders TableReadersOf() {
  return {.kickout = &ListenAs<Kickout, KickoutNotice>, .leave = &ListenAs<Leave, LeaveNotice>};
}

// The table's props at a player: the request and the push.
struct PropMessages {
  void (*send)(int command, const PropRequest& request);
  Reader<PropPush> push;
};

template <class Request>
void SendPropAs(int command, const PropRequest& prop) {
  Request request;
  request.set_prop_money(prop.propMoney);
  request.set_prop_type(prop.propType);
  request.set_prop_id(prop.propId);
  request.set_dest_uid(prop.destUid);
  request.set_dest_seatid(prop.destSeat);
  request.set_prop_cnt(prop.count);
  Net().Send(command, request);
}

template <class Request, class Push>
constexpr PropMessages PropMessagesOf() {
  return {.send = &SendPropAs<Request>, .push = &ListenAs<Push, PropPush>};
}

}  // namespace meja
