// The Remi table's result view in its settlement box, over the kit's seats at a table that stands
// for one and is never entered.
#include <algorithm>

#include "Common/SoundName.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameRemi/AccountRemiView.h"
#include "GameRemi/PokerControl.h"
#include "GameRemi/ScriptedRemi.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/ViewManager.h"
#include "Support/HeardSounds.h"
#include "Support/StandInTable.h"

namespace meja::remi {
namespace {

// Sets up the result view without a game: the seats and the card control are real, the table
// stands in. Seat() decides who sits there, Show() turns a game-over message into a result and
// opens the box, and Row() and Cards() read back what the player would see. The box looks up the
// seated players for its names and takes its cards from the pool, so both must exist before it
// opens.
class AccountRemiTest : public ScriptedRemi {
 protected:
  void SetUp() override {
    ScriptedRemi::SetUp();
    heard = HeardSounds::Listen();
    sheet = viewMgr().CreateBox("Backdrop", Layer::Table);
    table = std::make_unique<StandInTable>();
    seats = &table->Add<SeatControl>(viewMgr().CreatePrefab("GapleSeatsLayer", sheet),
                                     TurnSeatRules{.selfSeatFixed = false});
    poker =
        &table->Add<PokerControl>(viewMgr().CreatePrefab("RemiPokerLayer", sheet), PokerHooks{});
    // The box keeps working with the card control given here, so that one is created before it and
    // closed after it.
    box = &table->Add<AccountRemiControl>(sheet, *poker);
    Seat({Other(0), Other(1), Me(kOwnSeat), Other(3)});
  }

  void TearDown() override {
    // The order matters: the box goes first, as it still holds cards, then the controls it relies
    // on. A frame passes before the table is destroyed, and the pool is counted once the sheet is
    // gone.
    box->Close();
    poker->Close();
    seats->Close();
    Frame();
    table.reset();
    viewMgr().CloseView(sheet, true);
    EXPECT_EQ(gameMgr().TakenCount(), 0u) << "every small card back in its pool";
    ScriptedRemi::TearDown();
  }

  void Seat(const std::vector<PlayerInfo>& players) {
    std::vector<SeatRecord> records;
    for (const PlayerInfo& player : players) {
      // The seat comes from the player and not from the position in the list, so leaving out
      // Other(1) leaves seat 1 empty.
      records.push_back({.playerId = player.uid(),
                         .seatId = player.seat_id(),
                         .playerMoney = player.money_info().user_money(),
                         .publicInfo = player.base_info().user_info()});
    }
    // Clears the earlier players first, so a later call with fewer of them leaves nobody behind.
    seats->ResetSeats();
    seats->SyncSeatPlayers(records);
  }

  void Show(const GameOverPushMsg& result, double seconds = 8) {
    box->Show(RemiResult::From(result), seconds);
    // Gives the view time to open. This half second already runs off the countdown.
    Advance(0.5s);
  }

  // Rows count from 1, and the first is kept for the winner. Without a part the path names the row
  // itself.
  static std::string Row(int number, std::string_view part = {}) {
    std::string path = "AccountRemiView/Player_" + std::to_string(number);
    return part.empty() ? path : path + "/" + std::string(part);
  }

  // The cards that show in a row's strip, in their order.
  std::vector<Node> Cards(int number) {
    std::vector<Node> shown;
    for (const Node& card : Widget(Row(number, "PokerPos")).Children()) {
      if (card.IsActive()) shown.push_back(card);
    }
    // Sorted by position on the screen, since the order of the children need not be that of the
    // hand.
    std::ranges::sort(shown, {}, [](const Node& card) { return card.LocalPosition().x; });
    return shown;
  }

  static void SetChange(GameOverPushMsg& result, int seat, int64_t change) {
    // The index into the record equals the seat id here, because Result() lists its seats from 0
    // upward.
    result.mutable_end_info(seat)->mutable_money_info()->set_cur_addmoney(change);
  }

