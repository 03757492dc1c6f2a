/*
 * Runs the list of seatless players as the hall shows it: taps, drags and time go in, and the
 * tests read the widgets and the requests that reached the test server. That server does not send
 * the pages; a test builds each one with Answer and hands it straight to the seats. A request
 * carries the number of rows received so far, which is how the tests tell one page's request from
 * the next. The last test covers the figures that play on the button itself.
 */
#include "Common/Destinations/Social.h"
#include "GameBase/Hall/HallSeatsFixture.h"
#include "Host/Scene/Markup.h"
#include "Support/HallPlayers.h"

namespace meja {
namespace {

constexpr int kAsk = game99h::CLIENT_MSG99H_GET_NOSEAT_LIST;

class NoSeatUsersTest : public HallSeatsFixture {
 protected:
  void SetUp() override {
    HallSeatsFixture::SetUp();
    // Takes the place of the profile screen and keeps the id it was opened with, so a test can
    // tell which row was tapped.
    Navigate().Register<PersonScreen>(
        [this](const PersonScreen& person) { profiles.push_back(person.playerId.value_or(0)); });
    // The player himself is not among those seated, so he belongs in the list.
    Sync({Dealer(), Other(1), Other(2), Other(3), Other(4), Other(5), Other(6)});
  }

  void Open() {
    Tap("NoSeatUsers");
    Advance(0.4s);
  }

