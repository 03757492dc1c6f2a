// The prize record and the piece record: their pages and their rows.
#include "Controller/Scraping/ScrapingTest.h"

namespace meja {
namespace {

// A test fills standing().prizeRecords or pieceRecords first and opens the card and the record
// afterwards, because the rows reach the client only in the server's answer. PrizeRow builds such
// rows, and Row finds the drawn ones, which count from 1: the entry built with nth 0 is expected
// in Row_1.
class ScrapingRecords : public ScrapingTest {
 protected:
  // The nth row of the record, newest first, each some hours before the one above it.
  static Json PrizeRow(int kind, const char* icon, const char* name, int nth = 0) {
    // Minutes since midnight of the 29th: row 0 is at 20:15, and each further row lies 197 minutes
    // earlier. Row 1 gives 1018, so 16:58; row 7 gives -164, which is already the day before.
    const int minutes = 20 * 60 + 15 - nth * 197;
    // Division in C++ rounds towards zero, so negative minutes need this form to round down. For
    // -164 it gives 0 - 1, so day 28; exactly -1440 also gives day 28, at midnight. Without the +
    // 1 that midnight would fall on day 27.
    const int day = 29 + (minutes < 0 ? (minutes + 1) / (24 * 60) - 1 : 0);
    // The remainder keeps the sign of the minutes, so a day is added before the second remainder.
    // For -164 that makes 1276, so 21:16.
    const int inDay = (minutes % (24 * 60) + 24 * 60) % (24 * 60);
    return {{"get_type", kind},
            {"cdate", Format("2026-12-%02d", day)},
            {"ctime", Format("%02d:%02d:%02d", inDay / 60, inDay % 60, (3 + nth * 17) % 60)},
            {"name", name},
            {"icon", icon}};
  }
  // Needs the card to be open, since the button sits on it. The second leaves time for the view to
  // open and for an undelayed first page to arrive.
  void OpenPrizes() {
    Tap("ScrapingView/BtnRewardRecord");
    Advance(1s);
  }
  Node Row(std::string_view view, int number) {
    return Widget(std::string(view) + "/RecordList/Row_" + std::to_string(number));
  }
};

TEST_F(ScrapingRecords, PagesFollowOneAnotherAndAStaleAnswerIsDropped) {
  std::vector<Json>& rows = standing().prizeRecords;
  for (int i = 0; i < 14; ++i) {
    // Row_1 (i = 0) becomes a piece of kind 2 and Row_2 (i = 1) gold of kind 1, so the two rows
    // checked below differ in both kind and icon.
    rows.push_back(PrizeRow(i % 3 == 0 ? 2 : 1, i % 2 ? "gold_m" : "puzzle_red",
                            i % 2 ? "50K gold" : "Red piece", i));
  }
  OpenCard();
  OpenPrizes();
  EXPECT_EQ(server.Calls("Scratch.getRewardRecord"), 1);
  Shot("Scraping-prizes");
  // The last row of the first page comes into view and asks for the second, once.
  Drag("ScrapingRewardRecordView/RecordList", {0, 500});
  EXPECT_EQ(server.Calls("Scratch.getRewardRecord"), 2);
  EXPECT_EQ(server.LastParams("Scratch.getRewardRecord")["page"].Int(), 2);
  // The drag has moved the list down; the rows checked next are the first two.
  Widget("ScrapingRewardRecordView/RecordList").ResetScroll();
  Advance(500ms);
  const Node first = Row("ScrapingRewardRecordView", 1);
  EXPECT_EQ(first.Sprite(), "item_green");
  EXPECT_EQ(first.Child("LbGetType").Label(), "[125ADE]" + _txt("兑换获得") + "[-]");
  EXPECT_EQ(first.Child("IconReward").Get("atlas").Text(), "scraping");
  // Gold icons come from an atlas of their own and are drawn at a smaller scale than their sprite,
  // unlike the pieces above.
  const Node second = Row("ScrapingRewardRecordView", 2);
  EXPECT_EQ(second.Child("LbDate").Label(), "[966640]2026-12-29[-]");
  EXPECT_EQ(second.Child("IconReward").Get("atlas").Text(), "scraping_gold");
  EXPECT_DOUBLE_EQ(second.Child("IconReward").Scale(), 0.27);
  Tap("ScrapingRewardRecordView/BtnClose");
  Advance(1s);

  // An answer to an earlier opening is dropped, late or echoed.
  server.Delay("Scratch.getRewardRecord", 2s);
  // This opening's request is the one delayed. It is closed again before the two seconds are over,
  // so its answer finds a later opening.
  OpenPrizes();
  Tap("ScrapingRewardRecordView/BtnClose");
  Advance(500ms);
  server.Restore("Scratch.getRewardRecord");
  // The attach of 1 repeats the number of an earlier request, so the list must not take this
  // answer for that of the opening below.
  server.Answer(
      "Scratch.getRewardRecord",
      Json{{"attach", 1}, {"has", 0}, {"list", Json::List().Push(PrizeRow(1, "x", "Old"))}});
  OpenPrizes();
  // Outlasts the two-second delay, so both the late and the echoed answer have arrived before the
  // checks.
  Advance(3s);
  EXPECT_TRUE(IsShown("ScrapingRewardRecordView/NoRecord") || !Sees("Old"));
  EXPECT_FALSE(Sees("Old"));
}

TEST_F(ScrapingRecords, AFailedPageStopsTheListUntilItIsOpenedAgain) {
  for (int i = 0; i < 14; ++i) standing().prizeRecords.push_back(PrizeRow(1, "gold_s", "20K gold"));
  OpenCard();
  OpenPrizes();
  // Set only after the first page has arrived, so that the refusal meets the request for the
  // second.
  server.Refuse("Scratch.getRewardRecord", 1, "Try again later.");
  Drag("ScrapingRewardRecordView/RecordList", {0, 500});
  EXPECT_EQ(server.Calls("Scratch.getRewardRecord"), 2);
  DismissAlert();
  server.Restore("Scratch.getRewardRecord");
  // The server would answer again by now, yet reaching the end twice more must send nothing: the
  // failure holds for as long as the view stays open.
  for (int drag = 0; drag < 2; ++drag) {
    Widget("ScrapingRewardRecordView/RecordList").ResetScroll();
    Advance(500ms);
    Drag("ScrapingRewardRecordView/RecordList", {0, 500});
  }
  EXPECT_EQ(server.Calls("Scratch.getRewardRecord"), 2);
  Tap("ScrapingRewardRecordView/BtnClose");
  Advance(1s);
  OpenPrizes();
  Drag("ScrapingRewardRecordView/RecordList", {0, 500});
  // Two calls from the first opening, then page 1 and page 2 of the new one. Opening again clears
  // the failure and starts counting from the first page.
  EXPECT_EQ(server.Calls("Scratch.getRewardRecord"), 4);
  EXPECT_EQ(server.LastParams("Scratch.getRewardRecord")["page"].Int(), 2);
}

// The answer carries 99, which is not the number of the open request. Its rows are not shown, and
// the page still counts as under way, so the drag sends no second request although the answer says
// has 1.
TEST_F(ScrapingRecords, AnAnswerWithAnotherRequestNumberLeavesThePageOnItsWay) {
  OpenCard();
  server.Answer(
      "Scratch.getRewardRecord",
      Json{{"attach", 99}, {"has", 1}, {"list", Json::List().Push(PrizeRow(1, "x", "Old"))}});
  OpenPrizes();
  Drag("ScrapingRewardRecordView/RecordList", {0, 500});
  Advance(1s);
  EXPECT_FALSE(Sees("Old"));
  EXPECT_EQ(server.Calls("Scratch.getRewardRecord"), 1);
}

// No records are set for this player, so the first page comes back empty.
TEST_F(ScrapingRecords, AnEmptyListSaysSoAndAsksForNoMore) {
  OpenCard();
  OpenPrizes();
  EXPECT_TRUE(IsShown("ScrapingRewardRecordView/NoRecord"));
  EXPECT_EQ(server.Calls("Scratch.getRewardRecord"), 1);
  Shot("Scraping-prizes-empty");
}

TEST_F(ScrapingRecords, PieceRowsShowOnePieceByTheNameAndSeveralAsCounts) {
  // The three rows cover the three layouts: a single piece, shown beside the name; two colours,
  // shown as counts; and no piece at all, which leaves the bare name.
  standing().pieceRecords = {
      Json::Parse(R"({"diff": 2, "cdate": "2026-12-29", "ctime": "19:02:11", "from_name": "Sari",
          "to_name": "Budi", "puzzle": [{"num": 1, "icon": "puzzle_red"}]})"),
      Json::Parse(R"({"diff": 1, "cdate": "2026-12-28", "ctime": "08:40:00", "from_name": "Dewi",
          "to_name": "Sari", "puzzle": [{"num": 2, "icon": "puzzle_blue"},
                                        {"num": 1, "icon": "puzzle_green"}]})"),
      Json::Parse(R"({"diff": 1, "cdate": "2026-12-27", "ctime": "10:00:00", "from_name": "Ayu",
          "to_name": "Sari", "puzzle": []})"),
  };
  // Set before the card opens, so that the red dot is there to be seen. Opening the piece record
  // sets the value back to 0, and the dot has gone once the record closes.
  Config().reddottips.Set("scratchPresent", 1);
  OpenCard();
  EXPECT_TRUE(IsShown("ScrapingView/BtnSendRecord/Reddot"));
  Tap("ScrapingView/BtnSendRecord");
  Advance(1s);
  EXPECT_EQ(Config().reddottips.Get("scratchPresent"), 0);
  const Node sent = Row("ScrapingSendRecordView", 1);
  EXPECT_EQ(sent.Sprite(), "item_yellow");
  EXPECT_TRUE(sent.Child("LbToName").IsShown());
  EXPECT_FALSE(sent.Child("Rewards").IsShown());
  const Node received = Row("ScrapingSendRecordView", 2);
  EXPECT_EQ(received.Sprite(), "item_green");
  EXPECT_FALSE(received.Child("LbToName").IsShown());
  // Counts fill the slots in the order of the puzzle list: two blue pieces give x2 in the first
  // slot, the green one takes the second, and the third stays hidden.
  EXPECT_EQ(received.Child("LbReward_1").Label(), "[125ADE]x2[-]");
  EXPECT_TRUE(received.Child("LbReward_2").IsShown());
  EXPECT_FALSE(received.Child("LbReward_3").IsShown());
  const Node empty = Row("ScrapingSendRecordView", 3);
  EXPECT_FALSE(empty.Child("Rewards").IsShown());
  EXPECT_EQ(StripMarkup(empty.Child("LbToName").Label()), "Sari");
  EXPECT_FALSE(empty.Child("LbToName/Icon").IsActive());
  Shot("Scraping-pieces");
  Tap("ScrapingSendRecordView/BtnClose");
  Advance(1s);
  EXPECT_FALSE(IsShown("ScrapingView/BtnSendRecord/Reddot"));
}

}  // namespace
}  // namespace meja
