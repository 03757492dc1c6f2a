// A table test played against one of the stand-in's rooms of bet areas, the banker halls and the
// dice games, with the check that their play tests make after every round.
#pragma once

#include "Common/Functions.h"
#include "Http/Data/GamePlayer.h"
#include "Support/TableTest.h"
#include "standin/Tables/AreaRoom.h"

namespace meja {

class AreaRoomPlay : public TableTest {
 protected:
  // The player's record and the stand-in's ledger agree; the own-info panel at `panel` shows his
  // gold, and so does his seat while the stand-in's room gives him one.
  void ExpectPanelAndSeatGold(int panel) {
    EXPECT_EQ(Player().money, server.gold());
    EXPECT_EQ(Label(Format("PlayerSeat_%d/LbChips", panel)), numberFormat(server.gold()));
    const standin::AreaRoom* room = standin::AreaRoom::Of(server, server.account());
    const int seat = room ? room->SeatOf(server.account()) : standin::kNoAreaSeat;
    if (seat != standin::kNoAreaSeat) {
      EXPECT_EQ(Label(Format("PlayerSeat_%d/LbChips", seat)), numberString(server.gold()))
          << "at seat " << seat;
    }
  }
};

}  // namespace meja
