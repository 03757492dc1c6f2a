#include "GameBase/TableCtrl.h"
#include "GameBase/TurnTable/AccountControl.h"
#include "GameGaple/GapleAccountView.h"
#include "Host/Scene/GameManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/StandInTable.h"
#include "Support/TableTest.h"

namespace meja::gaple {
namespace {

class GapleAccountTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    Config().roomAnte = 2'500;
    sheet = viewMgr().CreateBox("Backdrop", Layer::Table);
    table = std::make_unique<StandInTable>();
    box = std::make_unique<AccountControl<GapleAccountView>>(
        *table, sheet, GapleAccountView::Hooks{.startBetweenGames = [this](double seconds) {
          betweenGames.push_back(seconds);
        }});
  }

  void TearDown() override {
    // The control refers to the table and hangs on the sheet, so it closes and goes before either.
    // The pool count comes last, when no row can still hold a tile.
    box->Close();
    Frame();
    box.reset();
    table.reset();
    viewMgr().CloseView(sheet, true);
    EXPECT_EQ(gameMgr().TakenCount(), 0u) << "every small tile back in its pool";
    TableTest::TearDown();
  }

  // The high byte is the lower pip and the low byte the sum of both: 5 and 6 give 5 * 256 + 11 =
  // 0x050B. The order of the arguments makes no difference.
  static int Tile(int one, int other) { return std::min(one, other) * 256 + one + other; }

  static GapleResultPlayer Entry(int64_t playerId, std::string name, int64_t change,
                                 std::vector<int> tiles, int points) {
    return {.playerId = playerId,
            .seatId = static_cast<int>(playerId % 4),
            .publicInfo = PlayerPublicInfo{.name = std::move(name)}.ToString(),
            .change = change,
            .tiles = std::move(tiles),
            .points = points};
  }

  // Three players: the winner second in the list, the player third.
  GapleResult ThreePlayers(std::optional<int> multiple) {
    return {
        .overType = 2,
        .multiple = multiple,
        .players = {Entry(11, "Dewi", -300, {0x0306, 0x0105}, 17), Entry(12, "Budi", 900, {}, 0),
                    Entry(Player().playerId, Player().name, -600, {0}, 0)}};
  }

  // The 0.4 s also comes off the countdown, so a result opened with 5 s has about 4.6 s left on
  // return.
  void Open(const GapleResult& result, double seconds = 10) {
    box->Show(result, seconds);
    Advance(0.4s);
  }

  static std::string Row(int number, std::string_view part) {
    return "Player_" + std::to_string(number) + "/" + std::string(part);
  }
  // Counts child nodes, not visible ones, so a tile left over from an earlier result would raise
  // the number.
  int TilesIn(int number) {
    return static_cast<int>(Widget(Row(number, "cardlist/cardbgroot")).Children().size());
  }

  std::unique_ptr<StandInTable> table;
  Node sheet;
  std::unique_ptr<AccountControl<GapleAccountView>> box;
  std::vector<double> betweenGames;
};

TEST_F(GapleAccountTest, ThePlayersOwnRowComesFirstAndOnlyTheWinnersShowsTheEndType) {
  Open(ThreePlayers(2));
  // Despite its name, GetIsHideView reads true while the result is open and false once it is
  // hidden.
  EXPECT_TRUE(box->GetIsHideView());
  // The list holds Dewi, Budi, then the player; his entry moves to row 1 and the others keep their
  // order in rows 2 and 3.
  EXPECT_EQ(Label(Row(1, "PlayerName")), Player().GetShortName());
  EXPECT_EQ(Label(Row(1, "money")), "-600");
  EXPECT_EQ(Label(Row(2, "PlayerName")), "Dewi");
  EXPECT_EQ(Label(Row(3, "PlayerName")), "Budi");
  EXPECT_EQ(Label(Row(3, "money")), "+900");
  EXPECT_FALSE(IsShown("Player_4"));

  EXPECT_TRUE(IsShown(Row(3, "win_icon")));
  EXPECT_EQ(Label(Row(3, "cardtypebg/Label")), _txt("DOUBLE") + " x2");
  EXPECT_FALSE(IsShown(Row(3, "LbLoseDetail")));
  for (int loser : {1, 2}) {
    EXPECT_FALSE(IsShown(Row(loser, "win_icon")));
    EXPECT_FALSE(IsShown(Row(loser, "cardtypebg")));
  }
  EXPECT_EQ(Widget("Player_3").Get("winner").Bool(), true);
  EXPECT_EQ(Widget("Player_2").Get("winner").Bool(), false);

  EXPECT_EQ(Label(Row(2, "cardlist/numberbg/Label")), "17");
  EXPECT_EQ(TilesIn(2), 2);
  // The double blank has the value 0, so a tile value of 0 must not be taken for "no tile".
  EXPECT_EQ(TilesIn(1), 1) << "the double blank is a tile";
  EXPECT_EQ(TilesIn(3), 0);
  const auto tiles = Widget(Row(2, "cardlist/cardbgroot")).Children();
  EXPECT_EQ(tiles[1].LocalPosition().x - tiles[0].LocalPosition().x, 55);
  Shot("gaple-result");
}

