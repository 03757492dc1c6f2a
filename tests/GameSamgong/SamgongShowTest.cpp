// The Samgong table's chips and effects on their own layers, around seats that stand still: the
// game over's chips between the seats, the house's included, and the middle; the tip chip; the
// start, versus, win, special-hand and bust effects.
#include <algorithm>
#include <cmath>
#include <map>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/TableTalk.h"
#include "GameBase/Chips/ChipsControl.h"
#include "GameBase/Seats/SeatSet.h"
#include "GameBase/TalkPushes.h"
#include "GameSamgong/EffectControl.h"
#include "GameSamgong/PokerControl.h"
#include "GameSamgong/SamgongChips.h"
#include "GameSamgong/SamgongRules.h"
#include "GameSamgong/ScriptedSamgong.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServerSamgong.pb.h"
#include "Support/HeardSounds.h"
#include "Support/ShownChips.h"
#include "Support/StandInTable.h"
#include "Support/TableSheet.h"
#include "Support/TableTest.h"

namespace meja::samgong {
namespace {

// A seat that stands where it was put.
struct StillSeat final : TableSeat {
  SeatPlayer seated;
  // A position in the same space as the real seats' GetPosition, not local to the chips' layer; a
  // test that compares it with a chip's LocalPosition has to convert it with ToLocal first.
  Vec2 place;

  const SeatPlayer& player() const override { return seated; }
  Vec2 GetPosition() const override { return place; }
  Node goGift() const override { return {}; }
  void SetGiftIconSprite(std::string_view) override {}
  void SetGoShielding() override {}
};

// Six seats around the middle and the house's above it; the player at seat 0, at the bottom.
class StillSeats final : public SeatSet {
 public:
  explicit StillSeats(TableCtrl& table) : SeatSet(table) {
    const Vec2 kPlaces[] = {{0, -260}, {-420, -120}, {-420, 120},
                            {0, 200},  {420, 120},   {420, -120}};
    for (int seatId = 0; seatId < 6; ++seatId) Seat(seatId, kPlaces[seatId]);
    Seat(kHouseSeat, {0, 250});
    // Has to follow the Seat calls: Seat(0, ...) has just stored 7100 as this seat's player, and
    // this line replaces it with the id of the logged-in player.
    seats_[0].seated.playerId = Player().playerId;
  }

  int SeatCount() const override { return 6; }
  // Answers null for a seat that was never placed. The const_cast is needed because the method is
  // const while its callers get a seat they may change. The pointer stays good for the life of the
  // set, since a std::map doesn't move its elements.
  TableSeat* GetPlayerSeat(int seatId) const override {
    const auto found = seats_.find(seatId);
    return found == seats_.end() ? nullptr : const_cast<StillSeat*>(&found->second);
  }
  // Does nothing, so money from a settlement can be seen only in what the fixture's hooks note
  // down.
  void UpdatePlayer(int64_t, int, SeatMoney) override {}
  bool IsFreeToLeave() const override { return true; }

  static int64_t UidAt(int seatId) { return 7100 + seatId; }

 private:
  // Creates the seat on first use through operator[]; a second call for the same id would
  // overwrite its player and place.
  void Seat(int seatId, Vec2 place) {
    StillSeat& seat = seats_[seatId];
    seat.seated.seatId = seatId;
    seat.seated.playerId = UidAt(seatId);
    seat.place = place;
  }

  std::map<int, StillSeat> seats_;
};

class SamgongShow : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    heard = HeardSounds::Listen();
    // Chips are drawn by their amount against this limit; the tip test relies on 150 being below
    // it.
    Config().chipLimit = 1'000;
    sheet = TableSheet("#2a5a3c");
    chipsLayer = viewMgr().CreatePrefab("FullView", sheet);
    const Node effectLayer = viewMgr().CreatePrefab("SamgongEffectLayer", sheet);
    table = std::make_unique<StandInTable>();
    // The table owns the controls, and the fixture keeps plain pointers to them, which are good
    // only until table.reset() in CloseControls.
    seats = &table->Add<StillSeats>();
    chips = &table->Add<ChipsControl>(chipsLayer, Node(), SamgongChipRules());
    effect = &table->Add<EffectControl>(effectLayer);
    effectsLayer = effectLayer;
    Frame();
  }

