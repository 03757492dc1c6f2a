// The fruit slot beside the QiuQiu table: its bar, its panel, a spin from the tap to the count-up,
// the automatic spins, and answers that fail, come late or come after the table has gone.
#include <array>

#include "Common/Functions.h"
#include "Common/PlayerCache.h"
#include "Controller/MiniSlot/SlotMachinesCtrl.h"
#include "Game99/ScriptedTable.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "standin/FruitSlot.h"

namespace meja {
namespace {

using game99::LoginRoomSuccessRepMsg;
using enum SlotMachinesStatus;
using Icons = std::array<int, 9>;

constexpr auto kBar = "BtnBar/SlotMachinesBar";
constexpr auto kMethod = "Slot.fruitBegin";
constexpr int64_t kSlotMin = 1'000;
// The stand-in's rates are 1, 2, 5 and 10; the panel starts on the second.
constexpr int64_t kFirstBet = 2 * kSlotMin;
// The middle row, line 1, holds three bells, which pay ten times the bet; no other line wins.
constexpr Icons kBells = {1, 2, 3, 7, 7, 7, 4, 5, 6};
// Symbol 1 comes twice, in opposite corners, but the 5 in the centre keeps that diagonal from
// matching.
constexpr Icons kNothing = {1, 2, 3, 4, 5, 6, 7, 8, 1};

class FruitSlot : public game99::ScriptedTable {
 protected:
  // Marks the guide as already seen, so that the arrow stays away from the other tests; the two
  // arrow tests undo this before they sit down.
  void SetUp() override {
    ScriptedTable::SetUp();
    Cache().SetValue("IsGuidedBar", "1");
  }

