/*
 * Plays the mail tab through the screen: claims, jumps, expanding and deleting. After a tap the
 * tests compare what the row draws with the tips in the config and with the server's calls, claims
 * and gold, so that the client and the server cannot drift apart unseen. The mails come from the
 * player's box, reached through letters(), unless ServeMail puts a scripted list in its place.
 * Either has to be ready before the tab opens, because opening fetches the list.
 */
#include "MailTest.h"

#include "Common/Destinations/Social.h"
#include "Common/EventMessage.h"
#include "Common/Whereabouts.h"
#include "Controller/Dialog/Activity/MailJumps.h"
#include "standin/Core/Wording.h"

namespace meja {
namespace {

TEST(MailJumps, LeadOnlyToTheTablesRowsWhoseScreensAreHere) {
  const Client client;
  // In a client where no feature has registered its screens, only the game entry and the browser
  // are at hand.
  for (const int jump : {0, 13, -1, 2, 4, 11}) EXPECT_FALSE(mail::CanJump(jump)) << jump;
  for (const int jump : {6, 12}) EXPECT_TRUE(mail::CanJump(jump)) << jump;
  EXPECT_FALSE(mail::Jump(13, Json::Object()));
  // Jump 2 shows that a row needs its screen: it was refused above while no FriendsScreen was
  // registered, and is allowed as soon as one is.
  Navigate().Register<FriendsScreen>([](const FriendsScreen&) {});
  EXPECT_TRUE(mail::CanJump(2));
}

// Rows are addressed by their place in the list, from 1, while the server knows a mail by its
// `id`. A scripted list gives both the same numbers when its ids also count from 1.
class Mail : public MailTest {
 protected:
  // The server's mail list, in place of the player's box.
  void ServeMail(std::vector<Json> mails) {
    server.Answer("Message.syslog", {{"list", Json::List(std::move(mails))}});
  }
  // Five lines or more, so that each shows its first lines until it is expanded.
  static Json LongMail(int id) {
    // A line break is written here as two characters, a backslash and an n, which the tab turns
    // into a real break when it draws the text.
    static const char* const kContents[] = {
        "QiuQiu cup this Saturday\\nThe cup opens at 19:00 in the QiuQiu hall.\\nEvery player of "
        "level 5 or above may enter for free.\\nThe best ten share 50M gold.\\nSee you at the "
        "tables!",
        "New tables for Remi\\nFrom Monday the Remi hall has rooms for every purse.\\nThe "
        "smallest stake is 1,000 gold.\\nThe VIP rooms keep their seats for you.\\nHave fun!",
        "Your weekly report\\nYou played 42 hands this week.\\nYou won 27 of them.\\nYour best "
        "win was 2.5M gold at Gaple.\\nKeep it up!",
    };
    // A higher id gives an earlier hour: mail 1 has 08:15 and mail 2 has 07:15, so ids must stay
    // within 1 to 9. The three texts repeat, and mail 4 would have the first again.
    return {{"id", id},
            {"type", 1},
            {"status", 1},
            {"time", "2024-05-15 0" + std::to_string(9 - id) + ":15"},
            {"content", kContents[(id - 1) % std::size(kContents)]}};
  }
  bool IsTip(std::string_view key) { return Config().reddottips.IsOn(key); }
  double Height(std::string_view path) { return Widget(path).Size().y; }
};

TEST_F(Mail, ClaimsEachRewardOnceAndTheLastClaimPutsOutTheRewardDot) {
  OpenMail();
  // Two rewards wait, so the mail's dot stays although the tab was opened.
  EXPECT_TRUE(IsTip("msgSystem"));
  EXPECT_TRUE(IsTip("msgMoney"));
  Shot("Activity-mail");
  int dots = 0;
  // Held by pointer so that the listener can be dropped in the middle of the test; it would
  // otherwise count as left behind after the close.
  auto watch = std::make_unique<Scope>();
  Bus().Listen(*watch, EventMessage::Update_Reddot, [&] { ++dots; });

  const int64_t before = server.gold();
  Tap(Row(1) + "/BtnReceive");
  SeeReward();
  EXPECT_FALSE(IsShown(Row(1) + "/BtnReceive"));
  EXPECT_TRUE(IsShown(Row(1) + "/IconReceived"));
  EXPECT_EQ(Player().horn, server.account().horns);
  EXPECT_TRUE(IsTip("msgMoney"));
  Tap(Row(4) + "/BtnReceive");
  SeeReward();
  EXPECT_FALSE(IsTip("msgMoney"));
  // Two claims but one announcement: after the first, the fourth mail's reward still waits, so
  // msgMoney only changes with the second.
  EXPECT_EQ(dots, 1);
  // The first mail brings 50K and the fourth 100K, which makes 150,000 both in the gold and in the
  // record of claims.
  EXPECT_EQ(server.gold(), before + 150'000);
  EXPECT_EQ(Claimed(), 150'000);
  ExpectGoldIsTheLedgers();
  watch.reset();

  // The next opening draws them as the server now has them, and the mail tab puts its dot out.
  CloseCentre();
  ExpectNothingLeft();
  OpenMail();
  EXPECT_EQ(Widget(Row(1) + "/Back").Sprite(), "item_back2");
  EXPECT_EQ(Widget(Row(1) + "/IconReceived").Sprite(), "icon_received2");
  EXPECT_FALSE(IsShown(Row(1) + "/BtnReceive"));
  EXPECT_FALSE(IsTip("msgSystem"));
}

// The claim is refused in the first round and lost in the second. Both must keep the button, or
// the player could not try again, and the final 50,000 shows that neither failed try paid
// anything.
TEST_F(Mail, ARefusedOrLostClaimLeavesTheRowAndALaterTapClaims) {
  OpenMail();
  for (const bool isLost : {false, true}) {
    server.FailOrRefuse(kClaim, isLost, 1, "This reward cannot be claimed now.");
    Tap(Row(1) + "/BtnReceive");
    Advance(1s);
    DismissAlert();
    EXPECT_TRUE(IsShown(Row(1) + "/BtnReceive")) << isLost;
    EXPECT_FALSE(IsShown(Row(1) + "/IconReceived")) << isLost;
    EXPECT_EQ(Claimed(), 0) << isLost;
    server.Restore(kClaim);
  }
  Tap(Row(1) + "/BtnReceive");
  SeeReward();
  EXPECT_TRUE(IsShown(Row(1) + "/IconReceived"));
  EXPECT_EQ(Claimed(), 50'000);
  ExpectGoldIsTheLedgers();
}

TEST_F(Mail, ASecondTapWhileTheClaimIsOutSendsNothing) {
  OpenMail();
  // The second tap comes after 300ms, well within this second, so it falls while the first claim
  // is unanswered. One call and one payment may result.
  server.Delay(kClaim, 1s);
  Tap(Row(1) + "/BtnReceive");
  Advance(300ms);
  Tap(Row(1) + "/BtnReceive");
  SeeReward();
  EXPECT_EQ(server.Calls(kClaim), 1);
  EXPECT_FALSE(IsShown("AlertBox"));
  EXPECT_TRUE(IsShown(Row(1) + "/IconReceived"));
  EXPECT_EQ(Claimed(), 50'000);
  ExpectGoldIsTheLedgers();
}

TEST_F(Mail, AnswersAfterTheCloseTouchNoRowButTheRewardReachesTheBalance) {
  OpenMail();
  // A row offers its delete button only in delete mode, so the mode is turned on before the
  // answers are delayed.
  Tap("ActivityView/BtnDelete");
  server.Delay(kClaim, 2s);
  server.Delay("Message.del", 2s);
  const int64_t shown = Player().money;
  Tap(Row(1) + "/BtnReceive");
  Advance(300ms);
  Tap(Row(2) + "/BtnDelete");
  CloseCentre();
  Advance(3s);
  // The client's own balance grows by the first mail's 50,000 although its row is gone. The delete
  // took effect too, leaving seven of eight mails, but no reward effect may play over the lobby.
  EXPECT_EQ(Player().money, shown + 50'000);
  ExpectGoldIsTheLedgers();
  EXPECT_FALSE(IsShown("RewardEffectView"));
  EXPECT_EQ(letters().size(), 7u);
  ExpectNothingLeft();
}

TEST_F(Mail, JumpsOpenTheirScreenAndThenCloseTheCentre) {
  struct Case {
    int row;
    const char* screen;
  };
  // The store, the room list of QiuQiu, and the free-gold centre on its daily tasks.
  for (const Case& jump : {Case{2, "StoreView"}, Case{5, "TableView"}, Case{6, "FreeGoldView"}}) {
    OpenMail();
    Tap(Row(jump.row) + "/BtnGo");
    Advance(1s);
    EXPECT_TRUE(IsShown(jump.screen)) << jump.screen;
    EXPECT_FALSE(IsShown("ActivityView")) << jump.screen;
    if (jump.row == 6) {
      EXPECT_TRUE(Widget("BlackBack/Tab_2").Get("selected").Bool());
    }
    // Leaves the jump's screen, so that the next round can open the centre from the lobby again.
    Back();
    Advance(1s);
  }
}

TEST_F(Mail, AJumpTakesItsArgumentsOrGoesWithoutThem) {
  const std::string page = server.Url("/page/new-tables");
  // Row n is the nth mail of this list. Jump 2 has empty arguments and jump 3 has none, and both
  // must still open their screens; jump 12 takes its page from `url`, and jump 6 its game from
  // `gameId`, where 14 is GamePoker.
  ServeMail({{{"id", 1}, {"type", 2}, {"jump_id", 2}, {"jump_args", Json::Object()}},
             {{"id", 2}, {"type", 2}, {"jump_id", 13}},
             {{"id", 3}, {"type", 2}, {"jump_id", 12}, {"jump_args", {{"url", page}}}},
             {{"id", 4}, {"type", 2}, {"jump_id", 6}, {"jump_args", {{"gameId", 14}}}},
             {{"id", 5}, {"type", 2}, {"jump_id", 3}}});
  OpenMail();
  // No such row: the button is drawn disabled, and the centre stays.
  EXPECT_FALSE(Widget(Row(2) + "/BtnGo").IsEnabled());
  EXPECT_FALSE(TryTap(Widget(Row(2) + "/BtnGo")));
  EXPECT_TRUE(IsShown("ActivityView"));

  Tap(Row(1) + "/BtnGo");
  Advance(1s);
  EXPECT_TRUE(IsShown("FriendsView"));
  EXPECT_FALSE(IsShown("ActivityView"));
  Back();
  Advance(1s);

  OpenMail();
  Tap(Row(3) + "/BtnGo");
  Advance(1s);
  ASSERT_FALSE(platform().app.openedUrls.empty());
  EXPECT_EQ(platform().app.openedUrls.back(), page);
  EXPECT_FALSE(IsShown("ActivityView"));

  OpenMail();
  Tap(Row(5) + "/BtnGo");
  Advance(1s);
  EXPECT_TRUE(IsShown("RankView"));
  Back();
  Advance(1s);

  OpenMail();
  // This jump comes last because it leads out of the lobby. The test checks only that the login to
  // the game has begun, so 100ms are enough.
  Tap(Row(4) + "/BtnGo");
  Advance(100ms);
  EXPECT_EQ(Where().lastLoginGame, GameType::GamePoker);
}

TEST_F(Mail, EachKindOfMailHasItsLook) {
  // What a mail of a given `type` and `status` should look like. Status 2 changes the back and the
  // text colour. The type decides the button: type 2 has the go button whatever its status, and
  // type 3 offers its reward at status 1 but shows it as received at 2.
  struct Look {
    int type;
    int status;
    const char* back;
    const char* icon;
    bool go, receive, received;
    const char* colour;
  };
  const Look looks[] = {
      {1, 0, "item_back", "message_icon", false, false, true, "[683212]"},
      {1, 2, "item_back2", "message_open", false, false, true, "[504f4f]"},
      {2, 0, "item_back", "message_icon", true, false, false, "[683212]"},
      {2, 2, "item_back2", "message_open", true, false, false, "[504f4f]"},
      {3, 1, "item_back", "message_gift", false, true, false, "[683212]"},
      {3, 2, "item_back2", "message_gift", false, false, true, "[504f4f]"},
  };
  std::vector<Json> mails;
  for (const Look& look : looks) {
    // Ids start at 1 and follow the rows. Each mail gets the same `jump_id`, so a go button on
    // type 1 or 3 would show that the type was not looked at.
    mails.push_back({{"id", static_cast<int>(mails.size()) + 1},
                     {"type", look.type},
                     {"status", look.status},
                     {"time", "2026-12-29 09:30"},
                     {"content", "Line one\\nLine two"},
                     {"jump_id", 7}});
  }
  ServeMail(std::move(mails));
  OpenMail();
  for (int row = 1; row <= static_cast<int>(std::size(looks)); ++row) {
    const Look& look = looks[row - 1];
    const std::string at = Row(row);
    SCOPED_TRACE(at);
    EXPECT_EQ(Widget(at + "/Back").Sprite(), look.back);
    EXPECT_EQ(Widget(at + "/MessageIcon").Sprite(), look.icon);
    EXPECT_EQ(IsShown(at + "/BtnGo"), look.go);
    EXPECT_EQ(IsShown(at + "/BtnReceive"), look.receive);
    EXPECT_EQ(IsShown(at + "/IconReceived"), look.received);
    EXPECT_EQ(Widget(at + "/Content").Label(), std::string(look.colour) + "Line one\nLine two[-]");
    EXPECT_EQ(Label(at + "/Time"), "2026-12-29 09:30");
  }
}

TEST_F(Mail, ExpandingALongMailMovesTheMailsBelowAndCollapsingBringsThemBack) {
  ServeMail({LongMail(1), LongMail(2), LongMail(3)});
  OpenMail();
  const double second = Top(Row(2));
  const double third = Top(Row(3));
  // Heights on the screen grow upwards, so a lower row has the smaller value, and moving down
  // means subtracting.
  EXPECT_NEAR(Top(Row(1)) - second, kPitch, 1);
  EXPECT_NEAR(Height(Row(1) + "/Content"), 68, 1);
  Tap(Row(1) + "/BtnDropdown");
  Play(1s);
  // A collapsed row is 81 high with 68 of content. What the row gains goes wholly to its content,
  // and the rows below move down by the same amount.
  const double grown = Height(Row(1)) - 81;
  EXPECT_GT(grown, 20);
  EXPECT_NEAR(Height(Row(1) + "/Content"), 68 + grown, 1);
  EXPECT_NEAR(Top(Row(2)), second - grown, 1);
  EXPECT_NEAR(Top(Row(3)), third - grown, 1);
  EXPECT_NEAR(Widget(Row(1) + "/BtnDropdown").Rotation(), 180, 1);
  Shot("Activity-mail-long");

  Tap(Row(1) + "/BtnDropdown");
  Play(1s);
  EXPECT_NEAR(Height(Row(1)), 81, 1);
  EXPECT_NEAR(Top(Row(2)), second, 1);
  EXPECT_NEAR(Top(Row(3)), third, 1);
  EXPECT_NEAR(Widget(Row(1) + "/BtnDropdown").Rotation(), 0, 1);
}

TEST_F(Mail, TheDeleteModeDeletesAMailAndTheMailsBelowSlideUpByItsWholeHeight) {
  OpenMail();
  EXPECT_FALSE(IsShown(Row(3) + "/BtnDelete"));
  EXPECT_FALSE(IsShown(Row(8) + "/BtnDropdown"));
  // The third mail is long: expanded, it is taller by what it hid.
  Tap(Row(3) + "/BtnDropdown");
  Play(1s);
  const double grown = Height(Row(3)) - 81;
  const double fourth = Top(Row(4));
  // Kept to show that the go button moves aside in delete mode and returns to the same place when
  // the mode ends.
  const double goneGo = Widget(Row(2) + "/BtnGo").Position().x;

  Tap("ActivityView/BtnDelete");
  Advance(300ms);
  EXPECT_EQ(Widget("ActivityView/BtnDelete").Sprite(), "btn_delete2");
  EXPECT_TRUE(IsShown(Row(3) + "/BtnDelete"));
  // The buttons make room for it.
  EXPECT_LT(Widget(Row(2) + "/BtnGo").Position().x, goneGo - 40);
  Shot("Activity-mail-delete");
  Tap(Row(3) + "/BtnDelete");
  Play(1s);
  // The request carries the mail's id and not its row. In this box row 1 is mail 108, so row 3 is
  // mail 106.
  EXPECT_EQ(server.LastParams("Message.del")["msgids"].Int(), 106);
  EXPECT_EQ(server.LastParams("Message.del")["type"].Text(), "syslog");
  EXPECT_FALSE(IsShown(Row(3)));
  // The fourth mail rises by one pitch plus the extra height of the expanded row; the pitch alone
  // would leave a gap. It is still Row(4), since rows keep their numbers after a deletion.
  EXPECT_NEAR(Top(Row(4)), fourth + kPitch + grown, 1);
  EXPECT_EQ(letters().size(), 7u);

  // A refused delete leaves the mail where it is.
  server.Refuse("Message.del", 1, "This mail is no longer there.");
  Advance(300ms);
  Tap(Row(4) + "/BtnDelete");
  Advance(500ms);
  Tap("ConfirmBox/BtnSubmit");  // Its reward was not claimed.
  Advance(1s);
  DismissAlert();
  EXPECT_TRUE(IsShown(Row(4)));
  server.Restore("Message.del");

  Tap("ActivityView/BtnDelete");
  Advance(300ms);
  EXPECT_EQ(Widget("ActivityView/BtnDelete").Sprite(), "btn_delete1");
  EXPECT_FALSE(IsShown(Row(4) + "/BtnDelete"));
  EXPECT_NEAR(Widget(Row(2) + "/BtnGo").Position().x, goneGo, 1);
}

TEST_F(Mail, AMailWithAnUnclaimedRewardGoesOnlyOnceThePlayerConfirmsTheLoss) {
  OpenMail();
  Tap("ActivityView/BtnDelete");
  Advance(300ms);
  // The fourth mail holds 100K gold: the question names it, and no answers keeps the mail.
  Tap(Row(4) + "/BtnDelete");
  Advance(500ms);
  EXPECT_EQ(server.Calls("Message.del"), 0);
  // letters() counts from 0, so index 3 is the fourth row. The text is compared as reworded for
  // the account's language, which is how the player sees it.
  EXPECT_TRUE(Sees(standin::Reword(letters()[3].content, server.account().language)));
  Shot("Activity-mail-delete-reward");
  Tap("ConfirmBox/BtnCancel");
  Advance(1s);
  EXPECT_EQ(server.Calls("Message.del"), 0);
  EXPECT_TRUE(IsShown(Row(4)));

  Tap(Row(4) + "/BtnDelete");
  Advance(500ms);
  Tap("ConfirmBox/BtnSubmit");
  Advance(1s);
  EXPECT_EQ(server.LastParams("Message.del")["msgids"].Int(), 105);
  EXPECT_FALSE(IsShown(Row(4)));

  // A claimed reward, like any other mail, goes at once.
  Tap(Row(1) + "/BtnReceive");
  Advance(1s);
  SeeReward();
  Tap(Row(1) + "/BtnDelete");
  Advance(1s);
  EXPECT_EQ(server.LastParams("Message.del")["msgids"].Int(), 108);
  EXPECT_FALSE(Sees(_txt("温馨提示")));
  // Only the first mail's 50K was claimed: deleting the fourth gave up its 100K instead of paying
  // it out.
  EXPECT_EQ(Claimed(), 50'000);
}

TEST_F(Mail, DeletingTheLastMailSaysTheBoxIsEmpty) {
  // The box is cut on the server before the tab opens, leaving the first mail, whose reward still
  // waits.
  letters().resize(1);
  OpenMail();
  Tap("ActivityView/BtnDelete");
  Advance(300ms);
  Tap(Row(1) + "/BtnDelete");
  Advance(500ms);
  Tap("ConfirmBox/BtnSubmit");  // Its reward was not claimed.
  Advance(1s);
  EXPECT_TRUE(IsShown("NoMessage"));
  EXPECT_TRUE(letters().empty());
  Shot("Activity-mail-empty");
}

TEST_F(Mail, WithoutMailTheDeleteModeOnlyTurnsItsButton) {
  ServeMail({});
  // With the notice tip off, msgSystem alone decides the starting tab.
  Config().reddottips.Set("notice", 0);
  Config().reddottips.Set("msgSystem", 1);
  OpenCentre();
  // The tip chose the mail tab, whose key is hidden for want of mail.
  EXPECT_FALSE(IsShown(SystemKey(ActivityCtrl::Message)));
  EXPECT_TRUE(IsShown("NoMessage"));
  Tap("ActivityView/BtnDelete");
  Advance(300ms);
  EXPECT_EQ(Widget("ActivityView/BtnDelete").Sprite(), "btn_delete2");
}

TEST_F(Mail, APlayerReadsClaimsAndFollowsTheirMailFromTheLobby) {
  // The login tells of what waits, as the stand-in does for a person at the window.
  mail().tellsAtLogin = true;
  // The tips are told at login, so a new client has to log in after the setting is made.
  RestartClient();
  EnterLobby();
  Advance(1s);
  EXPECT_TRUE(IsTip("notice") && IsTip("msgSystem") && IsTip("msgMoney"));
  Tap("BtnActivity");
  Advance(1s);
  ASSERT_TRUE(IsShown("ActivityView"));
  // The unread notices come first.
  EXPECT_TRUE(IsShown(Notice(1)));
  Tap(SystemKey(ActivityCtrl::Message));
  Advance(500ms);
  // The text starts at position 8 because a colour tag such as [683212] takes the first 8
  // characters of the label.
  EXPECT_EQ(Widget(Row(1) + "/Content")
                .Label()
                .find(Served("Welcome to Meja! Here is a starter "
                             "gift of 50K gold and 2 horns. Have "
                             "fun at the tables.")),
            8u);
  Tap(Row(1) + "/BtnReceive");
  SeeReward();
  ExpectGoldIsTheLedgers();
  Tap(Row(2) + "/BtnGo");
  Advance(1s);
  EXPECT_TRUE(IsShown("StoreView"));
  EXPECT_FALSE(IsShown("ActivityView"));
}

}  // namespace
}  // namespace meja
