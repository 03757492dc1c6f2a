/*
 * Turns a throw by the player into a request, and a pushed throw into new amounts at the thrower's
 * seat and a flight over the table. Both send methods pass through Prepare, which refuses
 * spectators and fills in the common fields. The listeners set up in the constructor bring player
 * and dealer pushes to the same PropPush record, and Play handles both.
 */
#include "GameBase/PropControl.h"

#include "Controller/BroadcastCtrl.h"
#include "Controller/Dialog/Room/TableTalk.h"
#include "GameBase/DealerControl.h"
#include "GameBase/PropFlights.h"
#include "GameBase/Seats/SeatSet.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {

namespace {

constexpr PropMessages kSharedMessages = PropMessagesOf<GivePropReqMsg, UserGivePropPushMsg>();

}  // namespace

PropControl::PropControl(TableCtrl& table, PropRules rules, const DealerControl* dealer)
    : TableControl(table), rules_(rules) {
  // The pointer is read again on each send to a player, so a table's own messages must outlive
  // this control.
  const PropMessages& messages = rules_.messages ? *rules_.messages : kSharedMessages;
  table.AddListenerAs(messages.push, rules_.toPlayerPush, [this, &table](const PropPush& push) {
    Play(push, table.seatSet().GetPosBySeatId(push.destSeat));
  });
  if (!dealer) return;
  // The dealer is kept by pointer and asked for his position at each push, so he must live as long
  // as the listener.
  table.AddListener<UserGivePropDealerPushMsg>(
      rules_.toDealerPush,
      [this, dealer](const auto& push) { Play(PropPush::From(push), dealer->GetPosition()); });
}

void PropControl::SendToPlayer(int propId, int count, int seatId, int propType) {
  const TableSeat* target = table().GetPlayerSeat(seatId);
  // Nobody to throw at: no seat found, or one whose player id is 0.
  if (!target || target->player().playerId == 0) return;
  PropRequest request{.destUid = static_cast<int>(target->player().playerId),
                      .destSeat = table().ServerSeatOf(seatId)};
  if (!Prepare(request, propId, count, propType)) return;
  const PropMessages& messages = rules_.messages ? *rules_.messages : kSharedMessages;
  messages.send(rules_.toPlayer, request);
}

void PropControl::SendToDealer(int propId, int count, int propType) {
  // Only carries what Prepare fills in; its destination fields stay 0 and are not sent.
  PropRequest prop;
  if (!Prepare(prop, propId, count, propType)) return;
  GivePropToDealerReqMsg request;
  request.set_prop_money(prop.propMoney);
  request.set_prop_type(prop.propType);
  request.set_prop_id(prop.propId);
  request.set_prop_cnt(prop.count);
  Net().Send(rules_.toDealer, request);
}

bool PropControl::Prepare(PropRequest& request, int propId, int count, int propType) const {
  if (RefusesSpectator(rules_.spectators, rules_.refusal)) return false;
  request.propMoney = Config().propGold;
  request.propType = propType;
  request.propId = propId;
  request.count = count;
  return true;
}

void PropControl::Play(const PropPush& push, std::optional<Vec2> target) {
  // The clear setting hides other players' props; it does not mute the player's own.
  const bool isMuted = Module<BroadcastCtrl>().isClear() && push.srcUid != Player().playerId;
  if (isMuted || Config().shieldingList.contains(push.srcUid)) return;
  SeatSet& seats = table().seatSet();
  const int sourceSeat = table().SeatOf(push.srcUid, push.srcSeat);
  if (!IsVipProp(push.propId)) {
    seats.UpdatePlayer(push.srcUid, sourceSeat,
                       {.playerMoney = push.playerMoney, .carryMoney = push.carryMoney});
  }
  const auto source = seats.GetPosBySeatId(sourceSeat);
  // Without a position at either end nothing flies, but any amounts above are already passed on.
  if (source && target) {
    table().flights().StartPlayProp(push.propId, *source, *target, push.count);
  }
}

}  // namespace meja
