// The points rank and the mail centre.
#include "Common/Destinations/Social.h"
#include "Controller/Tournament/TournamentRecords.h"
#include "Controller/Tournament/TournamentTest.h"

namespace meja {
namespace {

// Opens one of the hall's lists by its button, and measures how far apart the rows of past matches
// lie.
class TournamentLists : public TournamentTest {
 protected:
  void Open(std::string_view button) {
    OpenHall();
    TapAndWait(button);
  }
  // Positions fall from row to row, so the difference is the height that the upper row takes: 80
  // when folded and 180 when unfolded. Both rows must exist.
  double Gap(int row) {
    return Widget(Format("Message_%d/msgRoot", row)).Position().y -
           Widget(Format("Message_%d/msgRoot", row + 1)).Position().y;
  }
};

TEST_F(TournamentLists, TheRankPagesCountsDownAndOpensProfiles) {
  std::optional<int64_t> profile;
  Navigate().Register<PersonScreen>([&](const auto& person) { profile = person.playerId; });
  // 90061 seconds are one day, one hour, one minute and one second. Two seconds later the label
  // has to borrow from the minutes and reads 01:00:59.
  server.Extend("Match.top", Json::Parse(R"({"sec": 90061, "user": {"rank": 14}})"));
  Open("BtnRanking");
  EXPECT_EQ(Label("LbCountDown"), "01Day 01:01:01");
  // The rank echoes nothing: only the latest request's answer is heard.
  EXPECT_FALSE(server.LastParams("Match.top").Has("attach"));
  EXPECT_EQ(Widget("Rank_3/IconCrown").Sprite(), "crown_coppery");
  // The first three places wear a crown in place of a number, and numbers begin with the fourth.
  EXPECT_FALSE(IsShown("Rank_3/LbRank") || IsShown("Rank_4/IconCrown"));
  EXPECT_EQ(Label("Rank_4/LbRank"), "4");
  EXPECT_EQ(Label("MyInfo/LbName"), Player().name);
  EXPECT_EQ(Label("Bottom/LbRank"), "14");
  Shot("tournament-rank");
  Advance(2s);
  EXPECT_EQ(Label("LbCountDown"), "01Day 01:00:59");
  Tap("RankList/Rank_1");
  // Stops here if the tap opened no profile, because the next line reads the value.
  ASSERT_TRUE(profile);
  EXPECT_EQ(server.accounts().Find(*profile)->name, "Hafiz");

  server.Refuse("Match.top", 1, "Busy");
  Drag("RankList", {0, 320});
  Advance(kAnimation);
  ASSERT_EQ(server.Calls("Match.top"), 2);
  BackAndWait();
  EXPECT_FALSE(IsShown("LbLoading"));
  server.Restore("Match.top");
  // The refused page is asked for again before the one after it, so two drags complete the list
  // without a gap.
  for (int page = 2; page <= 3; ++page) DragToEnd("RankList");
  EXPECT_EQ(RowCount("RankList"), 21);
}

TEST_F(TournamentLists, TheRankIgnoresThePageOfAnEarlierOpening) {
  server.Delay("Match.top", 3s);
  Open("BtnRanking");
  BackAndWait();
  server.Restore("Match.top");
  // This answer has neither a user nor a time, so the view falls back to the player's own name, a
  // rank of "500+" and a countdown of zero. The late first answer would have filled the list.
  server.Answer("Match.top", Json::Parse(R"({"list": []})"));
  TapAndWait("BtnRanking");
  Advance(3s);
  EXPECT_TRUE(IsShown("LbNoneRank"));
  EXPECT_EQ(Label("MyInfo/LbName"), "Quokka");
  EXPECT_EQ(Label("LbCountDown"), "0Day 00:00:00");
  EXPECT_EQ(Player().matchRank, "500+");

  BackAndWait();
  server.Answer("Match.top", Json::Parse(R"({"list": [], "sec": 1209000,
      "user": {"rank": "500+", "nick": "Guest1", "sex": 1, "point": 38}})"));
  // The rank may come as text, as here, or as a number, as in the test above.
  TapAndWait("BtnRanking");
  EXPECT_EQ(Label("MyInfo/LbRank"), "500+");
  Shot("tournament-rank-empty");
}

TEST_F(TournamentLists, MailValuesAreHighlightedAndTakenLiterally) {
  const auto text = [](const char* mail) { return MailText(Json::Parse(mail)); };
  // A place without a value stays as it is, and a value that contains "{1}" or "%s" is neither
  // filled in again nor read as a format.
  EXPECT_EQ(text(R"({"tmpl": 0, "msg": "{1} {2} {1}", "val": ["5%s{1}"]})"),
            "[0F2768][EF2F16]5%s{1}[-] {2} [EF2F16]5%s{1}[-][-]");
  // Values are filled in by number, so a later place inside an earlier value is still replaced:
  // "{1}" becomes "[b]{2}" and then "[b]7". The value's own markup survives the stripping, as it
  // is shown literally.
  EXPECT_EQ(StripMarkup(text(R"({"tmpl": 9, "msg": "{1}", "val": ["[b]{2}", 7]})")), "[b]7");
  EXPECT_NE(text(R"({"tmpl": 3, "val": [12, "5M"]})").find("[EF2F16]5M[-]"), std::string::npos);

  Json values = Json::List();
  // Each value names the next one twice, so the text would double with every one of the 62 steps.
  // The size must stay bounded instead.
  for (int next = 2; next < 64; ++next) values.Push(Format("{%d}{%d}", next, next));
  EXPECT_LT(MailText({{"msg", "{1}"}, {"val", values}}).size(), 10'000u);
}

TEST_F(TournamentLists, TheMailPagesToItsEnd) {
  Open("BtnEmail");
  EXPECT_EQ(server.LastParams("Match.uemail")["sn"], Json(0));
  EXPECT_EQ(server.Calls("Match.uattend"), 0);
  Shot("tournament-mail");
  DragToEnd("MailList");
  EXPECT_EQ(server.LastParams("Match.uemail")["sn"], Json(12));
  // The last page is already there, so this drag brings the closing prompt and no third request.
  DragToEnd("MailList");
  EXPECT_TRUE(IsShown("mail_12"));
  EXPECT_TRUE(IsShown("Hint/Prompt"));
  EXPECT_EQ(server.Calls("Match.uemail"), 2);
  TapAndWait("BtnBack");

  for (const char* method : {"Match.uemail", "Match.uattend"}) {
    server.Extend(method, Json::Parse(R"({"list": [], "has": 0})"));
  }
  TapAndWait("BtnEmail");
  EXPECT_TRUE(IsShown("NoMail"));
  TapAndWait("Tab2");
  EXPECT_TRUE(IsShown("NoMessage"));
  Shot("tournament-attended-empty");
}

TEST_F(TournamentLists, AFailedPageOfEitherTabIsAskedForAgainByTheNextDrag) {
  const struct {
    const char *tab, *method, *list, *empty, *row;
  } tabs[] = {{"Tab1", "Match.uemail", "MailList", "NoMail", "mail_1"},
              {"Tab2", "Match.uattend", "MessageList", "NoMessage", "Message_1"}};
  // Both refusals are set before the view opens, since the mail is asked for at once.
  for (const auto& tab : tabs) server.Refuse(tab.method, 1, "Busy");
  Open("BtnEmail");
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.tab);
    // The mail asks at opening, the past matches when their tab is first shown.
    if (tab.tab != tabs[0].tab) TapAndWait(tab.tab);
    BackAndWait();
    // A failed page must not pass for an empty list, so the notice for "nothing here" stays hidden
    // too.
    EXPECT_FALSE(IsShown("Hint/Loading") || IsShown(tab.empty));
    server.Restore(tab.method);
    DragToEnd(tab.list);
    EXPECT_TRUE(IsShown(tab.row));
    EXPECT_EQ(server.Calls(tab.method), 2);
  }
}

TEST_F(TournamentLists, APastMatchUnfoldsOnceHoweverSlowItsDetails) {
  Open("BtnEmail");
  for (const char* tab : {"Tab2", "Tab1", "Tab2"}) TapAndWait(tab);
  EXPECT_EQ(server.Calls("Match.uattend"), 1);

  server.Refuse("Match.uainfo", 1, "Busy");
  TapAndWait("Message_1/arrowBtn");
  BackAndWait();
  EXPECT_FALSE(IsShown("Message_1/Loading") || IsShown("details"));

  server.Restore("Match.uainfo");
  server.Delay("Match.uainfo", 2s);
  Tap("Message_1/arrowBtn");
  Advance(1s);
  // A second tap while the details are on their way must neither ask again nor fold the row. The
  // two calls are the refused one and this one.
  TryTap(Widget("Message_1").Child("arrowBtn"));
  Advance(3s);
  EXPECT_EQ(server.Calls("Match.uainfo"), 2);
  EXPECT_EQ(Gap(1), 180);
  EXPECT_EQ(Gap(2), 80);
  EXPECT_EQ(Label("Message_1/award"), Served("98K gold"));
  EXPECT_FALSE(IsShown("rebuyLabel"));

  server.Restore("Match.uainfo");
  server.Extend("Match.uainfo", Json{{"rebuy", 2}});
  TapAndWait("Message_2/arrowBtn");
  EXPECT_EQ(Label("Message_2/rbeuy"), "2");
  Shot("tournament-attended");
  Tap("Message_1/arrowBtn");
  // One frame later the row is still folding, and a tap then is ignored. Otherwise it would unfold
  // again and the gap would be 180.
  Frame();
  TapAndWait("Message_1/arrowBtn");
  EXPECT_EQ(Gap(1), 80);
  EXPECT_EQ(server.Calls("Match.uainfo"), 3);
}

TEST_F(TournamentLists, ANewPageFollowsBelowAnUnfoldedLastRow) {
  Open("BtnEmail");
  TapAndWait("Tab2");
  server.Delay("Match.uattend", 4s);
  Drag("MessageList", {0, 300});
  TapAndWait("Message_8/arrowBtn");
  // The ninth row must not be there yet, or the last row would not have been unfolded before the
  // page came.
  ASSERT_EQ(RowCount("MessageList"), 8);
  Advance(4s);
  Drag("MessageList", {0, 200});
  // A new row placed by its number alone would lie 80 below the eighth and cover its details.
  EXPECT_EQ(Gap(8), 180);
}

}  // namespace
}  // namespace meja