  // The least stake travels in the login message, so it has to be set before Join. Zero makes a
  // table without the slot.
  void Sit(int64_t slotMin = kSlotMin, GameType game = GameType::Game99) {
    LoginRoomSuccessRepMsg room = Room({Me(0), Other(1)}, game);
    room.set_slot_min(slotMin);
    Join(room);
  }
  void OpenPanel() {
    Tap(kBar);
    Advance(1s);
  }
  // Drops symbols that an earlier case queued but never spun; otherwise the next case's first spin
  // would get them.
  void ClearScript() { server.State<standin::FruitSlotScript>().icons.clear(); }
  // Queues the symbols of one more spin. Spins take them in the order they were pushed, whether
  // the player or the automatic chain starts them.
  void Next(const Icons& icons) { server.State<standin::FruitSlotScript>().icons.push_back(icons); }
  const SlotMachinesPanel& Panel() { return Module<SlotMachinesCtrl>().panel(); }
  // Runs the clock until the panel reaches the state, and gives false if the limit passes first.
  // The default of 15 seconds leaves room for a whole spin with its count-up.
  bool SpinsTo(SlotMachinesStatus state, Duration limit = 15s) {
    return AdvanceUntil([&] { return Panel().state() == state; }, limit);
  }
  // The symbols that the reels show now, row by row from the top left, by where each row stands.
  Icons Shown() {
    Icons icons{};
    for (int reel = 1; reel <= 3; ++reel) {
      const Node list = Widget(Format("SlotMachinesView/ScrollView_%s", reel));
      // A node's position is its centre and y grows upwards, so half the height is added to find
      // the top edge.
      const double top = list.Position().y + list.Size().y / 2;
      for (const Node& row : list.Children()) {
        const double y = top - row.Position().y;  // From the reel's top edge, down.
        const int index = static_cast<int>(y / 73);
        // Rows are 73 high, so their centres lie at 36.5, 109.5 and 182.5. A y of 110 gives index
        // 1 and is half a unit off, so it counts; a y of 146 gives index 2 but is 36.5 off, so it
        // is skipped. The test for a negative y is needed because the cast rounds -10 to index 0.
        // A reel that has not settled leaves zeros, which match no expected symbols.
        if (y < 0 || index > 2 || std::abs(y - (index * 73 + 36.5)) > 2) continue;
        // The symbol's number follows the first eight characters of the sprite's name. The second
        // row of reel 3 goes to 1 * 3 + 3 - 1 = 5, the last cell of the middle row.
        icons[index * 3 + reel - 1] = std::stoi(row.Child("Pattern").Sprite().substr(8));
      }
    }
    return icons;
  }
  int64_t Gold() { return server.gold(); }
};

// The tournament case sends a least stake of 1,000 and still expects no bar, so the stake alone
// does not decide it.
TEST_F(FruitSlot, NoBarWhereTheRoomOffersNoSlotNorAtTheTournamentTable) {
  const struct {
    const char* name;
    int64_t slotMin;
    GameType game;
  } cases[] = {{"no least stake", 0, GameType::Game99},
               {"a tournament table", kSlotMin, GameType::Game99Sng}};
  for (const auto& [name, slotMin, game] : cases) {
    Sit(slotMin, game);
    EXPECT_FALSE(IsShown(kBar)) << name;
    EXPECT_FALSE(IsShown("SlotMachinesView")) << name;
    Games().Close();
    ExpectNothingLeft();
  }
}

TEST_F(FruitSlot, AWinStopsOnTheServersSymbolsDrawsItsLineAndCountsUp) {
  Sit();
  const int64_t before = Gold();
  OpenPanel();
  EXPECT_EQ(Label("SlotMachinesView/LabelBet"), Format(_txt("BET %s"), numberFormat(kFirstBet)));
  EXPECT_EQ(Label("SlotMachinesView/LabelLine"), Format(_txt("Line %s"), 5));
  Shot("fruit-panel");

  // Has to come before the tap, since the server picks the symbols when the request arrives.
  Next(kBells);
  Tap("SlotMachinesView/BtnSwitch");
  Frame();
  const Json sent = server.LastParams(kMethod);
  EXPECT_EQ(sent["bet"].Int64(), kFirstBet);
  EXPECT_EQ(sent["line"].Int(), 5);
  ASSERT_TRUE(SpinsTo(Running, 1s));
  EXPECT_EQ(Widget("SlotMachinesView/BtnSwitch").Sprite(), "btn_stop");
  EXPECT_FALSE(Widget("SlotMachinesView/BtnBetAdd").IsEnabled());
  // The server settled the spin at once; the answer's money is the player's.
  EXPECT_EQ(Gold(), before - kFirstBet + 10 * kFirstBet);
  // A bet of 2,000 that wins 20,000 leaves the player 18,000 up while the reels are still turning;
  // the animation only shows what is already settled.
  EXPECT_EQ(Player().money, Gold());

  // Nobody taps here: the reels begin to stop by themselves.
  ASSERT_TRUE(SpinsTo(Stopping, 3.5s));
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown("SlotMachinesView/Line_1"); }, 6s));
  EXPECT_EQ(Shown(), kBells);
  EXPECT_FALSE(IsShown("SlotMachinesView/Line_2"));
  Advance(0.4s);  // The line is drawn, and the cells glow.
  Shot("fruit-win");
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown("SlotMachinesView/SumEffect"); }, 2s))
      << "a sum rate of 10 plays the big effect";
  // Idle comes only after the count-up, so the sum label must already read the full 20,000.
  ASSERT_TRUE(SpinsTo(Idle, 3s));
  EXPECT_EQ(Label("SlotMachinesView/LabelSum"), std::to_string(10 * kFirstBet));
  Shot("fruit-win-counted");
  EXPECT_EQ(Label(std::string(kBar) + "/Won"), numberString(10 * kFirstBet));
  EXPECT_EQ(Label(std::string(kBar) + "/Time"), "1");
  EXPECT_FALSE(IsShown("SlotMachinesView/Line_1"));
  EXPECT_EQ(Widget("SlotMachinesView/BtnSwitch").Sprite(), "btn_spin");
  EXPECT_EQ(server.Calls(kMethod), 1) << "no automatic spin";

  Games().Close();
  ExpectNothingLeft();
}

