// The turn tables' game-over chips: the losers pay into the middle, the winners collect.
#include <algorithm>

#include "Common/SoundName.h"
#include "GameBase/Chips/ChipsControl.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameGaple/GaplePlayers.h"
#include "GameGaple/ScriptedGaple.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GameConfig.h"
#include "Support/HeardSounds.h"
#include "Support/ShownChips.h"
#include "Support/StandInTable.h"

namespace meja {
namespace {

const ChipRules kRules{.units = CompleteChipUnits(), .scatter = {80, 60}, .shareSeconds = 0.5};

// Seats four players and lets the chips control pay over them. Settle starts the routine without
// waiting for it; a test then advances the clock and reads paid, collected and done, which the
// routine fills in as it goes.
class TurnChipsTest : public ScriptedGaple {
 protected:
  void SetUp() override {
    ScriptedGaple::SetUp();
    heard = HeardSounds::Listen();
    // With the limit at 0 the chips are expected to be the square ones, which the first test
    // checks by sprite.
    Config().chipLimit = 0;
    sheet = viewMgr().CreateBox("Backdrop", Layer::Table);
    const Node seatLayer = viewMgr().CreatePrefab("GapleSeatsLayer", sheet);
    chipsLayer = viewMgr().CreatePrefab("FullView", sheet);
    table = std::make_unique<StandInTable>();
    seats = &table->Add<SeatControl>(seatLayer, TurnSeatRules{});
    chips = &table->Add<ChipsControl>(chipsLayer, Node(), kRules);
    // The player at server seat 1, so at the bottom; the others around him.
    const std::vector<gaple::PlayerInfo> players = {Other(0), Me(1), Other(2), Other(3)};
    std::vector<SeatRecord> records;
    for (const gaple::PlayerInfo& player : players) records.push_back(gaple::ReadPlayer(player));
    seats->SyncSeatPlayers(records);
    Frame();
  }

  // The controls close first and a frame runs before their table and its sheet go. The pool is
  // counted last, when a chip that was not given back would still show as taken.
  void TearDown() override {
    chips->Close();
    seats->Close();
    Frame();
    table.reset();
    viewMgr().CloseView(sheet, true);
    EXPECT_EQ(gameMgr().TakenCount(), 0u) << "every chip back in its pool";
    ScriptedGaple::TearDown();
  }

  std::vector<Node> ShownChips() const { return meja::ShownChips(chipsLayer); }
  std::vector<std::string> ShownValues() const { return ShownChipValues(chipsLayer); }

  // Runs the routine as a result task would, and notes what its hooks heard.
  void Settle(std::vector<SeatChange> changes) {
    // Only done is reset here; paid and collected would go on growing if a test settled twice.
    done = false;
    task.Run(Run(std::move(changes)));
  }

  // The list is taken by value because the coroutine outlives the call that starts it: it suspends
  // at co_await and goes on while the test advances the clock. The hooks capture the fixture,
  // which must live until the routine ends or is cleared.
  Task Run(std::vector<SeatChange> changes) {
    co_await chips->Settle(std::move(changes),
                           {.paid = [this](const SeatChange& c) { paid.push_back(c.seatId); },
                            .collected =
                                [this](const SeatChange& c) {
                                  // The time is kept beside the seat, so that a test can check
                                  // when the collecting ended.
                                  collected.push_back({c.seatId, GameTime()});
                                }});
    done = true;
  }

  // SetUp puts the player on seat 1, so that seat takes his own id; any other takes the id made
  // from its number.
  static SeatChange Change(int seatId, int64_t change) {
    return {.seatId = seatId,
            .playerId = seatId == 1 ? Player().playerId : UidAt(seatId),
            .change = change};
  }

