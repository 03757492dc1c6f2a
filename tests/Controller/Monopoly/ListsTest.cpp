// The tabs under the dice board: the points rank, the player's record and the rules.
#include "MonopolyTest.h"

namespace meja {
namespace {

constexpr auto kRank = "Monopoly.rankList";
constexpr auto kRecord = "Monopoly.getRewardRecord";

class BoardLists : public MonopolyTest {
 protected:
  // Takes a MonopolyCtrl tab value and taps the widget of that number. The half second lets the
  // chosen list's answer arrive and be drawn before the test looks.
  void SelectTab(int tab) {
    Tap(Format("MonopolyView/Tabs/Tab_%s", tab));
    Advance(500ms);
  }
  static constexpr const char* kNames[] = {"Budi",       "Siti",  "สมชาย", "Dewi Lestari",
                                           "Ahmad Faiz", "มาลี",   "Wayan", "Nurul Aisyah",
                                           "Rizky",      "สมศักดิ์", "Hafiz", "Putri Ayu"};
  // Ranks count from 1 and the array from 0, and there are twelve names, so a rank outside 1 to 12
  // reads past the array.
  static std::string Name(int rank) { return kNames[rank - 1]; }
  // Builds the answer to kRank with ranks 1 to count, which may be 12 at most because of Name.
  static Json Ranks(int count) {
    Json list = Json::List();
    for (int rank = 1; rank <= count; ++rank) {
      // The remainder only makes the scores uneven. It is at most 90 while each rank takes off
      // another 100, so the scores still fall strictly. Rank 1 has 3000 - 100 - 37 = 2863, the
      // figure expected below, and rank 2 has 3000 - 200 - 57 = 2743.
      list.Push({{"rank", rank},
                 {"nick", Name(rank)},
                 {"score", 3000 - rank * 100 - rank * rank * 37 % 91}});
    }
    return Json{{"list", list}};
  }
};

TEST_F(BoardLists, TheRankPutsTheFirstThreeOnThePodiumAndRecyclesALongList) {
  // Set before the board opens, since the opening itself makes the first request for the rank.
  server.Answer(kRank, Ranks(12));
  OpenBoard();
  EXPECT_EQ(server.Calls(kRank), 1);
  EXPECT_EQ(board().shownTab(), MonopolyCtrl::Rank);
  EXPECT_EQ(Widget("MonopolyView/Tabs/Tab_1").Sprite(), "tab_click");
  EXPECT_EQ(Widget("MonopolyView/Tabs/Tab_2").Sprite(), "tab_normal");
  EXPECT_EQ(Label("MonopolyView/RankList/Rank_1/Name"), Name(1));
  EXPECT_EQ(Label("MonopolyView/RankList/Rank_1/Reward"), "2863");
  EXPECT_EQ(Widget("MonopolyView/RankList/Rank_2/Rank").Sprite(), "rank_2");
  EXPECT_TRUE(IsShown("MonopolyView/RankList/Rank_3/Bom"));
  EXPECT_FALSE(IsShown("MonopolyView/RankList/Rank_3/ComRank"));
  EXPECT_FALSE(IsShown("MonopolyView/RankList/Rank_4/Rank"));
  EXPECT_EQ(Label("MonopolyView/RankList/Rank_4/ComRank"), "4");
  EXPECT_FALSE(IsShown("MonopolyView/NoData"));
  Shot("monopoly-rank");
  // Twelve rows are more than the list shows at once, so the last is looked up only after a drag.
  // A recycled row must have taken both the number and the name of rank 12.
  Drag("MonopolyView/RankList", {0, 1200});
  EXPECT_EQ(Label("MonopolyView/RankList/Rank_12/ComRank"), "12");
  EXPECT_EQ(Label("MonopolyView/RankList/Rank_12/Name"), Name(12));

  // The tab shown takes no second request; the others ask again at each choice.
  SelectTab(MonopolyCtrl::Rank);
  EXPECT_EQ(server.Calls(kRank), 1);
  SelectTab(MonopolyCtrl::Help);
  EXPECT_TRUE(IsShown("MonopolyView/HelpPage"));
  EXPECT_FALSE(IsShown("MonopolyView/RankList"));
  EXPECT_TRUE(Sees(Format(
      _txt(TextKey{"1、玩家每赢牌%"
                   "s局，即可获得一次免费旋转机会\n\n2、积分每累计到一定阶段，都可领取超额奖励\n\n3"
                   "、每次活动截止后，活动积分和状态都将重置\n\n4、每路过一次起点，可获得%s积分"}),
      3, 100)));
  Shot("monopoly-help");
  SelectTab(MonopolyCtrl::Rank);
  EXPECT_EQ(server.Calls(kRank), 2);
  EXPECT_EQ(server.Calls(kRecord), 0);
}

TEST_F(BoardLists, TheRecordTellsWhenAndWhatAndAnEmptyListSaysSo) {
  // From cell 1 a die of 1 leads to cell 2, whose 20,000 gold is the prize that the newest record
  // must name.
  StandOn(1, 1);
  OpenBoard();
  SelectTab(MonopolyCtrl::Record);
  EXPECT_TRUE(IsShown("MonopolyView/NoData"));
  Shot("monopoly-record-empty");
  // Yesterday's throws stand below today's.
  for (const char* name : {"2 Remi counters", "50 points", "100,000 gold"}) {
    // Each goes in at the front, and so does the later throw, which leaves the throw's record
    // first.
    standing().records.push_front(
        Json{{"cdate", "2026-12-29"}, {"ctime", "21:14"}, {"name", name}});
  }
  Throw(1);
  SeeReward();
  // Record is still the tab shown and would not ask again, so the test goes by way of Rank to
  // fetch the new records.
  SelectTab(MonopolyCtrl::Rank);
  SelectTab(MonopolyCtrl::Record);
  EXPECT_FALSE(IsShown("MonopolyView/NoData"));
  const Json record = standing().records.front();
  EXPECT_EQ(Label("MonopolyView/RecordList/Record_1/Label"),
            Format("%s %s\n%s", record["cdate"].Text(), record["ctime"].Text(),
                   Figures(Served("20,000 gold"))));
  Shot("monopoly-record");

  // The empty notice serves both lists: it went away with the records and must come back for a
  // rank without rows.
  server.Answer(kRank, Json{{"list", Json::List()}});
  SelectTab(MonopolyCtrl::Rank);
  EXPECT_TRUE(IsShown("MonopolyView/NoData"));
}

TEST_F(BoardLists, ARefusedListHidesItsSpinnerAndKeepsWhatItShowed) {
  server.Answer(kRank, Ranks(5));
  OpenBoard();
  // Refused only after the opening has drawn five rows, so that there is something to keep. Help
  // comes first because Rank, being shown, would send no request.
  server.Refuse(kRank, 1, "Please sign in again.");
  SelectTab(MonopolyCtrl::Help);
  SelectTab(MonopolyCtrl::Rank);
  DismissAlert();
  EXPECT_FALSE(IsShown("MonopolyView/LoadingList"));
  EXPECT_EQ(Label("MonopolyView/RankList/Rank_5/Name"), Name(5));
  // A shorter answer must also clear the rows left from the longer one: of five rows, those past
  // the second go.
  server.Answer(kRank, Ranks(2));
  SelectTab(MonopolyCtrl::Help);
  SelectTab(MonopolyCtrl::Rank);
  EXPECT_FALSE(IsShown("MonopolyView/RankList/Rank_3"));
}

TEST_F(BoardLists, ARankAskedBeforeACloseLetsTheNextOpeningAskAgain) {
  // Three seconds outlast the opening's one, so the board closes with its request still under way.
  server.Delay(kRank, 3s);
  OpenBoard();
  EXPECT_TRUE(IsShown("MonopolyView/LoadingList"));
  CloseBoard();
  server.Restore(kRank);
  server.Answer(kRank, Ranks(3));
  OpenBoard();
  // One request for each opening: the one still waiting must not count as a load in progress for
  // the new board.
  EXPECT_EQ(server.Calls(kRank), 2);
  EXPECT_EQ(Label("MonopolyView/RankList/Rank_3/Name"), Name(3));
  // The first opening's answer, when it comes, finds nothing of its own to draw.
  Advance(3s);
  EXPECT_EQ(Label("MonopolyView/RankList/Rank_3/Name"), Name(3));
  EXPECT_FALSE(IsShown("MonopolyView/LoadingList"));
}

}  // namespace
}  // namespace meja