TEST_F(GapleAccountTest, EachLoserReadsHisLossAsAFormula) {
  Open(ThreePlayers(3));
  // The figures are the winner's points less the loser's, the room's ante and the multiple. They
  // explain the loss but do not produce it: the money label shows the entry's change as given. The
  // player has 0 points like the winner, so his formula drops the bracket.
  EXPECT_EQ(Label(Row(2, "LbLoseDetail")), Figures("(0-17) x 2,500 x 3"));
  EXPECT_EQ(Label(Row(1, "LbLoseDetail")), Figures("-2,500 x 3")) << "the winner's pips";

  // Without a multiple: the end type alone, and no formula.
  GapleResult single = ThreePlayers(std::nullopt);
  single.overType = 1;
  single.players[1].change = -300;
  // The changes are now -300, -300 and 0. The winner is the highest change, not a positive one, so
  // the badge moves to the player's row.
  single.players[2].change = 0;
  Open(single);
  EXPECT_EQ(Label(Row(1, "money")), "0") << "no '+' before a change of 0";
  EXPECT_TRUE(IsShown(Row(1, "win_icon"))) << "the player's 0 is the highest";
  EXPECT_EQ(Label(Row(1, "cardtypebg/Label")), _txt("SINGLE"));
  EXPECT_FALSE(IsShown(Row(2, "win_icon"))) << "of equal changes the earlier wins";
  EXPECT_FALSE(IsShown(Row(3, "win_icon")));
  for (int row : {1, 2, 3}) EXPECT_FALSE(IsShown(Row(row, "LbLoseDetail")));
  EXPECT_EQ(TilesIn(2), 2) << "no tiles of the earlier result are left";

  // An end type that the client does not know shows no badge.
  GapleResult odd = ThreePlayers(2);
  odd.overType = 8;
  Open(odd);
  EXPECT_TRUE(IsShown(Row(3, "win_icon")));
  EXPECT_FALSE(IsShown(Row(3, "cardtypebg")));
}

TEST_F(GapleAccountTest, LongNamesAndAHighRoomsAmountsFitTheirRows) {
  Config().roomAnte = 50'000'000;
  // The three losses of 9,876,543,200 add up to the winner's 29,629,629,600; each amount is beyond
  // 32 bits.
  const GapleResult rich{
      .overType = 4,
      .multiple = 4,
      .players = {Entry(11, "Bambang Sutrisno Wijayakusuma", -9'876'543'200,
                        {Tile(6, 6), Tile(5, 6), Tile(5, 5), Tile(4, 6), Tile(4, 5), Tile(3, 6),
                         Tile(0, 6)},
                        63),
                  Entry(12, "สมศักดิ์ ศรีสวัสดิ์วงศ์ไพบูลย์", 29'629'629'600, {}, 0),
                  Entry(13, "Nurul Aisyah binti Abdullah", -9'876'543'200, {Tile(3, 6)}, 58),
                  Entry(Player().playerId, Player().name, -9'876'543'200, {Tile(5, 5)}, 58)}};
  Open(rich);
  EXPECT_EQ(Label(Row(2, "LbLoseDetail")), Figures("(0-63) x 50,000,000 x 4"));
  EXPECT_EQ(Label(Row(3, "money")), Figures("+29,629,629,600"));
  EXPECT_EQ(TilesIn(2), 7);
  Shot("gaple-result-large");
}

TEST_F(GapleAccountTest, TheCountdownRunsOnThePlayAgainButtonAndItsEndHidesTheView) {
  box->Show(ThreePlayers(2), 10);
  Frame();
  // One frame has already gone from the ten seconds, and the label drops the fraction: just under
  // 10 reads 9, and the last 0.3 s read 0.
  EXPECT_EQ(Label("BtnGoon/LbTime"), "(9s)");
  Advance(9.7s);
  EXPECT_TRUE(box->GetIsHideView());
  EXPECT_EQ(Label("BtnGoon/LbTime"), "(0s)");
  Advance(0.7s);
  EXPECT_FALSE(box->GetIsHideView());
  EXPECT_FALSE(IsShown("BtnGoon"));
  EXPECT_EQ(gameMgr().TakenCount(), 0u) << "hiding returns the tiles";

  // A result whose time has already run out.
  box->Show(ThreePlayers(2), 0);
  Advance(0.5s);
  EXPECT_FALSE(box->GetIsHideView());
}

TEST_F(GapleAccountTest, PlayAgainStartsTheNextGamesCountdownAndAsksOnlyWithEnoughMoney) {
  Open(ThreePlayers(2), 5);
  // About 0.42 s have now passed, which leaves 4.58 s, within 0.03 of the expected 4.6.
  Advance(0.02s);
  Tap("BtnGoon");
  ASSERT_EQ(betweenGames.size(), 1u);
  EXPECT_NEAR(betweenGames[0], 4.6, 0.03) << "the seconds left";
  EXPECT_FALSE(box->GetIsHideView());
  EXPECT_EQ(server.Count(CLIENT_MSGGAPLE_PLAY_AGAIN), 1);

  // Too poor for the room: the countdown all the same, but no request.
  Config().minMoney = Player().money + 1;
  Open(ThreePlayers(2), 5);
  Tap("BtnGoon");
  EXPECT_EQ(betweenGames.size(), 2u);
  EXPECT_EQ(server.Count(CLIENT_MSGGAPLE_PLAY_AGAIN), 1);

  // A button of a hidden view does nothing.
  box->view()->OnGoonClick();
  box->view()->OnBackClick();
  EXPECT_EQ(betweenGames.size(), 2u);
}

TEST_F(GapleAccountTest, TheBackKeyHidesAnOpenResultAndPassesOtherwise) {
  EXPECT_FALSE(box->CloseWhatIsOpen()) << "no view yet";
  // Hiding before the first Show, when there is no view yet, has to be harmless.
  box->Hide();
  Open(ThreePlayers(2));
  EXPECT_TRUE(box->CloseWhatIsOpen());
  EXPECT_FALSE(box->GetIsHideView());
  EXPECT_EQ(betweenGames.size(), 0u) << "hiding is no play again";
  Advance(0.4s);
  EXPECT_FALSE(box->CloseWhatIsOpen());
}

}  // namespace
}  // namespace meja::gaple