// The first answer names winning lines as well as the plate, which proves that the plate
// suppresses them. A sum rate of 9 must not play the big effect, while the spin with the bells
// shows that 10 does.
TEST_F(FruitSlot, TheFruitPlateGlowsWithoutLinesAndOnlyABigSumRatePlaysTheSumEffect) {
  const struct {
    const char* name;
    const char* answer;
    bool plate;
    bool lines;
    bool sumEffect;
  } cases[] = {
      {"a fruit plate", R"({"isfruit": 1, "hit_lines": [2, 3], "reward": 900, "sum_rate": 12})",
       true, false, true},
      {"a line with a rate of 9",
       R"({"isfruit": 0, "hit_lines": [2], "reward": 90, "sum_rate": 9})", false, true, false},
  };
  for (const auto& [name, answer, plate, lines, sumEffect] : cases) {
    Sit();
    OpenPanel();
    Json data = Json::Parse(answer);
    data.Set("money", Player().money);
    data.Set("hit_icons", Json::Parse(R"({"11": 3, "12": 3, "13": 3, "21": 1, "22": 2, "23": 4,
                                          "31": 3, "32": 3, "33": 3})"));
    server.Answer(kMethod, data);
    Tap("SlotMachinesView/BtnSwitch");
    ASSERT_TRUE(SpinsTo(Running, 1s)) << name;
    // The effects come and go during the spin, so each sighting is kept; a look at the end would
    // find them gone.
    bool sawPlate = false, sawLine = false, sawGlow = false, sawSum = false;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
          sawPlate |= IsShown("SlotMachinesView/FruitPlateEffect");
          sawLine |= IsShown("SlotMachinesView/Line_2");
          sawGlow |= IsShown("SlotMachinesView/Cell_11/PatternEffect");
          sawSum |= IsShown("SlotMachinesView/SumEffect");
          return Panel().state() == Idle;
        },
        15s))
        << name;
    EXPECT_EQ(sawPlate, plate) << name;
    EXPECT_EQ(sawLine, lines) << name;
    EXPECT_TRUE(sawGlow) << name;
    EXPECT_EQ(sawSum, sumEffect) << name;
    // The bar counts one stay only: the second case must read 90, not 990.
    EXPECT_EQ(Label(std::string(kBar) + "/Won"),
              numberString(Json::Parse(answer)["reward"].Int64()))
        << name;
    // Takes the fixed answer away again, so that it does not reach the next case.
    server.Restore(kMethod);
    Games().Close();
    ExpectNothingLeft();
  }
}

TEST_F(FruitSlot, TheSpinButtonStopsTheReelsEarlyAndIsDeafWhileWaitingOrStopping) {
  Sit();
  OpenPanel();
  Next(kNothing);
  // The delay holds the panel in ReqData long enough for the second tap, at 0.3 seconds, to fall
  // into it.
  server.Delay(kMethod, 1s);
  Tap("SlotMachinesView/BtnSwitch");
  Advance(0.3s);
  Tap("SlotMachinesView/BtnSwitch");
  EXPECT_EQ(Panel().state(), ReqData);
  ASSERT_TRUE(SpinsTo(Running, 2s));
  // Half a second is well before the reels would stop by themselves, so Stopping right after the
  // tap is the tap's work.
  Advance(0.5s);
  Tap("SlotMachinesView/BtnSwitch");
  EXPECT_EQ(Panel().state(), Stopping);
  Tap("SlotMachinesView/BtnSwitch");
  EXPECT_EQ(Panel().state(), Stopping);
  // A spin that wins nothing ends without lines or count-up, and still counts.
  ASSERT_TRUE(SpinsTo(Idle, 5s));
  EXPECT_EQ(Shown(), kNothing);
  EXPECT_EQ(Label("SlotMachinesView/LabelSum"), "0");
  EXPECT_EQ(Label(std::string(kBar) + "/Time"), "1");
  // Of the four taps on the button only the first sent a request.
  EXPECT_EQ(server.Calls(kMethod), 1);
  Games().Close();
  ExpectNothingLeft();
}

