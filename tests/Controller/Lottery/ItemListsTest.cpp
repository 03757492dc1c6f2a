// The item page's two paged lists: the buyers with the player's own codes, and the winners.
#include "Controller/Lottery/ItemTest.h"
#include "Host/Scene/Markup.h"

namespace meja {
namespace {

// Builds the server's pages for both lists and reads back the rows the page draws. Indexes here
// start at 0 and row names at 1, so the winner or buyer with index 3 stands in Row_4.
class ItemLists : public ItemTest {
 protected:
  // The brackets in one name test the escaping of markup, and the Thai names test text outside
  // ASCII. The builders pick a name by index % 6, so that number must follow the length of this
  // list.
  static constexpr const char* kNicks[] = {"Sari",       "สมชาย", "Budi_88",
                                           "Dewi [VIP]", "น้องฟ้า", "Agus"};

  static Json Winner(int index, bool isHighlighted = false) {
    return {{"color", isHighlighted ? 1 : 0},
            {"num", 1200 + index},
            {"nick", kNicks[index % 6]},
            {"no", Format("1000%04d", 2385 + index * 7)},
            {"title", index % 2 ? "Pulsa 50.000" : "ทอง 500 ล้าน"}};
  }
  static Json Buyer(int index) {
    return {{"d1", Format("2026-12-30 11:%02d", index % 60)},
            {"nick", kNicks[index % 6]},
            {"d2", Format("x%s", 1 + index % 5)}};
  }
  // A page of `count` rows, from `first` on.
  static Json WinnersPage(int first, int count, int attach, bool hasMore, int total = 0) {
    Json rows = Json::List();
    // Only index 0 is highlighted, so a page that starts further on has no highlighted row.
    for (int i = first; i < first + count; ++i) rows.Push(Winner(i, i == 0));
    // The total is given apart from the number of rows, because the cut at a hundred goes by the
    // total and not by the rows sent.
    return {{"attach", attach}, {"has", hasMore ? 1 : 0}, {"total", total}, {"list", rows}};
  }
  static Json BuyersPage(int first, int count, int attach, bool hasMore, Json user) {
    Json rows = Json::List();
    for (int i = first; i < first + count; ++i) rows.Push(Buyer(i));
    return {{"attach", attach}, {"has", hasMore ? 1 : 0}, {"d1", "Buyers of this issue"},
            {"num", 1234},      {"list", rows},           {"user", user}};
  }
  // The total and the listed codes are set separately, so a test can list more codes than the
  // total allows. The codes run 10001100, 10001113 and so on.
  static Json Codes(int total, int listed) {
    Json codes = Json::List();
    for (int i = 0; i < listed; ++i) codes.Push(Format("1000%04d", 1100 + i * 13));
    return {{"total", total}, {"list", codes}};
  }
  // Counts from Row_1 up to the first row that is missing or hidden, so rows after a gap are not
  // counted.
  int Rows(std::string_view list) {
    int rows = 0;
    while (IsShown(Format("%s/%s/Row_%s", kPage, list, rows + 1))) ++rows;
    return rows;
  }
  void ScrollToEnd(std::string_view list) {
    // The list learns the height of the rows beyond the view only as they come into it.
    for (int step = 0; step < 3; ++step) {
      const Node view = Widget(At(list));
      // The lower bound of 0 keeps a list shorter than its view from getting a negative offset.
      view.SetScrollOffset({0, std::max(0.0, view.Get("contentHeight").Number() - view.Size().y)});
      Advance(100ms);
    }
  }
  // A drag that ends at the foot of the list.
  void DragToEnd(std::string_view list) {
    // The list has to stand at its foot before the drag, since it is the pull past the end that
    // asks for the next page.
    ScrollToEnd(list);
    Drag(At(list), {0, 300});
  }
};

TEST_F(ItemLists, BuyersAndTheOwnCodesLoadOnTheFirstVisit) {
  OpenItem(kFour, State::Open, 3);
  // Opening the page loads no buyers; the request waits for the first visit to the tab.
  EXPECT_EQ(server.Calls(kBuyers), 0);
  // Five codes are listed but the total is 3, and three rows are drawn.
  server.Answer(kBuyers, BuyersPage(0, 8, 1, true, Codes(3, 5)));
  SelectTab(2);
  EXPECT_EQ(server.Calls(kBuyers), 1);
  const Json sent = server.LastParams(kBuyers);
  EXPECT_EQ(sent["gid"].Int(), 500 + kFour);
  EXPECT_EQ(sent["bid"].Int(), 1234);
  EXPECT_EQ(sent["pos"].Int(), 9000 + kFour);
  EXPECT_EQ(sent["page"].Int(), 1);
  EXPECT_EQ(sent["attach"].Int(), 1);
  EXPECT_EQ(Shown("LbHeader"), "Buyers of this issue    " + Format(_txt("%s 期"), "1234"));
  EXPECT_EQ(Shown("ExchangeRecordList/Row_4/LbNick"), "Dewi [VIP]");
  EXPECT_EQ(Shown("CodeNumber"), Format(_txt("( %s ) 个"), "3"));
  EXPECT_EQ(Rows("MyCodeList"), 3);
  EXPECT_EQ(Shown("MyCodeList/Row_1/LbCode"), "10001100");
  EXPECT_FALSE(IsShown(At("NoCode")));
  Shot("Lottery-item-buyers");

  // The next page appends below; the own codes are drawn once.
  server.Answer(kBuyers, BuyersPage(8, 4, 1, false, Codes(4, 4)));
  DragToEnd("ExchangeRecordList");
  EXPECT_EQ(server.LastParams(kBuyers)["page"].Int(), 2);
  EXPECT_EQ(Rows("MyCodeList"), 3);
  // Coming back shows what was loaded, and asks nothing.
  SelectTab(3);
  SelectTab(2);
  // One request for the first visit and one for the drag; switching tabs added none.
  EXPECT_EQ(server.Calls(kBuyers), 2);
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemLists, APageDrawsAtMostFiftyBuyersAndNoCodesSaySo) {
  OpenItem(kFour, State::Open);
  server.Answer(kBuyers, BuyersPage(0, 60, 1, false, Codes(0, 0)));
  SelectTab(2);
  // The list has to be scrolled down before Row_50 is looked for, because its full height is not
  // known until the rows come into view.
  ScrollToEnd("ExchangeRecordList");
  EXPECT_TRUE(IsShown(At("ExchangeRecordList/Row_50")));
  EXPECT_FALSE(IsShown(At("ExchangeRecordList/Row_51")));
  EXPECT_FALSE(IsShown(At("CodeNumber")));
  EXPECT_TRUE(IsShown(At("NoCode")));
  EXPECT_FALSE(IsShown(At("NoBuyer")));
  Shot("Lottery-item-buyers-nocode");
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemLists, WinnersPageOnWithTheirHighlight) {
  OpenItem(kSingle, State::Show);
  server.Answer(kWinners, WinnersPage(0, 8, 1, true, 150));
  SelectTab(3);
  const Json sent = server.LastParams(kWinners);
  EXPECT_EQ(sent["gid"].Int(), 500 + kSingle);
  EXPECT_EQ(sent["pos"].Int(), 9000 + kSingle);
  EXPECT_EQ(sent["page"].Int(), 1);
  EXPECT_EQ(sent["attach"].Int(), 1);
  const Node first = Widget(At("WinRecordList/Row_1"));
  EXPECT_TRUE(first.Child("Highlight").IsShown());
  EXPECT_EQ(first.Child("LbIssue").Label(), Format(_txt("[853a01]%s期[-]"), "1200"));
  EXPECT_EQ(first.Child("LbNick").Label(), "[853a01]Sari[-]");
  // Without the escaping, "[VIP]" could be read as a markup tag like the colour tags around it and
  // vanish from the name.
  EXPECT_EQ(Widget(At("WinRecordList/Row_4/LbNick")).Label(),
            "[6a5142]" + EscapeMarkup("Dewi [VIP]") + "[-]");
  EXPECT_FALSE(IsShown(At("WinRecordList/Row_2/Highlight")));
  Shot("Lottery-item-winners-1");

  // Rows 9 to 28 follow the first eight, so Row_28 is the last and Row_29 must not exist.
  server.Answer(kWinners, WinnersPage(8, 20, 1, false, 150));
  DragToEnd("WinRecordList");
  EXPECT_EQ(server.LastParams(kWinners)["page"].Int(), 2);
  ScrollToEnd("WinRecordList");
  EXPECT_TRUE(IsShown(At("WinRecordList/Row_28")));
  EXPECT_FALSE(IsShown(At("WinRecordList/Row_29")));
  Shot("Lottery-item-winners-2");
  // Past the last page: the end note, and no request.
  DragToEnd("WinRecordList");
  EXPECT_EQ(server.Calls(kWinners), 2);
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemLists, AWinnersPageIsCutAtAHundredOnlyWhenTheyAreMore) {
  for (const int total : {150, 100}) {
    OpenItem(kSingle, State::Show);
    server.Answer(kWinners, WinnersPage(0, 120, 1, false, total));
    SelectTab(3);
    ScrollToEnd("WinRecordList");
    // The server sends 120 rows both times. With a total of 150 the page stops at 100, but with a
    // total of exactly 100 it draws all 120.
    const int last = total > 100 ? 100 : 120;
    EXPECT_TRUE(IsShown(Format("%s/WinRecordList/Row_%s", kPage, last))) << total;
    EXPECT_FALSE(IsShown(Format("%s/WinRecordList/Row_%s", kPage, last + 1))) << total;
    ClosePage();
  }
  ExpectNothingLeft();
}

TEST_F(ItemLists, AnEmptyLaterPageLeavesTheRowsAndAnEmptyFirstPageSaysSo) {
  OpenItem(kSingle, State::Show);
  // The first page promises more, so the drag does ask for a second one, which then comes back
  // empty. The note about no winners belongs to an empty first page, and the six rows stay.
  server.Answer(kWinners, WinnersPage(0, 6, 1, true, 6));
  SelectTab(3);
  server.Answer(kWinners, WinnersPage(0, 0, 1, false, 6));
  DragToEnd("WinRecordList");
  EXPECT_EQ(server.Calls(kWinners), 2);
  EXPECT_TRUE(IsShown(At("WinRecordList/Row_6")));
  EXPECT_FALSE(IsShown(At("NoWinner")));
  ClosePage();

  server.Answer(kWinners, WinnersPage(0, 0, 1, false, 0));
  OpenItem(kSingle, State::Show);
  SelectTab(3);
  EXPECT_TRUE(IsShown(At("NoWinner")));
  Shot("Lottery-item-winners-empty");
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemLists, AStaleOrFailedPageStopsTheListUntilTheNextOpening) {
  OpenItem(kSingle, State::Show);
  // Another request number: dropped, and the list asks no more.
  // Nor does its loading mark spin on over the empty list.
  server.Answer(kWinners, WinnersPage(0, 8, 7, true, 8));
  SelectTab(3);
  EXPECT_FALSE(IsShown(At("WinRecordList/Row_1")));
  EXPECT_FALSE(IsShown(At("PageLoading")));
  DragToEnd("WinRecordList");
  SelectTab(1);
  SelectTab(3);
  EXPECT_FALSE(IsShown(At("PageLoading")));
  // Neither the drag nor the return to the tab has asked again.
  EXPECT_EQ(server.Calls(kWinners), 1);
  ClosePage();

  // A refused page the same.
  server.Refuse(kBuyers, 1, "Busy, try again.");
  OpenItem(kFour, State::Open);
  SelectTab(2);
  DismissAlert();
  EXPECT_FALSE(IsShown(At("PageLoading")));
  DragToEnd("ExchangeRecordList");
  EXPECT_EQ(server.Calls(kBuyers), 1);
  Shot("Lottery-item-buyers-refused");
  ClosePage();
  // Each opening starts its serials afresh.
  server.Restore(kBuyers);
  server.Answer(kBuyers, BuyersPage(0, 3, 1, false, Codes(1, 1)));
  OpenItem(kFour, State::Open);
  SelectTab(2);
  EXPECT_EQ(server.LastParams(kBuyers)["attach"].Int(), 1);
  EXPECT_EQ(Rows("ExchangeRecordList"), 3);
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemLists, APageForAnEarlierOpeningOrAnotherTabLandsWhereItBelongs) {
  // The winners are asked for, and the player goes on to the buyers before they come.
  OpenItem(kSingle, State::Show);
  server.Answer(kWinners, WinnersPage(0, 5, 1, false, 5));
  // The delay outlasts both tab changes, so the winners arrive while the buyers are on show.
  server.Delay(kWinners, 2s);
  server.Answer(kBuyers, BuyersPage(0, 2, 1, false, Codes(1, 1)));
  SelectTab(3);
  SelectTab(2);
  Advance(2s);
  // Two rows, not five or seven: the late winners went to their own list, which then shows them
  // without a second request.
  EXPECT_EQ(Rows("ExchangeRecordList"), 2);
  SelectTab(3);
  EXPECT_EQ(Rows("WinRecordList"), 5);
  EXPECT_EQ(server.Calls(kWinners), 1);

  // Closed while the winners are on their way: the page opened next, whose serial is 1 again,
  // does not take them.
  ClosePage();
  server.Answer(kWinners, WinnersPage(0, 9, 1, false, 9));
  server.Delay(kWinners, 2s);
  OpenItem(kSingle, State::Show);
  SelectTab(3);
  ClosePage();
  // Restored before the last opening, so its answer comes promptly while the older one, with nine
  // rows, is still on its way.
  server.Restore(kWinners);
  server.Answer(kWinners, WinnersPage(0, 1, 1, false, 1));
  OpenItem(kSingle, State::Show);
  SelectTab(3);
  // Three seconds outlast the delay of two, so the old answer has come by now. Had it been taken,
  // there would be more rows than one.
  Advance(3s);
  EXPECT_EQ(Rows("WinRecordList"), 1);
  ClosePage();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