  void TearDown() override {
    CloseControls();
    TableTest::TearDown();
  }

  // Serves both TearDown and a test that closes in the middle of a throw. After the first call the
  // table is null, so the second returns at once and doesn't touch the dangling control pointers.
  void CloseControls() {
    if (!table) return;
    // Comes first because the settlement's coroutine works on the chips control and calls back
    // into this fixture; it must not resume once the controls are closed.
    task.Clear();
    // The reverse of the order in which SetUp added them.
    for (TableControl* control : std::initializer_list<TableControl*>{effect, chips, seats}) {
      control->Close();
    }
    Frame();
    table.reset();
    viewMgr().CloseView(sheet, true);
    // Checked only after the controls and the sheet are closed, so a chip that any throw or tip
    // still held by then would be counted here.
    EXPECT_EQ(gameMgr().TakenCount(), 0u) << "every chip back in its pool";
  }

  std::vector<Node> ShownChips() const { return meja::ShownChips(chipsLayer); }
  std::vector<std::string> ShownValues() const { return ShownChipValues(chipsLayer); }

  // Sorted as text, not by amount, so a test may list the expected chips in any order.
  static std::vector<std::string> Values(std::vector<int64_t> amounts) {
    std::vector<std::string> values;
    for (const int64_t amount : amounts) values.push_back(numberString(amount));
    std::ranges::sort(values);
    return values;
  }

  // A game over's rows: seat, change. The house is at kHouseSeat.
  static GameOverPushMsg Result(const std::vector<std::pair<int, int64_t>>& rows) {
    GameOverPushMsg result;
    result.set_show_time(8);
    for (const auto& [seatId, change] : rows) {
      WinUserInfo& row = *result.add_user_info();
      UserInfo& user = *row.mutable_user_info();
      user.set_seat_id(seatId);
      user.set_uid(static_cast<int>(StillSeats::UidAt(seatId)));
      user.set_user_status(USER_STATE_SETTLE);
      // The balance after the change, from a start of 100,000: a change of -3,500 gives 96,500.
      // The tests expect this figure in gold.
      user.set_user_money(100'000 + change);
      row.set_add_money(change);
    }
    return result;
  }

  // Runs the chips of the game over as the result task does, and notes what the seats hear.
  void Settle(const GameOverPushMsg& result) {
    // Resets only the end flag and the clock. The notes in gold, betHidden and collected stay from
    // an earlier settlement, so a test that settles twice clears what it reads again.
    done = false;
    start = GameTime();
    task.Run(Run(ReadResultRows(result)));
  }

  // Takes the rows by value because a coroutine keeps its parameters in its own frame; a reference
  // to the temporary from ReadResultRows would dangle after the first wait. The changes are worked
  // out before the rows are moved into the hooks, and as a local they also live until the
  // settlement ends.
  Task Run(std::vector<ResultRow> rows) {
    const std::vector<SeatChange> changes = ResultChanges(rows);
    co_await chips->Settle(
        changes,
        ResultSeatHooks(
            std::move(rows),
            {.takeGold = [this](const SeatChange& row, int64_t money) { gold[row.seatId] = money; },
             .hideBetChip = [this](int seatId) { betHidden.push_back(seatId); },
             .playWinEffect =
                 [this](int seatId) {
                   collected.push_back({seatId, GameTime() - start});
                 }}));
    // Reached only when the settlement has run to its end; one stopped by task.Clear() leaves the
    // flag false.
    done = true;
  }

  std::shared_ptr<HeardSounds> heard;
  Node sheet;
  Node chipsLayer;
  Node effectsLayer;
  std::unique_ptr<StandInTable> table;
  StillSeats* seats = nullptr;
  ChipsControl* chips = nullptr;
  EffectControl* effect = nullptr;
  Scope task;
  double start = 0;
  bool done = false;
  std::map<int, int64_t> gold;  // By seat.
  std::vector<int> betHidden;
  std::vector<std::pair<int, double>> collected;  // Who showed his win, and when.
};

TEST_F(SamgongShow, TheLosersThrowIntoTheMiddleAndAWinnerTakesWhatFitsOfIt) {
  // One loser of 3,500 and one winner of 3,000.
  Settle(Result({{3, 3'000}, {2, -3'500}}));
  Frame();
  // Comparing the whole map also shows that the winner at seat 3 has no gold yet.
  EXPECT_EQ(gold, (std::map<int, int64_t>{{2, 100'000 - 3'500}})) << "as the loser's chips leave";
  EXPECT_EQ(betHidden, (std::vector<int>{2}));
  EXPECT_EQ(ShownValues(), Values({2'000, 1'000, 500}));
  // One sound for the loser's throw, not one for each of its three chips.
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::ChipsBet), 1);
  Advance(0.8s);
  for (const Node& chip : ShownChips()) {
    // The middle is at y = -30 in the layer. The bounds come to 80 * 0.53 = 42.4 across and 50 *
    // 0.53 = 26.5 up or down.
    const Vec2 at = chip.LocalPosition();
    // Half the spread and a little more for the chips already lying there.
    EXPECT_LE(std::abs(at.x), 80 * 0.53) << "around the middle, a little below the centre";
    EXPECT_LE(std::abs(at.y + 30), 50 * 0.53);
  }

  // Now about 1.4 s after the start, just before the winners' chips leave at 1.5 s; the next step
  // goes past that to 1.6 s.
  Advance(0.6s);
  EXPECT_TRUE(collected.empty());
  Advance(0.2s);
  EXPECT_EQ(ShownValues(), Values({2'000, 1'000}))
      << "the winner takes the 2,000 and the 1,000; the 500 goes back at once";
  Advance(0.5s);
  ASSERT_EQ(collected.size(), 1u);
  EXPECT_EQ(collected[0].first, 3);
  // The wait of 1.5 s, two chips at steps of 0.5 / 20 = 0.025 s, and a flight of 0.5 s: 1.5 + 0.05
  // + 0.5 = 2.05 s.
  EXPECT_NEAR(collected[0].second, 1.5 + 2 * 0.5 / 20 + 0.5, 0.03);
  EXPECT_EQ(gold[3], 100'000 + 3'000) << "as the last of the winner's chips arrives";
  EXPECT_EQ(betHidden, (std::vector<int>{2, 3}));
  EXPECT_TRUE(ShownChips().empty()) << "each chip hides where it lands";
  EXPECT_TRUE(std::ranges::none_of(heard->effects, [](const std::string& sound) {
    return sound == SoundName::SusunLost || sound == SoundName::SusunWin;
  })) << "the own win sounds with its banner";
  // From about 2.1 s to 2.9 s, then to 3.05 s: the settlement ends at 1.5 + 1.5 = 3 s, well after
  // the last chip has landed at 2.05 s.
  Advance(0.8s);
  EXPECT_FALSE(done);
  Advance(0.15s);
  EXPECT_TRUE(done) << "1.5 s after the winners' chips left";
}