TEST_F(FruitSlot, TheBetAndLineButtonsClampAtBothEndsAndTheLinesArePreviewed) {
  Sit();
  OpenPanel();
  Tap("SlotMachinesView/BtnBetSub");
  EXPECT_EQ(Label("SlotMachinesView/LabelBet"), Format(_txt("BET %s"), numberFormat(kSlotMin)));
  EXPECT_EQ(Widget("SlotMachinesView/BtnBetSub").Sprite(), "btn_sub_off");
  // Passes if the button refuses the tap, and also if it takes the tap but leaves the bet as it
  // is.
  EXPECT_FALSE(TryTap(Widget("SlotMachinesView/BtnBetSub")) &&
               Label("SlotMachinesView/LabelBet") !=
                   Format(_txt("BET %s"), numberFormat(kSlotMin)));
  // From rate 1, three taps go through 2 and 5 to 10; the fourth checks the clamp. TryTap is used
  // because a button at its limit may take no tap.
  for (int i = 0; i < 4; ++i) TryTap(Widget("SlotMachinesView/BtnBetAdd"));
  EXPECT_EQ(Label("SlotMachinesView/LabelBet"),
            Format(_txt("BET %s"), numberFormat(10 * kSlotMin)));
  EXPECT_EQ(Widget("SlotMachinesView/BtnBetAdd").Sprite(), "btn_add_off");

  // The line counts are 1, 3, 5 and 8, and the panel starts on 5. The repeated taps at 1 and at 8
  // check the clamps.
  const struct {
    const char* button;
    int lines;
  } steps[] = {{"BtnLineSub", 3}, {"BtnLineSub", 1}, {"BtnLineSub", 1}, {"BtnLineAdd", 3},
               {"BtnLineAdd", 5}, {"BtnLineAdd", 8}, {"BtnLineAdd", 8}};
  for (const auto& [button, lines] : steps) {
    TryTap(Widget(Format("SlotMachinesView/%s", button)));
    EXPECT_EQ(Label("SlotMachinesView/LabelLine"), Format(_txt("Line %s"), lines)) << button;
    for (int line = 1; line <= 8; ++line) {
      EXPECT_EQ(IsShown(Format("SlotMachinesView/Line_%s", line)), line <= lines)
          << lines << " lines, line " << line;
    }
  }
  // The preview lasts about a second from the last change, then hides by itself.
  Advance(1.1s);
  for (int line = 1; line <= 8; ++line)
    EXPECT_FALSE(IsShown(Format("SlotMachinesView/Line_%s", line)));

  // With one line the spin plays the middle row.
  for (int i = 0; i < 3; ++i) TryTap(Widget("SlotMachinesView/BtnLineSub"));
  Next(kBells);
  Tap("SlotMachinesView/BtnSwitch");
  Frame();
  EXPECT_EQ(server.LastParams(kMethod)["line"].Int(), 1);
  // The bet is sent as chosen and is not scaled by the lines: 10,000 with a single line.
  EXPECT_EQ(server.LastParams(kMethod)["bet"].Int64(), 10 * kSlotMin);
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown("SlotMachinesView/Line_1"); }, 10s));
  ASSERT_TRUE(SpinsTo(Idle));
  Games().Close();
  ExpectNothingLeft();
}

TEST_F(FruitSlot, AFailedOrSilentAnswerReturnsToIdleAndEndsTheAutomaticSpins) {
  enum class Failure { Refusal, Network, Silence };
  const struct {
    const char* name;
    Failure failure;
  } cases[] = {{"a refusal", Failure::Refusal},
               {"a network error", Failure::Network},
               {"ten seconds of silence", Failure::Silence}};
  for (const auto& [name, failure] : cases) {
    Sit();
    OpenPanel();
    // A new stay starts with the switch off, so one tap turns it on in each case.
    TryTap(Widget("SlotMachinesView/BtnAuto"));
    const int64_t money = Player().money;
    // The server's call counter runs on from case to case, so each case compares with its own
    // start.
    const int calls = server.Calls(kMethod);
    if (failure == Failure::Network)
      server.Fail(kMethod);
    else if (failure == Failure::Refusal)
      server.Refuse(kMethod, 7);
    else
      server.Delay(kMethod, 15s);
    Tap("SlotMachinesView/BtnSwitch");
    // The panel gives up after ten seconds, and the delayed answer is due at 15. At 10.5 the panel
    // is idle again; the six seconds further down reach 16.5, past the late answer.
    Advance(failure == Failure::Silence ? 10.5s : 0.5s);
    EXPECT_EQ(Panel().state(), Idle) << name;
    EXPECT_EQ(Player().money, money) << name;
    // The chain of automatic spins ends, but the switch stays on.
    EXPECT_TRUE(Panel().IsAuto()) << name;
    // A late answer brings the server's money and starts nothing.
    Advance(6s);
    // The wait is also long enough for an automatic spin to have started, so one call shows that
    // the chain has ended.
    EXPECT_EQ(server.Calls(kMethod) - calls, 1) << name;
    EXPECT_EQ(Panel().state(), Idle) << name;
    EXPECT_EQ(Player().money, Gold()) << name;
    server.Restore(kMethod);
    // The HTTP client's notice of a network error.
    if (IsShown("AlertBox/BtnSubmit")) Tap("AlertBox/BtnSubmit");
    Advance(1s);
    Games().Close();
    ExpectNothingLeft();
  }
}

