// The player's own actions at the Gaple table: the pass, hosted play and the card counter.
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "GameGaple/CardCounter.h"
#include "GameGaple/OperateControl.h"
#include "GameGaple/ScriptedGaple.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/GoodsCatalog.h"
#include "standin/Store/Shelves.h"

namespace meja {
namespace {

using gaple::CardCounter;

class GapleActions : public ScriptedGaple {
 protected:
  // The player's game is under way: dealt, and his counter button shown.
  void Play(int counters = 3) {
    Player().notetoolGaple = counters;
    Join(UsualRoom());
    StartsGame();
    Advance(6s);
  }

  gaple::CardCounter& counter() { return game().operate().counter(); }
  Vec2 PanelAt() { return Widget("OperateControl").ToLocal(Widget("noteCardView").Position()); }

  void Answers(const std::vector<std::pair<int, int>>& counts, int left) {
    gaple::NoteCardsRspMsg answer;
    for (const auto& [pip, count] : counts) {
      gaple::NoteCard& line = *answer.add_note_data();
      line.set_poker_point(pip);
      line.set_poker_count(count);
    }
    answer.set_note_count(left);
    Hear(gaple::SERVER_MSGGAPLE_REP_NOTE_TIP, answer);
  }

  // Each pip's count as the panel shows it.
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (int pip = 0; pip < 7; ++pip) shown.push_back(Label(Format("point_%s", pip + 1)));
    return shown;
  }
};

TEST_F(GapleActions, APassIsOfferedOnlyOnTheOwnTurnAndSentOnce) {
  Play();
  TurnOf(Turn(0, {}, /*offersPass=*/true));
  EXPECT_FALSE(IsShown("BtnPass"));  // Another's turn.
  TurnOf(Turn(kOwnSeat, {Tile(1, 3)}));
  EXPECT_FALSE(IsShown("BtnPass"));

  Lays(kOwnSeat, Tile(1, 3), 0, Player().playerId);
  Lays(kOwnSeat, Tile(3, 3), 1, Player().playerId);
  Advance(1s);
  TurnOf(Turn(kOwnSeat, {}, /*offersPass=*/true));
  ASSERT_TRUE(IsShown("BtnPass"));
  // As wide as the five tiles left.
  EXPECT_EQ(Widget("BtnPass/Back").Size().x, 5 * 68 - 2);
  Shot("gaple-pass");

  Tap("BtnPass");
  EXPECT_FALSE(IsShown("BtnPass"));
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_REQ_CHOICE), 1);
  const auto choice = server.Last<gaple::UserChoiceReqMsg>(gaple::CLIENT_MSGGAPLE_REQ_CHOICE);
  EXPECT_EQ(choice.opera_info(), gaple::OPERA_TYPE_PASS);
  EXPECT_FALSE(choice.has_poker_data());

  // A sync in the middle of the turn shows no pass until the turn says so.
  TurnOf(Turn(kOwnSeat, {}, /*offersPass=*/true));
  gaple::LoginRoomSuccessRepMsg sync = UsualRoom();
  Hear(gaple::SERVER_MSGGAPLE_LOGINROOM_SUCCESS, sync);
  EXPECT_FALSE(IsShown("BtnPass"));
  *sync.mutable_opera_info() = Turn(kOwnSeat, {}, /*offersPass=*/true);
  Hear(gaple::SERVER_MSGGAPLE_LOGINROOM_SUCCESS, sync);
  EXPECT_TRUE(IsShown("BtnPass"));
  Leave();
  ExpectNothingLeft();
}

TEST_F(GapleActions, HostedPlayHidesThePassUntilTheServerEndsIt) {
  Play();
  Managed(1, UidAt(0));  // Another player's flag.
  EXPECT_FALSE(IsShown("Hosting"));

  TurnOf(Turn(kOwnSeat, {}, /*offersPass=*/true));
  Managed(1);
  EXPECT_TRUE(IsShown("Hosting"));
  EXPECT_FALSE(IsShown("BtnPass"));
  TurnOf(Turn(kOwnSeat, {}, /*offersPass=*/true));
  EXPECT_FALSE(IsShown("BtnPass"));
  Shot("gaple-hosting");

  Tap("BtnHostingCancel");
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_CANCLE_SYS_MANAGED), 1);
  EXPECT_TRUE(IsShown("Hosting"));  // Until the server says so.
  Managed(2);
  EXPECT_FALSE(IsShown("Hosting"));
  TurnOf(Turn(kOwnSeat, {}, /*offersPass=*/true));
  EXPECT_TRUE(IsShown("BtnPass"));

  // A sync ends it too.
  Managed(1);
  Hear(gaple::SERVER_MSGGAPLE_LOGINROOM_SUCCESS, UsualRoom());
  EXPECT_FALSE(IsShown("Hosting"));
  EXPECT_FALSE(game().operate().IsHosted());
  Leave();
  ExpectNothingLeft();
}