  // Rows for the players from `first` on; the player himself is the third of all.
  void Answer(int first, int count, bool isEnd) {
    game99h::NoSeatUserListRepMsg answer;
    for (int index = first; index < first + count; ++index) {
      auto* row = answer.add_noseat_user();
      // Indexes count from 0 and the row widgets from 1: index 3 becomes Player_4 with uid 8003.
      row->set_uid(index == 2 ? Player().playerId : 8000 + index);
      row->set_user_name(index == 2 ? Player().name : CrowdName(index));
      row->set_all_momey(1'000'000 + 250'000 * index);
      row->set_sex(index % 2);
      row->set_vip_lvl(index % 4 == 0 ? 3 : 0);
    }
    answer.set_is_end(isEnd);
    // Bypasses the server, so a test can also deliver an answer that nothing asked for.
    seats->SetNoSeatPage(NoSeatPage::From(answer));
    Advance(0.2s);
  }

  int LastHasRecv() const { return server.Last<game99h::NoSeatUserListReqMsg>(kAsk).has_recv(); }

  std::vector<int64_t> profiles;
};

TEST_F(NoSeatUsersTest, ShortPagesAreFollowedByTheNextUntilTheViewIsFull) {
  seats->SetNoSeatCnt(12);
  Open();
  ASSERT_EQ(server.Count(kAsk), 1);
  EXPECT_EQ(LastHasRecv(), 0);
  EXPECT_EQ(server.Last<game99h::NoSeatUserListReqMsg>(kAsk).req_seq(), 0);
  EXPECT_EQ(Label("Prompt/Prompt"), StripMarkup(Format(_txt("当前无座玩家共[2eff29]%s[-]人"), 12)));
  EXPECT_TRUE(IsShown("Prompt/Loading"));

  Answer(0, 3, /*isEnd=*/false);
  ASSERT_EQ(server.Count(kAsk), 2) << "at once";
  EXPECT_EQ(LastHasRecv(), 3);
  EXPECT_EQ(Label("Player_3/PlayerName"), Player().name);
  EXPECT_FALSE(IsShown("Prompt/Loading"));

  Answer(3, 2, /*isEnd=*/false);
  EXPECT_EQ(server.Count(kAsk), 2) << "requests are spaced";
  // 5 rows still leave room in the view, so the third request goes out without a scroll once 5 s
  // have passed since the second.
  Advance(5s);
  ASSERT_EQ(server.Count(kAsk), 3);
  EXPECT_EQ(LastHasRecv(), 5);

  Answer(5, 4, /*isEnd=*/true);
  EXPECT_EQ(Label("Player_5/PlayerName"), CrowdName(4)) << "later pages fill the rows";
  // Until the last page is in, the prompt shows the hall's own count of 12; then the rows received
  // replace it: 3 + 2 + 4 = 9.
  EXPECT_EQ(Label("Prompt/Prompt"), StripMarkup(Format(_txt("当前无座玩家共[2eff29]%s[-]人"), 9)));
  Answer(9, 2, /*isEnd=*/false);
  EXPECT_EQ(Label("Prompt/Prompt"), StripMarkup(Format(_txt("当前无座玩家共[2eff29]%s[-]人"), 9)))
      << "an answer to nothing that was asked";
  EXPECT_EQ(Widget("Player_3").Sprite(), "noseat_itembg1");
  EXPECT_EQ(Widget("Player_4").Sprite(), "noseat_itembg2");
  Shot("hall-no-seat-list");

  Tap("Player_4");
  EXPECT_EQ(profiles, std::vector<int64_t>{8003});
}

TEST_F(NoSeatUsersTest, ALongListAsksForMoreAtItsEndAndSaysWhenThereIsNoMore) {
  Open();
  Answer(0, 10, /*isEnd=*/false);
  EXPECT_EQ(server.Count(kAsk), 1) << "the rows fill the view";

  Drag("PlayerList", {0, 900});
  ASSERT_EQ(server.Count(kAsk), 2);
  EXPECT_EQ(LastHasRecv(), 10);
  EXPECT_TRUE(IsShown("Prompt/Loading"));
  Drag("PlayerList", {0, 900});
  EXPECT_EQ(server.Count(kAsk), 2) << "within 5 seconds";
  Advance(2s);
  // The loading mark goes after a while even though no answer has come.
  EXPECT_FALSE(IsShown("Prompt/Loading"));

  Answer(10, 5, /*isEnd=*/true);
  Drag("PlayerList", {0, 1500});
  EXPECT_EQ(server.Count(kAsk), 2);
  EXPECT_TRUE(IsShown("Prompt/Prompt_2"));
  EXPECT_TRUE(IsShown("Player_15"));
  // The prompt rises below the last row, never over it.
  const auto gap = [this] {
    // Positions are the middles of the nodes and y grows upward. A row at 100 with height 40 ends
    // at 80, a prompt at 50 with height 40 begins at 70, and the gap is 10; below 0 they overlap.
    const Node row = Widget("Player_15");
    const Node prompt = Widget("Prompt/Prompt_2");
    const double rowFoot = row.Position().y - row.Size().y / 2;
    return rowFoot - (prompt.Position().y + prompt.Size().y / 2);
  };
  EXPECT_GE(gap(), 0);
  // Looks again because the prompt moves: a gap at the start alone would not show that it stays
  // clear of the row.
  Advance(1.2s);
  EXPECT_GE(gap(), 0);
  Shot("hall-no-seat-list-end");
  Advance(0.4s);
  EXPECT_FALSE(IsShown("Prompt/Prompt_2"));
}

TEST_F(NoSeatUsersTest, TheBackKeyClosesTheListAndItsLateAnswersAreDropped) {
  Open();
  EXPECT_TRUE(seats->CloseWhatIsOpen());
  seats->noSeat().Show();  // The button lies under the list as it slides out.
  Advance(0.4s);
  EXPECT_FALSE(IsShown("PlayerList"));
  EXPECT_FALSE(seats->CloseWhatIsOpen());
  Answer(0, 3, /*isEnd=*/true);
  EXPECT_EQ(server.Count(kAsk), 1) << "nothing reopened during the slide-out";

  Open();
  Answer(0, 2, /*isEnd=*/true);
  EXPECT_TRUE(IsShown("Player_2"));
  // Three rows came late and two came now, so a third row here would be left over from the dropped
  // page.
  EXPECT_FALSE(IsShown("Player_3"));
  // The hall closes with the list open.
}

TEST_F(NoSeatUsersTest, OfGainsThatArriveTogetherTheButtonShowsTheFirst) {
  seats->PlayNoSeatAnim(120'000);
  seats->PlayNoSeatAnim(90'000);
  seats->PlayNoSeatAnim(-5);
  Advance(0.6s);
  EXPECT_EQ(Label("NoSeatUsers/GoldAnimat"), Figures("+120,000"));
  Advance(1.2s);
  // Comes 1.8 s after the first three and shows within 0.1 s, so none of those still holds the
  // label.
  seats->PlayNoSeatAnim(70'000);
  Advance(0.1s);
  EXPECT_EQ(Label("NoSeatUsers/GoldAnimat"), Figures("+70,000"));

  seats->SetNoSeatUpdateHitPotPlayer(3'000'000);
  Frame();
  EXPECT_EQ(Label("NoSeatUsers/hitLable"), Figures("+3,000,000"));
  Advance(1.4s);
  EXPECT_FALSE(IsShown("NoSeatUsers/hitBigwin"));
}

}  // namespace
}  // namespace meja