TEST_F(FruitSlot, TheLeverStartsASpinOnlyWhileIdle) {
  Sit();
  OpenPanel();
  Next(kNothing);
  Drag("SlotMachinesView/StartBar", {0, 120});
  // The drag alone sends the request, without the spin button.
  EXPECT_EQ(server.Calls(kMethod), 1);
  ASSERT_EQ(Panel().state(), Running);
  // Pulled again while the reels turn, it is no button and starts nothing.
  Press(Widget("SlotMachinesView/StartBar").Position());
  Frame();
  Release();
  Frame();
  EXPECT_EQ(server.Calls(kMethod), 1);
  ASSERT_TRUE(SpinsTo(Idle));
  EXPECT_EQ(Shown(), kNothing);
  Next(kNothing);
  Drag("SlotMachinesView/StartBar", {0, 120});
  EXPECT_EQ(server.Calls(kMethod), 2) << "and again once the spin is over";
  ASSERT_TRUE(SpinsTo(Idle));
  Games().Close();
  ExpectNothingLeft();
}

TEST_F(FruitSlot, ALateAnswerOnlyWritesTheMoneyAndIsNeverTakenForTheNextSpin) {
  Sit();
  OpenPanel();
  Next(kBells);
  server.Delay(kMethod, 15s);
  Tap("SlotMachinesView/BtnSwitch");
  Advance(9.5s);
  EXPECT_EQ(Panel().state(), ReqData);
  Advance(1s);
  EXPECT_EQ(Panel().state(), Idle) << "ten seconds without an answer";

  // The second spin waits while the first one's answer arrives.
  Next(kNothing);
  server.Delay(kMethod, 6s);
  Tap("SlotMachinesView/BtnSwitch");
  // Both bets and the bells' win are already booked here, as the server settles on request. The
  // first answer was made before the second bet, so its money is 2,000 higher.
  const int64_t afterBoth = Gold();
  Advance(5s);  // The first answer has come.
  EXPECT_EQ(Panel().state(), ReqData) << "the first spin's answer is not the second's";
  EXPECT_EQ(Player().money, afterBoth + kFirstBet) << "the late answer's money, before the bet";
  ASSERT_TRUE(SpinsTo(Running, 2s));
  EXPECT_EQ(Player().money, afterBoth);
  ASSERT_TRUE(SpinsTo(Idle));
  EXPECT_EQ(Shown(), kNothing);
  // The bells paid, but their spin had been given up, so the bar does not count that win.
  EXPECT_EQ(Label(std::string(kBar) + "/Won"), "0");
  Games().Close();
  ExpectNothingLeft();
}

TEST_F(FruitSlot, TheMoneyOfAnOldAnswerNeverReplacesThatOfANewerOne) {
  Sit();
  OpenPanel();
  Next(kNothing);
  server.Delay(kMethod, 12s);
  Tap("SlotMachinesView/BtnSwitch");
  Advance(10.5s);
  ASSERT_EQ(Panel().state(), Idle);
  // Without the delay the second answer overtakes the first, which is due at 12 seconds. The first
  // holds the money after one bet, 2,000 more than the second's, and writing it would bring back a
  // bet already spent.
  server.Restore(kMethod);
  Next(kNothing);
  Tap("SlotMachinesView/BtnSwitch");
  ASSERT_TRUE(SpinsTo(Running, 1s));
  const int64_t latest = Gold();
  EXPECT_EQ(Player().money, latest);
  Advance(2s);  // The first answer, which knew only the first bet.
  EXPECT_EQ(Player().money, latest);
  ASSERT_TRUE(SpinsTo(Idle));
  Games().Close();
  ExpectNothingLeft();
}

