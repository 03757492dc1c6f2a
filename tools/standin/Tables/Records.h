// The fields that QiuQiu's and hold'em's messages name alike, filled once for both.
#pragma once

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServerBetting.pb.h"
#include "standin/Tables/BettingTable.h"
#include "standin/Tables/RoomRecords.h"

namespace meja::standin {

// Builds one button for the client: what it shows, whether it is enabled, and the range of money
// it stands for. A slot given no amounts carries 0 for both ends.
inline OperaInfo Slot(int content, int flag, int64_t least = 0, int64_t most = 0) {
  OperaInfo slot;
  slot.set_show_content(content);
  slot.set_show_flag(flag);
  slot.set_min_opermoney(least);
  slot.set_max_opermoney(most);
  return slot;
}

// A call that takes every chip is offered as all-in instead.
inline OperaInfo CallSlot(const Offer& offer) {
  return Slot(offer.call == 0 ? SHOW_CONT_CHECK : SHOW_CONT_VALUE,
              offer.CallTakesAll() ? SHOW_FLAG_DISABLE : SHOW_FLAG_ENABLE, offer.call, offer.call);
}

// When the least raise is the whole stack, the slot turns into all-in and is enabled without
// asking CanRaise. With 300 chips and a least raise of 300 the player sees all-in; with 500 chips
// he sees a raise from 300 up to mostRaise.
inline OperaInfo RaiseSlot(const Offer& offer) {
  const bool isAllIn = offer.leastRaise == offer.chips;
  return Slot(isAllIn ? SHOW_CONT_ALLIN : SHOW_CONT_RAISE,
              isAllIn || offer.CanRaise() ? SHOW_FLAG_ENABLE : SHOW_FLAG_DISABLE, offer.leastRaise,
              offer.mostRaise);
}

// A raise by this much above the call.
inline OperaInfo QuickRaiseSlot(const Offer& offer, int content, int64_t by) {
  // With 40 to call and 100 on top, the slot stands for 140. Both ends of its range are that one
  // amount, and it is disabled, not left out, when 140 lies outside leastRaise to mostRaise.
  const int64_t amount = offer.call + by;
  const bool fits = offer.CanRaise() && amount >= offer.leastRaise && amount <= offer.mostRaise;
  return Slot(content, fits ? SHOW_FLAG_ENABLE : SHOW_FLAG_DISABLE, amount, amount);
}

// A player with no record for the game gets a GameStat that names just the game, so callers need
// no check for a missing one.
inline GameStat StatOf(const Account& player, GameType game) {
  return GetGameData(ReadGameStats(player.rounds), game).value_or(GameStat{game});
}

template <class Record>
void FillSeat(Record& record, BettingTable& table, const Seat& seat) {
  record.set_uid(seat.who->id);
  record.set_seat_id(seat.id);
  record.set_user_status(table.rules().StateCode(seat.state));
  record.set_user_money(table.rules().UserMoney(seat));
  record.set_carry_money(seat.chips);
}

// What a `UserInfo` has on top of that.
template <class Record>
void FillProfile(Record& record, const BettingTable& table, const Seat& seat) {
  record.set_user_info(seat.who->PublicInfo());
  FillExp(record, *seat.who);
  // Outside a match the rank and the managed flag stay unset in the record.
  if (!table.terms().isMatch) return;
  record.set_rank(table.RankOf(seat));
  record.set_sys_managed(seat.managed);
}

// Status and chips are read from the seat at the time of the call, so the seat must already be in
// the state that the message reports. The amount put in can't be read off the seat here and comes
// from the caller.
template <class Push>
Push ChoicePush(BettingTable& table, const Seat& seat, int64_t putIn) {
  Push push;
  push.set_seat_id(seat.id);
  push.set_user_status(table.rules().StateCode(seat.state));
  push.set_opera_money(putIn);
  push.set_carry_money(seat.chips);
  return push;
}

template <class Sync>
Sync TableSync(BettingTable& table, const Account& viewer, int loginType) {
  constexpr int kStakesInASquareChip = 20;
  const Terms& terms = table.terms();
  // Asked once, so that the acting seat, the buttons and the call money in the sync all come from
  // the same answer for this viewer.
  const TurnChoicePushMsg turn = table.TurnFor(viewer);
  Sync sync;
  sync.set_room_id(table.id());
  sync.set_game_id(GameId(table.game()));
  sync.set_room_lvl(table.level());
  sync.set_login_type(loginType);
  sync.set_max_seatcnt(terms.seats);
  sync.set_min_tip_money(terms.tip);
  sync.set_min_prop_money(terms.propPrice);
  sync.set_prop_price(terms.propPrice);
  sync.set_default_carry(terms.defaultCarry());
  sync.set_min_carry(terms.minCarry);
  sync.set_max_carry(terms.maxCarry);
  // A stake of 100 gives split chips of 2000.
  sync.set_split_chips(terms.stake * kStakesInASquareChip);
  sync.set_room_money(table.Total());
  sync.set_bank_seatid(table.button());
  sync.set_count_down(table.isPlaying() ? table.SecondsLeft() : 0);
  sync.set_opera_seatid(turn.seat_id());
  *sync.mutable_opera_info() = turn.opera_info();
  sync.set_show_btn(turn.show_btn());
  sync.set_call_money(turn.call_money());
  // SeatOf gives null for a viewer without a seat, who therefore gets none of these three fields,
  // even in a match.
  if (const Seat* const own = table.SeatOf(viewer); own && terms.isMatch) {
    sync.set_noseat_count(static_cast<int>(table.Audience().size()));
    sync.set_rank(table.RankOf(*own));
    sync.set_sys_managed(own->managed);
  }
  return sync;
}

}  // namespace meja::standin
