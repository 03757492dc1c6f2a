/*
 * Drives the paging of a hall's list of seatless players by hand, with no server and no clock:
 * times are plain numbers of seconds passed in, and each ask returns the count of rows already
 * received, or nothing when no request may go out. An opening runs Open, AskFirst, then Take for
 * an answer. Further asks come either from a view that is not yet full (NextAskAt, then WhenDue)
 * or from scrolling to the end (AtEnd). The last test stands apart and checks how a server answer
 * becomes a page.
 */
#include "GameBase/Hall/NoSeatPaging.h"

#include <gtest/gtest.h>

#include "GameBase/Hall/HallSeatRules.h"
#include "Net/Proto/RoomServer99H.pb.h"

namespace meja {
namespace {

// Rows that fill the view: 3 received rows still fit in it, 8 do not.
constexpr int kRows = 6;

class NoSeatPagingTest : public testing::Test {
 protected:
  // Leaves each test with the first request sent and unanswered, so a test can begin with Take.
  void SetUp() override {
    paging.Open();
    ASSERT_EQ(paging.AskFirst(), 0);
  }

  NoSeatPaging paging{kRows};
};

TEST_F(NoSeatPagingTest, AFirstPageThatFillsTheViewWaitsForTheScrollingToReachItsEnd) {
  ASSERT_TRUE(paging.Accepts());
  paging.Take(kRows + 4, /*isEnd=*/false);
  EXPECT_FALSE(paging.Accepts()) << "nothing more was asked";
  EXPECT_EQ(paging.NextAskAt(0), std::nullopt);
  EXPECT_EQ(paging.AskFirst(), std::nullopt);

  // The first request does not count for the spacing: this ask passes at 1, and the next is held
  // until 1 + 5 = 6.
  EXPECT_EQ(paging.AtEnd(1), kRows + 4);
  EXPECT_EQ(paging.AtEnd(5.9), std::nullopt) << "requests are spaced";
  EXPECT_EQ(paging.AtEnd(6), kRows + 4) << "no answer came";
  paging.Take(3, /*isEnd=*/true);
  EXPECT_EQ(paging.received(), kRows + 7);
  EXPECT_EQ(paging.AtEnd(20), std::nullopt) << "the last page is in";
}

TEST_F(NoSeatPagingTest, AShortPageWithMoreToComeAsksForTheNextAtOnceThenWhenTheSpacingAllows) {
  paging.Take(2, /*isEnd=*/false);
  ASSERT_EQ(paging.NextAskAt(10), 10);
  EXPECT_EQ(paging.WhenDue(10), 2);
  EXPECT_EQ(paging.WhenDue(10), std::nullopt) << "one request at a time";

  paging.Take(1, /*isEnd=*/false);
  // The last ask went out at 10, so the next is due at 10 + 5 = 15.
  ASSERT_EQ(paging.NextAskAt(11), 15);
  EXPECT_EQ(paging.WhenDue(15), 3);
  paging.Take(5, /*isEnd=*/false);
  EXPECT_FALSE(paging.fitsInView());
  EXPECT_EQ(paging.NextAskAt(16), std::nullopt) << "now the list scrolls";
}

TEST_F(NoSeatPagingTest, AShortLastPageAsksForNothingMore) {
  paging.Take(3, /*isEnd=*/true);
  EXPECT_EQ(paging.NextAskAt(0), std::nullopt);
  EXPECT_EQ(paging.AtEnd(100), std::nullopt);
  EXPECT_EQ(paging.WhenDue(100), std::nullopt);
}

TEST_F(NoSeatPagingTest, AnswersBeyondTheRequestsOfTheOpeningAreDropped) {
  paging.Take(kRows + 1, /*isEnd=*/false);
  EXPECT_FALSE(paging.Accepts());

  paging.Close();
  EXPECT_FALSE(paging.Accepts()) << "closed";
  paging.Open();
  EXPECT_FALSE(paging.Accepts()) << "the new opening has asked nothing yet";
  EXPECT_EQ(paging.received(), 0);
  EXPECT_EQ(paging.AskFirst(), 0);
  EXPECT_TRUE(paging.Accepts());
}

TEST_F(NoSeatPagingTest, AnswersDueToAnEarlierOpeningAreDroppedAfterItReopens) {
  paging.Take(kRows + 1, /*isEnd=*/false);
  ASSERT_EQ(paging.AtEnd(10), kRows + 1);
  paging.Close();
  paging.Open();
  ASSERT_EQ(paging.AskFirst(), 0);
  // Each call stands for one incoming answer and counts off those still owed to earlier openings.
  // One was owed, so the first call is refused and the second let in.
  EXPECT_FALSE(paging.Arrives()) << "the second page of the last opening";
  EXPECT_TRUE(paging.Arrives()) << "the first of this one";
  paging.Take(3, /*isEnd=*/true);
  EXPECT_EQ(paging.received(), 3);

  // Two openings in a row, neither answered before it closed, and one answered while closed.
  for (int opening = 0; opening < 2; ++opening) {
    paging.Close();
    paging.Open();
    ASSERT_EQ(paging.AskFirst(), 0);
  }
  paging.Close();
  EXPECT_FALSE(paging.Arrives()) << "while closed";
  paging.Open();
  ASSERT_EQ(paging.AskFirst(), 0);
  // Two were owed; the one that came while closed settled the first, so one more is refused.
  EXPECT_FALSE(paging.Arrives());
  EXPECT_TRUE(paging.Arrives());

  // After a new connection nothing more will come of the old requests.
  paging.Take(1, /*isEnd=*/false);
  paging.Close();
  paging.Open();
  ASSERT_EQ(paging.AskFirst(), 0);
  paging.ForgetUnanswered();
  EXPECT_TRUE(paging.Arrives());
}

TEST_F(NoSeatPagingTest, TheSpacingCarriesOverToTheNextOpening) {
  paging.Take(kRows + 1, /*isEnd=*/false);
  ASSERT_EQ(paging.AtEnd(30), kRows + 1);
  paging.Close();
  paging.Open();
  ASSERT_EQ(paging.AskFirst(), 0) << "the first page is never held back";
  paging.Take(1, /*isEnd=*/false);
  // Counted from the ask at 30 in the last opening; the AskFirst in between does not move it.
  EXPECT_EQ(paging.NextAskAt(31), 35);
}

TEST(NoSeatPage, ReadsTheRowsOfAnAnswer) {
  game99h::NoSeatUserListRepMsg answer;
  auto* row = answer.add_noseat_user();
  row->set_uid(77);
  row->set_user_name("Nok");
  row->set_all_momey(-5);
  row->set_sex(1);
  row->set_photo("https://pictures.example/77.png");
  // Sets the uid alone, so the rest of this row comes from the protobuf defaults.
  answer.add_noseat_user()->set_uid(78);
  answer.set_is_end(true);

  const NoSeatPage page = NoSeatPage::From(answer);
  ASSERT_EQ(page.rows.size(), 2u);
  EXPECT_EQ(page.rows[0].userName, "Nok");
  EXPECT_EQ(page.rows[0].allMoney, 0) << "no gold below nothing";
  EXPECT_EQ(page.rows[1].vipLv, 0);
  EXPECT_TRUE(page.isEnd);
  EXPECT_EQ(page.reqSeq, 0);
}

}  // namespace
}  // namespace meja