TEST_F(FruitSlot, ATableClosedInTheMiddleOfASpinLeavesNothingAndStillGetsTheMoney) {
  const struct {
    const char* name;
    SlotMachinesStatus closedIn;
  } cases[] = {{"waiting for the answer", ReqData},
               {"with the reels turning", Running},
               {"while they stop", Stopping}};
  for (const auto& [name, closedIn] : cases) {
    Sit();
    OpenPanel();
    Next(kBells);
    // With the automatic spins on, a chain that outlived the table would show as a further call.
    TryTap(Widget("SlotMachinesView/BtnAuto"));
    // Only the waiting case needs a slow answer, to hold ReqData. Its two seconds end within the
    // three that pass after the close, so the money arrives with the table already gone.
    server.Delay(kMethod, closedIn == ReqData ? 2s : 0s);
    Tap("SlotMachinesView/BtnSwitch");
    ASSERT_TRUE(SpinsTo(closedIn, 5s)) << name;
    Games().Close();
    Advance(3s);
    EXPECT_EQ(Player().money, Gold()) << name;
    EXPECT_FALSE(IsShown("SlotMachinesView")) << name;
    ExpectNothingLeft();
    server.Restore(kMethod);
  }
  EXPECT_EQ(server.Calls(kMethod), 3) << "no spin after a close";
}

// A spin tapped in the gap takes the place of the automatic one, so the count is 2 and not 3.
// Switching off in the gap cancels the spin that was due.
TEST_F(FruitSlot, TheNextAutomaticSpinStartsOnlyIfThePanelIsStillIdleWithAutoOn) {
  const struct {
    const char* name;
    const char* tappedInTheGap;
    int spins;
  } cases[] = {{"left alone", nullptr, 2},
               {"a spin tapped in the gap", "BtnSwitch", 2},
               {"auto switched off in the gap", "BtnAuto", 1}};
  for (const auto& [name, tapped, spins] : cases) {
    Sit();
    OpenPanel();
    const int before = server.Calls(kMethod);
    ClearScript();
    TryTap(Widget("SlotMachinesView/BtnAuto"));
    EXPECT_FALSE(Widget("SlotMachinesView/BtnBetAdd").IsEnabled()) << name;
    Next(kBells);
    Next(kNothing);
    // One more than the expected spins, so that a third would also find symbols; the next case
    // clears what is left.
    Next(kNothing);
    Tap("SlotMachinesView/BtnSwitch");
    ASSERT_TRUE(SpinsTo(Running, 1s)) << name;
    ASSERT_TRUE(SpinsTo(Idle)) << name;
    // The next automatic spin starts a short while after Idle. At 0.4 seconds it is still due, and
    // by 1.4 it must have gone out.
    Advance(0.4s);
    if (tapped) Tap(Format("SlotMachinesView/%s", tapped));
    Advance(1s);
    EXPECT_EQ(server.Calls(kMethod) - before, spins) << name;
    // With the switch still on, the chain would go on after this spin; it is turned off so that
    // the panel comes to rest before the close.
    if (Panel().IsAuto()) TryTap(Widget("SlotMachinesView/BtnAuto"));
    SpinsTo(Idle);
    Games().Close();
    ExpectNothingLeft();
  }
}

TEST_F(FruitSlot, AutomaticSpinsGoOnWithThePanelHidden) {
  Sit();
  Next(kBells);  // A win among the stay's spins, for the bar to count.
  OpenPanel();
  const Vec2 rest = Widget(kBar).LocalPosition();
  TryTap(Widget("SlotMachinesView/BtnAuto"));
  Tap("SlotMachinesView/BtnSwitch");
  Tap("SlotMachinesView/BtnClose");
  Advance(1s);
  EXPECT_FALSE(IsShown("SlotMachinesView"));
  EXPECT_GT(Widget(kBar).LocalPosition().x, rest.x) << "the bar stands further out";
  Advance(25s);
  EXPECT_GE(server.Calls(kMethod), 3);
  // The bar counts finished spins, so it may be one behind the requests while the latest still
  // turns.
  EXPECT_GE(std::stoi(Label(std::string(kBar) + "/Time")), 2);
  Shot("fruit-bar-auto");  // With the stay's spins and winnings counted up.
  Games().Close();
  ExpectNothingLeft();
}