// One tap uses one counter: no second request goes out while the first is unanswered, however
// long it waits, and its answer spends one from the stock.
TEST_F(GapleActions, TheCounterIsAskedForOnceAndCountsDown) {
  Play(/*counters=*/3);
  EXPECT_TRUE(IsShown("BtnNoteCard"));
  EXPECT_EQ(Label("BtnNoteCard/count"), "3");
  Tap("BtnNoteCard");
  Advance(3s);
  Tap("BtnNoteCard");
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_REQ_NOTE_TIP), 1);
  EXPECT_EQ(PanelAt(), CardCounter::kRestsAt);

  Answers({{0, 7}, {1, 6}, {2, 7}, {3, 5}, {4, 7}, {5, 6}, {6, 4}}, 2);
  Advance(1s);
  EXPECT_EQ(PanelAt(), CardCounter::kShowsAt);
  EXPECT_EQ(Label("BtnNoteCard/count"), "2");
  EXPECT_EQ(Player().notetoolGaple, 2);
  // The same answer again spends nothing more.
  Answers({{0, 7}}, 2);
  EXPECT_EQ(Player().notetoolGaple, 2);

  // A double counts once, the double blank too; any other tile counts both its pips; a pass and
  // the player's own tile count nothing.
  Lays(0, Tile(0, 0), 0);
  Lays(1, Tile(0, 6), 2);
  Passes(3);
  Lays(kOwnSeat, Tile(6, 6), 2, Player().playerId);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"5", "6", "7", "5", "7", "6", "3"}));
  Advance(1s);
  Shot("gaple-counter");
  Tap("BtnNoteCard");
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_REQ_NOTE_TIP), 1);

  // The game's end puts it away; the next game offers it again.
  EndsGame();
  EXPECT_FALSE(IsShown("BtnNoteCard"));
  EXPECT_EQ(PanelAt(), CardCounter::kRestsAt);
  EXPECT_EQ(Shown(), std::vector<std::string>(7, "0"));
  Advance(10s);
  StartsGame();
  EXPECT_TRUE(IsShown("BtnNoteCard"));
  Tap("BtnNoteCard");
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_REQ_NOTE_TIP), 2);
  Leave();
  ExpectNothingLeft();
}

// The server sends counts in a sync only while a counter is in use in this game: they show and
// take no tap. A sync without them is a fresh start, as at a new table.
TEST_F(GapleActions, ASyncShowsTheCounterInUseOrPutsItBack) {
  Play(/*counters=*/3);
  Tap("BtnNoteCard");
  gaple::LoginRoomSuccessRepMsg sync = UsualRoom();
  for (const auto& [pip, count] : {std::pair{0, 5}, {3, 2}, {6, 0}, {9, 4}}) {
    gaple::NoteCard& line = *sync.add_note_data();
    line.set_poker_point(pip);
    line.set_poker_count(count);
  }
  Hear(gaple::SERVER_MSGGAPLE_LOGINROOM_SUCCESS, sync);
  EXPECT_EQ(PanelAt(), CardCounter::kShowsAt);
  EXPECT_EQ(Label("point_1"), "5");
  EXPECT_EQ(Label("point_4"), "2");
  EXPECT_EQ(Widget("point_1").Get("color").Text(), Widget("point_4").Get("color").Text());
  EXPECT_NE(Widget("point_1").Get("color").Text(), Widget("point_7").Get("color").Text());
  Tap("BtnNoteCard");
  Advance(3s);
  Tap("BtnNoteCard");
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_REQ_NOTE_TIP), 1);

  Hear(gaple::SERVER_MSGGAPLE_LOGINROOM_SUCCESS, UsualRoom());
  EXPECT_EQ(PanelAt(), CardCounter::kRestsAt);
  EXPECT_EQ(Label("BtnNoteCard/count"), "3");
  Advance(3s);
  Tap("BtnNoteCard");
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_REQ_NOTE_TIP), 2);
  Leave();
  ExpectNothingLeft();
}

TEST_F(GapleActions, WithoutCountersATapOffersToBuySome) {
  Goods().SetGoodsList(standin::ShelfOf(server).GoodsList());
  Play(/*counters=*/0);
  EXPECT_EQ(Label("BtnNoteCard/count"), "0");
  Tap("BtnNoteCard");
  ASSERT_TRUE(IsShown("PropPayView"));
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_REQ_NOTE_TIP), 0);
  EXPECT_GT(Widget("PropPayArrow").Position().y, Widget("BtnNoteCard").Position().y);
  Advance(0.5s);
  Shot("gaple-counter-offer");

  // Counters delivered: the button shows them, and the next tap asks for one.
  EndsGame();
  EXPECT_FALSE(IsShown("PropPayView"));
  Player().notetoolGaple = 20;
  Bus().Publish(EventMessage::Update_Player);
  StartsGame();
  EXPECT_EQ(Label("BtnNoteCard/count"), "20");
  Tap("BtnNoteCard");
  EXPECT_EQ(server.Count(gaple::CLIENT_MSGGAPLE_REQ_NOTE_TIP), 1);
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