TEST_F(SamgongShow, TheHousePaysLikeASeatAndAWinnerBeyondTheMiddleGetsNewChipsFromIt) {
  // The house loses 2,000; the player wins 7,000.
  Settle(Result({{kHouseSeat, -2'000}, {0, 7'000}}));
  // Read without a Frame after Settle: the losers' throw has already begun, but no time has
  // passed, so the chip checked below still lies where it starts.
  EXPECT_TRUE(gold.empty()) << "the house takes no gold";
  EXPECT_TRUE(betHidden.empty()) << "and has no bet chip";
  ASSERT_EQ(ShownValues(), Values({2'000}));
  // Seat positions and chip positions are in different spaces, so the house's is turned into the
  // layer's before the two are compared.
  const Vec2 house = chipsLayer.ToLocal(*seats->GetPosBySeatId(kHouseSeat));
  EXPECT_NEAR(ShownChips()[0].LocalPosition().y, house.y, 1) << "thrown from the house seat";

  Advance(1.5s);
  Frame();
  // The player is owed 7,000 and the middle holds 2,000, so the remaining 7,000 - 2,000 = 5,000
  // comes as a new chip.
  EXPECT_EQ(ShownValues(), Values({2'000, 5'000}));
  for (const Node& chip : ShownChips()) {
    // Skips the house's 2,000, which may lie anywhere in the spread and so can be further from the
    // middle than the 5 allowed here.
    if (chip.Label() != numberString(5'000)) continue;
    EXPECT_NEAR(chip.LocalPosition().y, -30, 5) << "the new chip is made at the middle";
  }
  Advance(1s);
  ASSERT_EQ(collected.size(), 1u);
  EXPECT_EQ(collected[0].first, 0);

  // The house wins like a seat.
  chips->Release();
  collected.clear();
  Settle(Result({{1, -500}, {kHouseSeat, 500}}));
  Advance(3s);
  ASSERT_EQ(collected.size(), 1u);
  EXPECT_EQ(collected[0].first, kHouseSeat);
  // Asks for the house's key alone, because gold still holds the player's entry from the first
  // settlement.
  EXPECT_FALSE(gold.contains(kHouseSeat));
}

TEST_F(SamgongShow, AWinnersChipsLeaveAtStepsOfHalfASecondOverTheirNumberOrOverTwenty) {
  struct Case {
    // With no loser in the result the middle is empty, so every chip of this amount is made new.
    int64_t won;
    std::size_t chips;
    // 1.5 s of waiting, one step for each chip, and 0.5 s of flight. The step is 0.5 s over the
    // number of chips, but over at least 20: 25 chips step by 0.02 s and end at 2.5 s, 5 chips
    // step by 0.025 s and end at 2.125 s.
    double lastArrives;
  };
  const Case kCases[] = {
      {25 * 50'000'000'000, 25, 1.5 + 25 * 0.02 + 0.5},
      {5'000 + 2'000 + 1'000 + 500 + 200, 5, 1.5 + 5 * 0.025 + 0.5},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.chips);
    collected.clear();
    Settle(Result({{4, c.won}}));
    // Just past 1.5 s, when the chips have been made and none has yet had the 0.5 s it needs to
    // land, so all of them can be counted.
    Advance(1.51s);
    EXPECT_EQ(ShownChips().size(), c.chips);
    ASSERT_TRUE(AdvanceUntil([&] { return !collected.empty(); }, 3s));
    EXPECT_NEAR(collected[0].second, c.lastArrives, 0.03);
    // Lets the settlement end before the next case starts its own; otherwise the two would share
    // collected and done.
    ASSERT_TRUE(AdvanceUntil([&] { return done; }, 3s));
    chips->Release();
  }
}

TEST_F(SamgongShow, AReleaseStopsEveryThrowAndTheTipsFlyOn) {
  // Two losers throw at once; a tip is on its way.
  bool tipped = false;
  const Vec2 dealer{0, 320};
  chips->CreateTip(150, *seats->GetPosBySeatId(2), dealer, [&] { tipped = true; });
  Settle(Result({{1, -300}, {5, -7}, {kHouseSeat, 307}}));
  Advance(0.15s);
  const std::vector<Node> thrown = ShownChips();
  // The tip, two chips for the 300 and two for the 7. The house wins here and throws nothing.
  ASSERT_EQ(thrown.size(), 1u + 2 + 2);
  // Both calls are needed: the first ends the settlement so that it takes no further step, the
  // second puts back the chips already thrown.
  task.Clear();
  chips->Release();
  Frame();
  ASSERT_EQ(ShownChips().size(), 1u) << "only the tip";
  const Node tip = ShownChips()[0];
  std::vector<Vec2> resting;
  for (const Node& chip : thrown) resting.push_back(chip.Position());
  Advance(0.5s);
  for (std::size_t i = 0; i < thrown.size(); ++i) {
    // The tip is the one chip that should still move, so its position isn't compared.
    if (thrown[i] == tip) continue;
    EXPECT_EQ(thrown[i].Position(), resting[i]) << "no throw moves a chip back in its pool";
  }
  EXPECT_EQ(tip.Label(), numberString(150));
  EXPECT_EQ(tip.Sprite(), Format("chip_%d", ChipLook(150, false))) << "round below the limit";
  // The tip has been under way for 0.15 + 0.5 + 0.8 = 1.45 s here, and for 1.55 s after the next
  // step.
  Advance(0.8s);
  EXPECT_FALSE(tipped);
  Advance(0.1s);
  EXPECT_TRUE(tipped) << "1.5 s to the dealer";
  EXPECT_TRUE(ShownChips().empty());
  EXPECT_TRUE(collected.empty());
  // One for the tip and one for each of the two losing seats, however many chips they threw.
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::ChipsBet), 1 + 2);

  // A close in the middle of a throw and of a tip takes every chip back.
  chips->CreateTip(50'000, {0, 0}, dealer, [&] { tipped = false; });
  Settle(Result({{1, -300}, {3, 300}}));
  Advance(0.15s);
  CloseControls();
  Advance(2s);
  EXPECT_TRUE(tipped) << "a tip that was stopped arrives nowhere";
}

TEST_F(SamgongShow, TheOwnWinBannerShowsOnlyForAWinOfASeatedPlayer) {
  const Node banner = effectsLayer.Child("EffectWin");
  effect->PlaySelfWinEffect(0);
  Frame();
  EXPECT_FALSE(banner.IsActive()) << "a result of 0";
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Win), 0);

  effect->PlaySelfWinEffect(12'500);
  Frame();
  EXPECT_TRUE(banner.IsActive());
  EXPECT_EQ(banner.Child("WinMoney").Label(), "+" + numberFormat(12'500));
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Win), 1);
  Advance(0.4s);
  Shot("samgong-show-win");
  Advance(2.6s);
  EXPECT_FALSE(banner.IsActive()) << "it goes by itself";

  effect->PlayStartEffect();
  Frame();
  EXPECT_TRUE(effectsLayer.Child("EffectStart").IsActive());
  EXPECT_EQ(heard->effects.back(), SoundName::SusunCompareStart);
  Advance(0.4s);
  Shot("samgong-show-start");
  Advance(1.1s);
  EXPECT_FALSE(effectsLayer.Child("EffectStart").IsActive()) << "it goes by itself";
  // Both are started together and still showing at the Reset, which has to put them away without
  // waiting for their ends.
  effect->PlayVSEffect();
  effect->PlayExplodeEffect();
  Frame();
  EXPECT_EQ(heard->effects.back(), SoundName::SusunBust);
  Advance(0.3s);
  Shot("samgong-show-versus-and-bust");
  effect->Reset();
  Frame();
  for (const char* name :
       {"EffectStart", "EffectVS", "EffectWin", "EffectCardExplode/CardExplodeEffect_0"}) {
    EXPECT_FALSE(effectsLayer.Child(name).IsActive()) << name;
  }
}

TEST_F(SamgongShow, ASpecialHandRisesShinesAndGoesAndOnlyOneShowsAtATime) {
  const Node special = effectsLayer.Child("EffectSpecialCard");
  const Node backLight = special.Child("BgLight");
  // Read before the first play, since the effect moves this node: it starts kRiseFrom lower and
  // comes back here.
  const Vec2 middle = special.LocalPosition();
  const auto specials = [&] {
    return std::ranges::count(heard->effects, SoundName::SamSpecialcard);
  };

  effect->PlaySpecialCardEffect(_txt("三公"));
  // Checked before any Frame, while the node is still at the bottom of its rise.
  EXPECT_NEAR(special.LocalPosition().y, middle.y - EffectControl::kRiseFrom, 0.5) << "from below";
  Frame();
  EXPECT_EQ(specials(), 1);
  EXPECT_TRUE(special.IsActive());
  EXPECT_FALSE(backLight.IsActive());
  EXPECT_EQ(special.Child("SpecialCardLabel").Label(), _txt("三公"));
  Advance(0.5s);
  EXPECT_NEAR(special.LocalPosition().y, middle.y, 0.5);
  EXPECT_FALSE(backLight.IsActive());
  // Comes at 0.5 s, when the rise is over but the light isn't on yet. The call is dropped, not
  // queued: the sound count stays at 1.
  effect->PlaySpecialCardEffect("Tris");
  Advance(0.1s);
  EXPECT_TRUE(backLight.IsActive());
  EXPECT_EQ(specials(), 1) << "no second effect while one plays";
  Advance(0.8s);
  EXPECT_NEAR(special.Child("SpecialCardLabel").Alpha(), 1, 0.05);
  Shot("samgong-show-special");
  Advance(1.2s);
  EXPECT_FALSE(special.IsActive());
  EXPECT_FALSE(effect->IsPlayingSpecial());

  // A reset in the middle of one: the next special hand shows at once.
  effect->PlaySpecialCardEffect(_txt("三公"));
  // Long enough for the light to be on, so the Reset has to put away the light as well as the
  // hand.
  Advance(1s);
  effect->Reset();
  Frame();
  EXPECT_FALSE(special.IsActive());
  EXPECT_FALSE(backLight.IsActive());
  effect->PlaySpecialCardEffect("Tris");
  Frame();
  // The first hand, the one that was reset and this one; the call made while another played added
  // no sound.
  EXPECT_EQ(specials(), 3);
  EXPECT_EQ(special.Child("SpecialCardLabel").Label(), "Tris");
}

}  // namespace
}  // namespace meja::samgong

namespace meja {
namespace {

class SamgongShowAtTheTable : public ScriptedSamgong {
 protected:
  // Takes a path below the effect layer, so "EffectWin/WinMoney" reaches a label inside an effect.
  Node Effect(std::string_view name) { return Widget("GameSamgongView/EffectLayer").Child(name); }
};

TEST_F(SamgongShowAtTheTable, TheStartAndTheVersusPlayAtTheirTimesAndAReadyPushPutsThemAway) {
  const auto heard = HeardSounds::Listen();
  Join();
  Readies();
  StartsGame();
  EXPECT_TRUE(Effect("EffectStart").IsActive());
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::SusunCompareStart), 1);
  Advance(1.5s);
  Deals();
  Advance(1s);
  EndsGame();
  Advance(0.45s);
  EXPECT_FALSE(Effect("EffectVS").IsActive());
  Advance(0.1s);
  EXPECT_TRUE(Effect("EffectVS").IsActive()) << "half a second after the game over";
  Readies();
  EXPECT_FALSE(Effect("EffectVS").IsActive()) << "the next game's ready push ends the show";
}

TEST_F(SamgongShowAtTheTable, TheResultsChipsGoFromTheLosersToTheMiddleAndOnToTheWinners) {
  const auto heard = HeardSounds::Listen();
  Join();
  Readies();
  StartsGame();
  Deals();
  // Seat 0 and the house lose 1,000 and 3,000; seats 1 and 4 win 1,000, the player 2,000.
  EndsGame(Result(2'000));
  Advance(2.45s);
  EXPECT_FALSE(Effect("EffectWin").IsActive());
  Advance(0.1s);
  EXPECT_TRUE(Effect("EffectWin").IsActive()) << "2.5 s after the game over";
  EXPECT_EQ(Effect("EffectWin/WinMoney").Label(), "+" + numberFormat(2'000));
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Win), 1);
  const Node chipsLayer = Widget("GameSamgongView/ChipsLayer");
  // At 2.55 s the banner shows alone; the losers' chips come after it.
  EXPECT_TRUE(ShownChips(chipsLayer).empty());

  Advance(1s);
  // The losses of 1,000, 2,000 and 1,000 match the wins of 1,000, 1,000 and 2,000 chip for chip,
  // so no new chip is needed and the count stays at three on the way to the winners.
  EXPECT_EQ(ShownChipValues(chipsLayer).size(), 3u)
      << "1,000 from seat 0; 2,000 and 1,000 from the house";
  Advance(0.5s);
  Shot("samgong-result-chips-in-the-middle");
  Advance(1.1s);
  // 5.15 s after the game over: the chips have left the middle and not yet landed. By 5.75 s they
  // are gone.
  EXPECT_EQ(ShownChips(chipsLayer).size(), 3u) << "the same three fly to the three winners";
  Advance(0.1s);
  Shot("samgong-result-chips-to-the-winners");
  Advance(0.5s);
  EXPECT_TRUE(ShownChips(chipsLayer).empty());

  // The next game's ready push clears the table; a close in the middle of a throw takes every
  // chip back.
  Readies();
  StartsGame();
  Deals();
  EndsGame(Result(0));
  Advance(3.6s);
  EXPECT_FALSE(ShownChips(chipsLayer).empty());
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Win), 1) << "no banner for a result of 0";
  Leave();
  ExpectNothingLeft();
}

TEST_F(SamgongShowAtTheTable, ATipFliesAsOneChipToTheDealerAndTheThanksComeBackFromItsAnchor) {
  const auto heard = HeardSounds::Listen();
  Join();
  // Lets the ring finish turning the player to the bottom, so that the tipper's position read
  // below is his final one.
  Advance(1.5s);
  const Node chipsLayer = Widget("GameSamgongView/ChipsLayer");
  const Vec2 tipper = Games().GetPlayerSeat(1)->GetPosition();
  const Vec2 figure = Widget("GameSamgongView/DealerLayer/Dealer").Position();
  const Vec2 anchor = Widget("GameSamgongView/DealerLayer/PropPos").Position();
  // If the two places were the same, the closing check that the thanks start nearer to the anchor
  // would say nothing.
  ASSERT_NE(figure, anchor);

  Hear(GameServerCmd::Give_Tip_Res, talk_pushes::Tip(UidAt(1), 1, 150, 5'000));
  Frame();
  EXPECT_EQ(Label("GameSamgongView/SeatsLayer/PlayerSeat_1/ChipsCarry/LbChips"), "5K")
      << "the gold at once";
  ASSERT_EQ(ShownChipValues(chipsLayer), std::vector<std::string>{numberString(150)});
  const Node tip = ShownChips(chipsLayer)[0];
  const auto away = [](Vec2 at, Vec2 from) { return std::hypot(at.x - from.x, at.y - from.y); };
  // The tip has barely left: its distance from the tipper must be under a quarter of what it still
  // has to fly.
  EXPECT_LT(away(tip.Position(), tipper), away(tip.Position(), figure) / 4) << "from the tipper";
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::ChipsBet), 1);

  // The next game's ready push clears the table but leaves the tip in the air.
  Readies();
  Advance(0.7s);
  Shot("samgong-tip");
  Advance(0.7s);
  // About 1.4 s into the flight of 1.5 s; the tip is nearly there, and the thanks must not show
  // before it lands.
  ASSERT_EQ(ShownChips(chipsLayer).size(), 1u);
  EXPECT_LT(away(tip.Position(), figure), 10) << "to the figure itself";
  EXPECT_FALSE(IsShown("GameSamgongView/PropLayer/PropAnimat"));
  Advance(0.15s);
  EXPECT_TRUE(ShownChips(chipsLayer).empty()) << "1.5 s to the figure, then back in its pool";
  Frame();
  const Node thanks = Widget("GameSamgongView/PropLayer/PropAnimat");
  ASSERT_TRUE(thanks.IsActive());
  const Vec2 at = thanks.Position();
  EXPECT_EQ(thanks.Sprite(), PropSprite(kPropRose));
  EXPECT_LT(away(at, anchor), away(at, figure))
      << "the thanks leave from the anchor where props land";

  // A close with a tip in the air takes its chip back.
  Hear(GameServerCmd::Give_Tip_Res, talk_pushes::Tip(UidAt(4), 4, 50'000, 1'000'000));
  Advance(0.5s);
  Leave();
  ExpectNothingLeft();
}

TEST_F(SamgongShowAtTheTable, APushThatEndsTheResultShowTakesItsTableAway) {
  // A start or another game over while the winners' chips are in the air.
  for (const bool isGameOver : {false, true}) {
    SCOPED_TRACE(isGameOver ? "game over" : "start");
    Join();
    const Node chipsLayer = Widget("GameSamgongView/ChipsLayer");
    Readies();
    StartsGame();
    Deals();
    EndsGame(Result(2'000));
    // Just after the winners' chips leave the middle, so the push below meets throws in the air.
    Advance(5.05s);
    ASSERT_FALSE(ShownChips(chipsLayer).empty());
    if (isGameOver) {
      EndsGame(Result(0));
    } else {
      StartsGame();
    }
    Frame();
    EXPECT_TRUE(ShownChips(chipsLayer).empty()) << "the chips of the show that ended";
    if (!isGameOver) {
      const samgong::PokerHand& house = game().poker().GetHandPoker(kHouse);
      EXPECT_FALSE(house.card(1).sprite().IsActive()) << "the next game starts on an empty table";
      EXPECT_FALSE(house.view().typeBox.IsActive());
    }
    // Longer than the old chips' flight would have lasted, yet before the new result throws its
    // own, so a chip seen here could only be an old one.
    Advance(1s);
    EXPECT_TRUE(ShownChips(chipsLayer).empty()) << "and none of its throws goes on";
    if (isGameOver) {
      Advance(2.7s);
      EXPECT_EQ(ShownChipValues(chipsLayer),
                (std::vector<std::string>{numberString(1'000), numberString(1'000)}))
          << "only the new result's throws: seat 0's and the house's";
    }
    // Each turn of the loop joins anew, so the table has to be left and found empty before the
    // next.
    Leave();
    ExpectNothingLeft();
  }
}

}  // namespace
}  // namespace meja