  std::shared_ptr<HeardSounds> heard;
  Node sheet;
  Node chipsLayer;
  std::unique_ptr<StandInTable> table;
  SeatControl* seats = nullptr;
  ChipsControl* chips = nullptr;
  Scope task;
  bool done = false;
  std::vector<int> paid;
  std::vector<std::pair<int, double>> collected;
};

// Seat 1 pays 25 as 20 + 5 and seat 3 pays one 20, so 45 lies in the middle. Seat 0 collects 40 as
// two chips of 20, and 5 is left over.
TEST_F(TurnChipsTest, TwoLosersPayInTogetherAndTheWinnerCollectsWhatHeWon) {
  const double start = GameTime();
  // The player and seat 3 lose; seat 0 wins less than they paid, seat 2 is even.
  Settle({Change(0, 40), Change(1, -25), Change(2, 0), Change(3, -20)});
  Frame();
  EXPECT_EQ(paid, (std::vector<int>{1, 3})) << "both at once, in the record's order";
  EXPECT_EQ(ShownValues(), (std::vector<std::string>{"20", "20", "5"}));
  EXPECT_TRUE(std::ranges::all_of(ShownChips(), [](const Node& chip) {
    return chip.Sprite() == "chip_5" || chip.Sprite() == "chip_6";
  })) << "square chips at a table without a chip limit";
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::ChipsBet), 2);
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::SusunLost), 1) << "the player lost";

  // The looks at about 1.4 s and 1.6 s lie on both sides of 1.5 s, when the winner's chips set
  // out.
  Advance(1.4s);
  EXPECT_TRUE(collected.empty());
  EXPECT_EQ(ShownChips().size(), 3u);
  Advance(0.2s);
  EXPECT_EQ(ShownValues(), (std::vector<std::string>{"20", "20"}))
      << "the winner takes two chips of 20; the 5 nobody claims goes at once";
  Advance(0.6s);
  ASSERT_EQ(collected.size(), 1u);
  EXPECT_EQ(collected[0].first, 0);
  EXPECT_NEAR(collected[0].second - start, 1.5 + 0.5 + 2 * 0.5 / 20, 0.03)
      << "the last chip lands a short step after the first";
  EXPECT_TRUE(ShownChips().empty()) << "flown chips hide where they land";
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::SusunWin), 0);
  // This look falls at about 2.2 s: the last chip landed at about 2.05 s, but the routine runs on
  // to 2.5 s.
  EXPECT_FALSE(done);
  Advance(0.5s);
  EXPECT_TRUE(done) << "2.5 s in all";
}

// Seat 3 pays 7. Seat 1 is owed 30, so it takes those 7 and needs 23 more, made up as 20 + 2 + 1,
// while seat 2 gets its 5 new. The six chips make 35, and the expected list stands in text order,
// with "20" before "5".
TEST_F(TurnChipsTest, AWinnerBeyondWhatLiesThereGetsNewChipsAndALoserOfSevenPaysFiveAndTwo) {
  Settle({Change(3, -7), Change(1, 30), Change(2, 5)});
  Frame();
  EXPECT_EQ(ShownValues(), (std::vector<std::string>{"2", "5"}));
  EXPECT_EQ(paid, (std::vector<int>{3}));
  Advance(1.6s);
  EXPECT_EQ(ShownValues(), (std::vector<std::string>{"1", "2", "2", "20", "5", "5"}))
      << "the player takes 5 and 2 from the table and 20, 2 and 1 new; seat 2 a new 5";
  Advance(1s);
  EXPECT_EQ(collected.size(), 2u);
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::SusunWin), 1) << "the player won";
  EXPECT_TRUE(done);
}

// Seats 9 and -1 lie outside the four, so they neither pay nor collect, yet the routine still runs
// to its end and sets done.
TEST_F(TurnChipsTest, NothingMovesForAnEvenResultOrASeatThatIsNotThere) {
  Settle({Change(0, 0),
          {.seatId = 9, .playerId = 5, .change = -50},
          {.seatId = -1, .playerId = 6, .change = 50}});
  Frame();
  EXPECT_TRUE(ShownChips().empty());
  EXPECT_TRUE(paid.empty());
  Advance(2.5s);
  EXPECT_TRUE(collected.empty());
  EXPECT_TRUE(done);
}

TEST_F(TurnChipsTest, ReleaseTakesTheChipsAwayInTheMiddleOfTheFlight) {
  Settle({Change(0, 40), Change(3, -40)});
  // At 1.7 s the chips are under way, having set out at 1.5 s with about half a second to fly.
  Advance(1.7s);
  EXPECT_FALSE(ShownChips().empty());
  // Clear stops the routine, and Release takes away the chips it left on the table. The 2 s after
  // that run well past the moment they would have landed.
  task.Clear();
  chips->Release();
  Frame();
  EXPECT_TRUE(ShownChips().empty());
  Advance(2s);
  EXPECT_TRUE(collected.empty()) << "a flight that was stopped reaches nobody";
}

}  // namespace
}  // namespace meja
