// The Remi table's card messages as the card area reads them, each read once at the edge.
#pragma once

#include "GameRemi/PokerControl.h"
#include "Net/Proto/RoomServerRemi.pb.h"

namespace meja::remi {

HandData ReadHand(const PokerData& hand);
DrawnCard ReadDraw(const BroadcastGetCard& push);
ThrownCard ReadThrow(const UserThrowPokerPushMsg& push);
// The top of the discard pile that a sync names, if any.
std::optional<int> ReadDiscardTop(const RoomInfo& room);
OpenHands ReadOpenHands(const GameOverPushMsg& result);

// Asks the server for the top card of that pile.
void SendDraw(Pile pile);

}  // namespace meja::remi
