// The Susun messages of a hand, read once into the hand's own records, and the swaps written out.
#pragma once

#include <span>

#include "GameSusun/SusunHand.h"
#include "Net/Proto/RoomServerSusun.pb.h"

namespace meja::susun {

// Absent fields read as none: no codes, no special hand, no row results, no bust flag.
HandData ReadHandData(const PokerData& data);
SettleLists ReadCalcuInfo(const CalcuInfo& info);
// A player's record carries his hand and settlement lists only sometimes.
std::optional<HandData> ReadPlayerHand(const PlayerInfo& player);
std::optional<SettleLists> ReadPlayerCalcu(const PlayerInfo& player);

// The swaps of one drag or one row switch, in their order.
UserExchangPosReqMsg ExchangeRequest(std::span<const Exchange> exchanges);

}  // namespace meja::susun
