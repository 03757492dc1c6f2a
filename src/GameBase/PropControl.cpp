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

PropControl::PropControl(TableCtrl& table, PropRules rules, const DealerControl* dealer)
    : TableControl(table), rules_(rules) {
  table.AddListener<UserGivePropPushMsg>(rules_.toPlayerPush, [this, &table](const auto& push) {
    Play(push, table.seatSet().GetPosBySeatId(push.dest_seatid()));
  });
  if (!dealer) return;
  table.AddListener<UserGivePropDealerPushMsg>(
      rules_.toDealerPush, [this, dealer](const auto& push) { Play(push, dealer->GetPosition()); });
}

void PropControl::SendToPlayer(int propId, int count, int seatId, int propType) {
  const TableSeat* target = table().GetPlayerSeat(seatId);
  if (!target || target->player().playerId == 0) return;
  GivePropReqMsg request;
  request.set_dest_uid(target->player().playerId);
  request.set_dest_seatid(table().ServerSeatOf(seatId));
  Send(rules_.toPlayer, request, propId, count, propType);
}

void PropControl::SendToDealer(int propId, int count, int propType) {
  Send(rules_.toDealer, GivePropToDealerReqMsg(), propId, count, propType);
}

template <class Request>
void PropControl::Send(int command, Request request, int propId, int count, int propType) {
  if (RefusesSpectator(rules_.spectators, rules_.refusal)) return;
  request.set_prop_money(Config().propGold);
  request.set_prop_type(propType);
  request.set_prop_id(propId);
  request.set_prop_cnt(count);
  Net().Send(command, request);
}

template <class Push>
void PropControl::Play(const Push& push, std::optional<Vec2> target) {
  const bool isMuted = Module<BroadcastCtrl>().isClear() && push.src_uid() != Player().playerId;
  if (isMuted || Config().shieldingList.contains(push.src_uid())) return;
  SeatSet& seats = table().seatSet();
  const int sourceSeat = table().SeatOf(push.src_uid(), push.src_seatid());
  if (!IsVipProp(push.prop_id())) {
    seats.UpdatePlayer(push.src_uid(), sourceSeat, SeatMoney::From(push));
  }
  const auto source = seats.GetPosBySeatId(sourceSeat);
  if (source && target) {
    table().flights().StartPlayProp(push.prop_id(), *source, *target, push.prop_cnt());
  }
}

}  // namespace meja