TEST_F(FruitSlot, TooLittleMoneyOffTheTableShowsTheToastAndSwitchesAutoOff) {
  // 1,000 of which 800 are carried to the seat, with a least stake of 300.
  Player().money = 1'000;
  // Only 200 are off the table, less than even the lowest bet of 300. The starting bet of 600
  // would fit into the whole 1,000, so the test fails if the carried money is counted too.
  LoginRoomSuccessRepMsg room = Room({Me(0), Other(1)});
  room.mutable_user_info(0)->set_user_money(1'000);
  room.mutable_user_info(0)->set_carry_money(800);
  room.set_slot_min(300);
  Join(room);
  OpenPanel();
  TryTap(Widget("SlotMachinesView/BtnAuto"));
  Tap("SlotMachinesView/BtnSwitch");
  Frame();
  EXPECT_TRUE(Sees(_txt("您的金币不足，请先补充金币")));
  EXPECT_FALSE(Panel().IsAuto());
  EXPECT_EQ(Panel().state(), Idle);
  EXPECT_EQ(server.Calls(kMethod), 0);
  Games().Close();
  ExpectNothingLeft();
}

TEST_F(FruitSlot, TheBackKeyHidesThePanelFirstAndTheHelpBoxOpensAndCloses) {
  Sit();
  OpenPanel();
  Tap("SlotMachinesView/BtnHelp");
  Advance(0.5s);
  ASSERT_TRUE(IsShown("SlotMachinesHelpView"));
  Shot("fruit-help");
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown("SlotMachinesHelpView"));
  // The first press closed only the help box; the panel below it needs a press of its own.
  EXPECT_TRUE(Module<SlotMachinesCtrl>().IsShown());
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("SlotMachinesView"));
  EXPECT_FALSE(Module<SlotMachinesCtrl>().IsShown());
  EXPECT_TRUE(IsShown(kBar));
  // Now the menu's, which leaves a table where no hand is played.
  Back();
  Advance(1s);
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  Games().Close();
  ExpectNothingLeft();
}

TEST_F(FruitSlot, TheGuideArrowShowsUntilTheFirstOpeningForGood) {
  Cache().SetValue("IsGuidedBar", "");
  Sit();
  EXPECT_TRUE(IsShown(std::string(kBar) + "/Arrow"));
  // The arrow covers its part of the bar, so a tap on it has to open the panel as well.
  Tap(std::string(kBar) + "/Arrow");
  Advance(1s);
  EXPECT_TRUE(IsShown("SlotMachinesView/BtnClose"));
  EXPECT_FALSE(IsShown(std::string(kBar) + "/Arrow"));
  EXPECT_EQ(Cache().GetValue("IsGuidedBar"), "1");
  Games().Close();
  ExpectNothingLeft();
  // A second stay reads the mark that the first opening stored, so the arrow stays away.
  Sit();
  EXPECT_FALSE(IsShown(std::string(kBar) + "/Arrow"));
  Games().Close();
  ExpectNothingLeft();
}

// The arrow nudges and rests in turn, so that it keeps no table drawing frame after frame.
TEST_F(FruitSlot, TheGuideArrowRestsBetweenItsNudges) {
  Cache().SetValue("IsGuidedBar", "");
  Sit();
  const Node arrow = Widget(std::string(kBar) + "/Arrow");
  // The local position leaves out any movement of the bar itself, so only the arrow's own nudges
  // count.
  const Motion nudges = Follow([&] { return arrow.LocalPosition().x; }, 12);
  EXPECT_GE(nudges.range, 10) << "the arrow never nudges";
  EXPECT_GE(nudges.longestStill, 8) << "the arrow rests too briefly";
  Games().Close();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
