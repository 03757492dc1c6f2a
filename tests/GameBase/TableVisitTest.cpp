// A whole visit to one of the stand-in's tables, where nothing is scripted.
#include "Controller/GameCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Support/TableTest.h"

namespace meja {
namespace {

class TableVisit : public TableTest {
 protected:
  // The menu asks first whenever the player is in a hand.
  void Insist(std::string_view entry) {
    TapInMenu(entry);
    if (IsShown("ConfirmBox")) Choose("BtnSubmit");
  }
};

TEST_F(TableVisit, ThePlayerTalksTipsMovesAndLeavesWithTheServersGold) {
  Enter(GameType::Game99);
  AdvanceUntil([] { return Games().GetMySeat() != nullptr; });
  Advance(3s);

  Tap("BtnChat");
  Advance(0.5s);
  Type("ChatInput", "Selamat malam");
  Tap("BtnSend");
  AdvanceUntil([&] { return Sees("Selamat malam") && IsShown("PropLayer/Message"); }, 1s);
  Tap("IconLove");
  AdvanceUntil([&] { return IsShown("DealerLayer/ChipCard"); }, 1s);

  const int firstRoom = Games().GetCurrentGame()->RoomId();
  Insist("BtnTable");
  AdvanceUntil(
      [&] { return Games().GetCurrentGame()->RoomId() != firstRoom && Games().GetMySeat(); });
  Insist("BtnStandup");
  EXPECT_EQ(Games().GetMySeat(), nullptr);
  TapInMenu("BtnLeave");
  EXPECT_EQ(Player().money, server.gold());
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