  std::shared_ptr<HeardSounds> heard;
  Node sheet;
  std::unique_ptr<StandInTable> table;
  SeatControl* seats = nullptr;
  PokerControl* poker = nullptr;
  AccountRemiControl* box = nullptr;
};

TEST_F(AccountRemiTest, TheWinnerTakesTheFirstRowAndEachRowShowsMoneyScoresAndMelds) {
  GameOverPushMsg result = Result(TYPE_WIN);
  // Seat 3 gains as well, later in the record: the last gain is the winner's.
  SetChange(result, 3, 500);
  result.mutable_end_info(1)->mutable_score_info()->set_before_score(-15);
  result.mutable_end_info(1)->mutable_score_info()->set_end_score(-40);
  Show(result);

  EXPECT_EQ(Label(Row(1, "PlayerName")), "Agus") << "the last with a gain";
  EXPECT_EQ(Label(Row(1, "WinMoney")), "+500");
  EXPECT_EQ(Label(Row(2, "PlayerName")), "Dewi") << "then the others in the record's order";
  // Seat 0 gained more but comes earlier in the record, so size does not decide who gets the first
  // row.
  EXPECT_EQ(Label(Row(2, "WinMoney")), Figures("+3,000"));
  EXPECT_EQ(Label(Row(3, "PlayerName")), "Budi");
  EXPECT_EQ(Label(Row(3, "BeforeScore")), "-15");
  // The flag follows the score's sign: -15 counts as no gain, while the player's +10 further down
  // does.
  EXPECT_FALSE(Widget(Row(3, "BeforeScore")).Get("gain").Bool());
  EXPECT_EQ(Label(Row(3, "EndScore")), "-40");
  EXPECT_EQ(Label(Row(4, "PlayerName")), Player().name);
  EXPECT_EQ(Label(Row(4, "WinMoney")), Figures("-1,000"));
  EXPECT_EQ(Label(Row(4, "BeforeScore")), "+10");
  EXPECT_TRUE(Widget(Row(4, "BeforeScore")).Get("gain").Bool());
  EXPECT_EQ(Label(Row(4, "EndScore")), "+5");
  EXPECT_TRUE(Widget(Row(4)).Get("own").Bool());
  // The title speaks of the player's own result of -1,000, not of the table's winner.
  EXPECT_TRUE(IsShown("AccountRemiView/LoseTitle"));
  EXPECT_FALSE(IsShown("AccountRemiView/WinTitle"));

  // Marks 1, 1, 1, 2, 2, 2, 0: each new meld stands 15 further apart than the plain step of 20.
  const std::vector<Node> cards = Cards(2);
  ASSERT_EQ(cards.size(), 7u);
  // After 40 the next meld starts at 40 + 20 + 15 = 75, and after 115 the unmarked card at 115 +
  // 35 = 150.
  const std::vector<double> expected = {0, 20, 40, 75, 95, 115, 150};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_DOUBLE_EQ(cards[i].LocalPosition().x, expected[i]) << i;
    EXPECT_DOUBLE_EQ(cards[i].Scale(), cards[0].Scale()) << "all at the result's size";
    EXPECT_TRUE(cards[i].Get("faceUp").Bool());
  }
  EXPECT_EQ(cards[0].Get("rank").Int(), 2);
  Shot("remi-result");
}

TEST_F(AccountRemiTest, WithoutAWinnerTheRowsStartAtTheSecondUnlessAllFourAreNeeded) {
  // Four players, nobody gained: the first row is used as well, or one would be left out.
  Show(Result(TYPE_FINISH));
  // Starting at the second row would leave three rows for four players, so Dewi moves up to the
  // first.
  for (int number = 1; number <= 4; ++number) EXPECT_TRUE(IsShown(Row(number))) << number;
  EXPECT_EQ(Label(Row(1, "PlayerName")), "Dewi");
  EXPECT_EQ(Label(Row(3, "WinMoney")), "+0") << "the player's own result of 0";
  EXPECT_TRUE(IsShown("AccountRemiView/WinTitle")) << "an even hand counts as won";
  Shot("remi-result-no-winner");

  // Three left at the table: the winner's row stays empty.
  Seat({Other(0), Me(kOwnSeat), Other(3)});
  // Seat 1 is now empty, so its entry drops out and the three that remain fit into rows 2 to 4.
  Show(Result(TYPE_FINISH));
  EXPECT_FALSE(IsShown(Row(1)));
  EXPECT_EQ(Label(Row(2, "PlayerName")), "Dewi");
  EXPECT_EQ(Label(Row(3, "PlayerName")), Player().name);
  EXPECT_EQ(Label(Row(4, "PlayerName")), "Agus");
}

TEST_F(AccountRemiTest, AResultOfASeatThatNowHoldsAnotherOrNobodyIsLeftOut) {
  PlayerInfo newcomer = Other(1);
  // The same seat as Budi's with another uid. The entry in the result still carries the old one,
  // and comparing seats alone would mix up the two.
  newcomer.set_uid(UidAt(7));
  newcomer.mutable_base_info()->set_user_info(PlayerPublicInfo{.name = "Nok"}.ToString());
  Seat({newcomer, Me(kOwnSeat), Other(3)});
  Show(Result(TYPE_WIN));
  // The winner's row stays empty instead of passing to the next player, so the others still begin
  // at the second.
  EXPECT_FALSE(IsShown(Row(1))) << "the winner at seat 0 has gone";
  EXPECT_EQ(Label(Row(2, "PlayerName")), Player().name);
  EXPECT_EQ(Label(Row(3, "PlayerName")), "Agus");
  EXPECT_FALSE(IsShown(Row(4))) << "not Budi's result under the newcomer's name";
}

TEST_F(AccountRemiTest, ARowShowsExactlyTheRevealedCardsHoweverMany) {
  GameOverPushMsg result = Result(TYPE_WIN);
  // Eight cards, one of them unknown and one that names no card.
  *result.mutable_end_info(0)->mutable_poker_data() =
      Hand({Card(1, 2), Card(1, 3), Card(1, 4), Card(2, 5), Card(2, 6), Card(2, 7), 0, Card(9, 40)},
           {1, 1, 1, 2, 2, 2, 0, 0});
  Show(result);
  std::vector<Node> cards = Cards(1);
  // Codes that cannot be shown keep their place in the strip, so the count matches the message and
  // not the number of readable cards.
  ASSERT_EQ(cards.size(), 8u);
  EXPECT_FALSE(cards[6].Get("faceUp").Bool()) << "a hidden card shows its back";
  EXPECT_FALSE(cards[7].Get("faceUp").Bool()) << "and so does a code out of range";
  Shot("remi-result-eight-cards");

  // The next hand reveals fewer: the spare cards hide.
  *result.mutable_end_info(0)->mutable_poker_data() = Hand({Card(3, 10), Card(3, 11), Card(3, 12)});
  Show(result);
  EXPECT_EQ(Cards(1).size(), 3u);
  // Row 2 keeps its seven, so hiding spares in one row does not touch another.
  EXPECT_EQ(Cards(2).size(), 7u);

  // The box's close gives the cards back to their pool before the view goes, so they outlive it.
  const Node card = Cards(2).front();
  box->Close();
  Frame();
  EXPECT_FALSE(IsShown("AccountRemiView"));
  EXPECT_TRUE(card) << "not destroyed with the view";
}

TEST_F(AccountRemiTest, TheCountdownContinueAndTheBackKeyHideTheView) {
  Show(Result(TYPE_WIN), 9);
  // Half a second of the nine has passed in Show(), and the 8.5 that remain read as 8.
  EXPECT_EQ(Label("AccountRemiView/BtnGoon/LbTime"), "(8s)");
  // Makes 9.1 seconds since opening, just past the end of the count.
  Advance(8.6s);
  // False as soon as hiding has begun, although the view itself takes up to another half second to
  // disappear.
  EXPECT_FALSE(box->GetIsHideView()) << "the count's end hides it";
  Advance(0.5s);
  EXPECT_FALSE(IsShown("AccountRemiView"));

  Show(Result(TYPE_WIN), 9);
  // Drops the sounds heard so far, so the count below covers the tap alone.
  heard->effects.clear();
  Tap("AccountRemiView/BtnGoon");
  EXPECT_FALSE(box->GetIsHideView());
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Touch), 1);
  Advance(0.5s);
  EXPECT_FALSE(IsShown(Row(1))) << "the rows hide once it has closed";
  EXPECT_EQ(gameMgr().TakenCount("RemiPoker"), 0u) << "and the cards are back in their pool";

  // The box hides through the continue button, and plays its sound.
  Show(Result(TYPE_WIN), 9);
  heard->effects.clear();
  // Returns true when it closed something. The second call comes with no time in between and
  // already returns false, so one press of the back key is not counted twice.
  EXPECT_TRUE(box->CloseWhatIsOpen());
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Touch), 1);
  EXPECT_FALSE(box->CloseWhatIsOpen()) << "nothing more to close";
  heard->effects.clear();
  box->Hide();
  EXPECT_TRUE(heard->effects.empty()) << "hiding a hidden view does nothing";
}

}  // namespace
}  // namespace meja::remi
