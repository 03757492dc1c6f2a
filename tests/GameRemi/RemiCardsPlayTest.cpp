// The cards against the stand-in's Remi rooms, over the real wire: the player draws by tapping a
// pile on each of his turns and leaves the throws to the room's hosted play, and at every quiet
// moment his hand shows what the room dealt him, the discard pile its top card and the draw pile
// its count. No card is left out of its pool after the leave.
#include <algorithm>

#include "Controller/GameCtrl.h"
#include "GameRemi/GameRemiCtrl.h"
#include "GameRemi/PokerControl.h"
#include "Host/Scene/GameManager.h"
#include "Support/TableTest.h"
#include "standin/Tables/RemiRoom.h"

namespace meja {
namespace {

using Phase = standin::RemiRoom::Phase;
using Step = standin::RemiRoom::Step;

class RemiCardsPlay : public TableTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    script().chatter = false;
    script().thinkSeconds = 0.6;
    script().playerSeat = 2;
    script().turnSeconds = 4;
  }

  standin::RemiScript& script() { return server.State<standin::RemiScript>(); }
  standin::RemiRoom* room() { return standin::RemiRoom::Of(server, server.account()); }
  remi::PokerControl& cards() { return Module<remi::GameRemiCtrl>().poker(); }
  static constexpr int kSeat = 2;

  // The own hand as the room holds it; the table shows it in the order that the room sends.
  std::vector<int> OwnCodes() {
    std::vector<int> codes;
    for (const auto& card : cards().GetHandPoker(0).pokers()) codes.push_back(card->number());
    std::ranges::sort(codes);
    return codes;
  }
  std::vector<int> RoomCodes() {
    std::vector<int> codes = room()->HandOf(kSeat);
    std::ranges::sort(codes);
    return codes;
  }
  bool IsOwnDraw() {
    return room() && room()->phase() == Phase::Playing && room()->turn() == kSeat &&
           room()->step() == Step::Draw;
  }
};

TEST_F(RemiCardsPlay, TheTableShowsTheRoomsCardsHandAfterHand) {
  Enter(GameType::GameRemi, 0, 1);
  ASSERT_NE(room(), nullptr);
  int ownTurns = 0;
  int taps = 0;
  int hands = 0;
  Phase last = room()->phase();
  while (hands < 2) {
    ASSERT_TRUE(AdvanceUntil([&] { return IsOwnDraw() || room()->phase() != last; }, 120s));
    if (room()->phase() != last) {
      if (last == Phase::Over) ++hands;
      last = room()->phase();
      continue;
    }
    // The turn's push has reached the piles, and the hand has settled.
    Advance(0.3s);
    if (!IsOwnDraw()) continue;
    ++ownTurns;
    EXPECT_EQ(OwnCodes(), RoomCodes()) << "turn " << ownTurns;
    if (!room()->discards().empty()) {
      ASSERT_NE(cards().curDiscard(), nullptr);
      EXPECT_EQ(cards().curDiscard()->number(), room()->discards().back());
    }
    // Until his time first runs out the player draws himself, from the discard pile when it has a
    // card; then the room plays for him.
    if (!room()->IsManaged(kSeat)) {
      const bool fromDiscard = !room()->discards().empty();
      Tap(fromDiscard ? "PokerDiscard" : "PokerHeap");
      ++taps;
    }
    ASSERT_TRUE(AdvanceUntil([&] { return !IsOwnDraw(); }, 20s));
    Advance(0.6s);
    if (room()->phase() != Phase::Playing) continue;
    EXPECT_EQ(OwnCodes(), RoomCodes()) << "after the draw of turn " << ownTurns;
    EXPECT_EQ(Label("PokerHeap/LbLast"), std::to_string(room()->drawPile().size()));
  }
  EXPECT_GE(ownTurns, 4);
  EXPECT_GE(taps, 1);
  EXPECT_TRUE(errors().empty());

  TapInMenu("BtnLeave");
  AdvanceUntil([] { return !Games().GetCurrentGame(); }, 5s);
  EXPECT_EQ(gameMgr().TakenCount("RemiPoker"), 0u);
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
