// The Gaple table in the stand-in's own rooms: a game starts, the card counter is bought with the
// stock and answered, a turn left to run out puts the player in hosted play until he takes it
// back, and the leave gives the seat back.
#include "GameGaple/CardCounter.h"
#include "GameGaple/OperateControl.h"
#include "GameGaple/ScriptedGaple.h"
#include "standin/Tables/GapleRoom.h"

namespace meja {
namespace {

class GapleRoom : public ScriptedGaple {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    server.account().gapleNotes = 2;
    SignIn();
    script().chatter = false;
    script().thinkSeconds = 0.5;
    script().turnSeconds = 4;
  }

  standin::GapleScript& script() { return server.State<standin::GapleScript>(); }
  standin::GapleRoom* room() { return standin::GapleRoom::Of(server, server.account()); }
};

TEST_F(GapleRoom, CountsWithTheStockAndHandsTheTurnsBackAfterHostedPlay) {
  for (const GameType type : {GameType::GameGaple, GameType::GameGapleNew}) {
    SCOPED_TRACE(GameCode(type));
    Enter(type);
    EXPECT_EQ(Games().Type(), type);
    ASSERT_TRUE(AdvanceUntil([this] { return IsShown("BtnNoteCard"); }));
    const int stock = Player().notetoolGaple;
    Tap("BtnNoteCard");
    ASSERT_TRUE(AdvanceUntil([this] { return game().operate().counter().IsInUse(); }));
    EXPECT_EQ(Player().notetoolGaple, stock - 1);
    EXPECT_EQ(server.account().gapleNotes, stock - 1);

    // The player lets his turn run out: the server plays for him from then on.
    ASSERT_TRUE(AdvanceUntil([this] { return IsShown("Hosting"); }));
    Tap("BtnHostingCancel");
    EXPECT_TRUE(AdvanceUntil([this] { return !IsShown("Hosting"); }, 5s));
    EXPECT_FALSE(game().operate().IsHosted());

    TapInMenu("BtnLeave");
    EXPECT_TRUE(AdvanceUntil([] { return !Games().GetCurrentGame(); }));
    EXPECT_FALSE(room());
    ExpectNothingLeft();
  }
}

}  // namespace
}  // namespace meja
