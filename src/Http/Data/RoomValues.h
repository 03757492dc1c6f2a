// The stakes and limits of a room, which every game's login answer gives in part.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Common/GameType.h"
#include "Host/Runtime/Json.h"

namespace meja {

struct RoomValues {
  static constexpr int kDefaultSeats = 9;

  // From any game's login message, or its `room_config`. A field that the message does not declare
  // keeps its default.
  template <class Message>
  static RoomValues From(const Message& room);

  int roomId = 0;
  GameType gameId = GameType::GameLobby;
  int roomLvl = 0;
  int64_t roomAnte = 0;
  int64_t defCarry = 0;
  int64_t maxCarry = 0;
  int64_t minCarry = 0;
  int64_t maxMoney = 0;
  int64_t minMoney = 0;
  int64_t chipLimit = 0;  // Chips from this value on are square.
  int64_t tipLimit = 0;   // The least money with which one may tip the dealer.
  int64_t propLimit = 0;  // The least money with which one may send a prop.
  int64_t propGold = 0;   // The price of a prop.
  int64_t cardtoolPrice = 0;
  int64_t slotMinMoney = 0;
  int64_t smallBlind = 0;
  int64_t bigBlind = 0;
  int maxSeatCnt = kDefaultSeats;
  int gameLv = 1;  // Picks the hold'em level name and card faces.
};

template <class Message>
RoomValues RoomValues::From(const Message& room) {
  // Some games send a number as text.
  const auto take = []<class Field>(Field& field, const TextValue& value) {
    if (const auto number = ToInteger(value.text)) field = static_cast<Field>(*number);
  };
  const auto takeAmount = [](int64_t& field, const TextValue& value) {
    if (const auto amount = ReadAmount(Json(value.text))) field = *amount;
  };
  RoomValues values;
#define MEJA_TAKE(field, key) \
  if constexpr (requires { room.key(); }) take(values.field, room.key())
#define MEJA_TAKE_AMOUNT(field, key) \
  if constexpr (requires { room.key(); }) takeAmount(values.field, room.key())
  MEJA_TAKE(roomId, room_id);
  MEJA_TAKE(gameId, game_id);
  MEJA_TAKE(roomLvl, room_lvl);
  MEJA_TAKE_AMOUNT(roomAnte, room_ante);
  MEJA_TAKE_AMOUNT(defCarry, default_carry);
  MEJA_TAKE_AMOUNT(maxCarry, max_carry);
  MEJA_TAKE_AMOUNT(minCarry, min_carry);
  MEJA_TAKE_AMOUNT(maxMoney, max_money);
  MEJA_TAKE_AMOUNT(minMoney, min_money);
  MEJA_TAKE_AMOUNT(chipLimit, split_chips);
  MEJA_TAKE_AMOUNT(tipLimit, min_tip_money);
  MEJA_TAKE_AMOUNT(propLimit, min_prop_money);
  MEJA_TAKE_AMOUNT(propGold, prop_price);
  MEJA_TAKE_AMOUNT(cardtoolPrice, cardtool_price);
  MEJA_TAKE_AMOUNT(slotMinMoney, slot_min);
  MEJA_TAKE_AMOUNT(smallBlind, small_blind);
  MEJA_TAKE_AMOUNT(bigBlind, big_blind);
  MEJA_TAKE(maxSeatCnt, max_seatcnt);
  MEJA_TAKE(gameLv, lvl_name);
#undef MEJA_TAKE_AMOUNT
#undef MEJA_TAKE
  return values;
}

}  // namespace meja
