/*
 * Plays the feedback dialog: the lists of common questions, and the page where a player writes a
 * question, adds a screenshot and reads the replies. The fixture opens the dialog, lets its
 * animations run and stands in for the photo picker, whose answer the test has to give. Most
 * checks compare what the form and the history show with the requests that the server received.
 * Several tests close and reopen the dialog within one session to see which state outlives it.
 */
#include "Common/Destinations/Social.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Feedback/FeedbackCtrl.h"
#include "Host/Io/Files.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"
#include "Support/Window.h"

namespace meja {
namespace {

using Topic = FeedbackScreen::Topic;
using Page = FeedbackScreen::Page;

class Feedback : public OnlineTest {
 protected:
  // An empty request means the hot topic on the page of common questions.
  void Open(FeedbackScreen request = {}) {
    Navigate().Open(request);
    Advance(400ms);
  }
  void Ask() { Open({.tabRootId = Page::QuestionRoot}); }
  void Close() { TapAndWait("FeedbackView/BtnClose"); }
  void TapAndWait(std::string_view path, Duration time = 400ms) {
    Tap(path);
    Advance(time);
  }
  // Goes through the whole path of a picked photo. A failed ASSERT in here leaves this helper
  // alone, not the test that called it, so the caller goes on without a picture.
  void PickScreenshot(const std::string& name) {
    const std::string picture = server.Get(server.Url("/event/" + name))->body;
    // The picker hands over just a name, so the file has to be in the cache before the answer is
    // given.
    ASSERT_TRUE(SaveFile(DataPath() + "cache/" + name, picture));
    TapAndWait("BtnShot");
    ASSERT_TRUE(platform().photoPicker.answer);
    // The callback is taken out before it is called, so the ASSERT above would notice if a later
    // tap failed to ask the picker again.
    std::exchange(platform().photoPicker.answer, {})({true, name});
    Advance(400ms);
  }
  bool IsFeedbackOpen() { return Module<FeedbackCtrl>().IsOpen(); }
};

TEST_F(Feedback, OpensOnTheTopicAndPageThatTheCallerNames) {
  EnterLobby();
  struct Case {
    FeedbackScreen request;
    const char* shown;
  };
  const Case cases[] = {{{}, "HotList"},
                        {{.tabId = Topic::PayRoot}, "PayList"},
                        {{.tabId = Topic::ElseRoot}, "ElseList"},
                        {{.tabRootId = Page::QuestionRoot}, "InputQuestion"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.shown);
    Open(test.request);
    EXPECT_TRUE(IsShown(test.shown));
    for (const char* list : {"HotList", "PayList", "FriendList", "ElseList"}) {
      // The expected list is skipped. For the question page nothing is skipped, so all four lists
      // must be hidden.
      if (std::string_view(list) == test.shown) continue;
      EXPECT_FALSE(IsShown(list)) << list;
    }
    if (test.request.tabId == Topic::HotRoot && test.request.tabRootId == Page::FAQRoot) {
      Shot("feedback-faq");
    }
    Close();
  }
}

TEST_F(Feedback, AQuestionOpensItsAnswerAndPushesTheNextOnesDown) {
  EnterLobby();
  Open();
  const Node second = Widget("HotList/Entry_2");
  const double top = second.Position().y;
  TapAndWait("HotList/Entry_1/Title");
  // The y axis points up, so an entry that is pushed down has a smaller y and the difference is
  // positive.
  const double opened = top - second.Position().y;
  EXPECT_GT(opened, 40);
  Shot("feedback-faq-open");

  // A second tap within the guard does nothing; later it closes the answer again.
  Tap("HotList/Entry_1/Title");
  Advance(50ms);
  Tap("HotList/Entry_1/Title");
  Advance(400ms);
  // The first of the two taps closed the answer. Had the one 50 ms later counted too, it would be
  // open again and this entry would sit lower.
  EXPECT_DOUBLE_EQ(second.Position().y, top);

  // An answer left open closes with the dialog.
  TapAndWait("HotList/Entry_1/Title");
  Close();
  Open();
  EXPECT_DOUBLE_EQ(Widget("HotList/Entry_2").Position().y, top);
}

TEST_F(Feedback, AsksWithAScreenshotAndShowsTheQuestionUnderTheEarlierOnes) {
  EnterLobby();
  // Raises the red dot, which the visit to the question page must clear both on the tab and in the
  // configuration.
  Config().reddottips.Set("feedback", 1);
  Open();
  EXPECT_TRUE(IsShown("RootTab_2/RedDot"));
  TapAndWait("RootTab_2");
  EXPECT_FALSE(Config().reddottips.IsOn("feedback"));
  EXPECT_FALSE(IsShown("RootTab_2/RedDot"));
  EXPECT_EQ(server.Calls("Feedback.get"), 1);
  EXPECT_EQ(Label("Record_1/AName"), _txt("客服"));
  TapAndWait("RootTab_1");
  TapAndWait("RootTab_2");
  // The history already loaded is kept while the player looks at the other page.
  EXPECT_EQ(server.Calls("Feedback.get"), 1);

  TapAndWait("Kind_3");
  Type("InputQuestion", "ฉันจ่ายเงินแล้วแต่ทองยังไม่เข้า");
  PickScreenshot("receipt.jpg");
  EXPECT_TRUE(IsShown("Thumbnail"));
  Shot("feedback-ask");
  TapAndWait("BtnSubmit", 1s);
  const Json sent = server.LastParams("Feedback.add");
  // The Thai text has to arrive unchanged, byte for byte.
  EXPECT_EQ(sent["content"].Text(), "ฉันจ่ายเงินแล้วแต่ทองยังไม่เข้า");
  EXPECT_EQ(sent["type"].Int(), 3);
  // The upload is named after the player's id, not after the picked file.
  EXPECT_EQ(server.LastFile("Feedback.add")->fileName,
            Format("%s_Feedback.jpg", Player().playerId));
  EXPECT_EQ(Widget("InputQuestion").Input(), "");
  EXPECT_FALSE(IsShown("Thumbnail"));
  // Record_1 was there before; the new question goes below it, with a reply from the system
  // instead of customer service.
  EXPECT_EQ(Label("Record_2/AName"), _txt("系统"));
  EXPECT_EQ(Label("Record_2/QName"), Player().name);
  EXPECT_TRUE(IsShown("Record_2/QImage"));
  Shot("feedback-history");

  // The picture of a question opens large, and the back key closes only the picture.
  TapAndWait("Record_2/QImage", 1s);
  EXPECT_TRUE(IsShown("BigImage"));
  Back();
  Advance(400ms);
  EXPECT_FALSE(IsShown("BigImage"));
  EXPECT_TRUE(IsFeedbackOpen());
}

TEST_F(Feedback, TheBoxFollowsTheCaretAndTheListShowsTheNewestReplyWhole) {
  EnterLobby();
  Ask();
  const Node list = Widget("HistoryList");
  // A widget's position is its centre, so half the height leads down to its lower edge.
  const auto bottom = [](const Node& widget) { return widget.Position().y - widget.Size().y / 2; };
  for (int question = 1; question <= 3; ++question) {
    SCOPED_TRACE(question);
    std::string text;
    for (int line = 1; line <= 8; ++line)
      text += Format("Line %d of my question %d\n", line, question);
    Type("InputQuestion", text);
    window::Settle();
    // The line being typed shows, past the box's own few lines.
    EXPECT_GT(Widget("InputQuestion/TextScroll").ScrollOffset().y, 0);
    EXPECT_TRUE(Widget("InputQuestion/TextScroll").IsScrollViewBottomBound());
    if (question == 1) Shot("feedback-typing");
    // Frames are drawn as in a real run, so that the list lays out the new record.
    Tap("BtnSubmit");
    // 125 frames of 20 ms make 2.5 seconds, enough for the answer to come and the list to scroll.
    for (int frame = 0; frame < 125; ++frame) {
      Advance(20ms);
      window::Settle();
    }
    // The number of records is not assumed: the loop steps on while a record with the next number
    // is shown.
    int last = 1;
    while (IsShown(Format("Record_%d", last + 1))) ++last;
    const std::string newest = Format("Record_%d", last);
    EXPECT_EQ(Label(newest + "/AName"), _txt("系统"));
    // The end of the newest reply may not lie below the list's lower edge; one unit is allowed for
    // rounding.
    EXPECT_GE(bottom(Widget(newest + "/AText")), bottom(list) - 1);
    EXPECT_EQ(Widget(newest + "/AText").Get("color").Text(),
              Widget(newest + "/QText").Get("color").Text());
  }
  Shot("feedback-sent");
}

TEST_F(Feedback, ATooShortQuestionIsRefusedAndADoubleTapSendsOnce) {
  EnterLobby();
  Ask();
  Type("InputQuestion", "hello");  // Five bytes.
  TapAndWait("BtnSubmit");
  EXPECT_TRUE(Sees(_txt("请详细描述问题")));
  EXPECT_EQ(server.Calls("Feedback.add"), 0);
  Advance(2500ms);

  // Length is counted in bytes: this passes with six, although it has fewer characters than the
  // five-byte word refused above.
  Type("InputQuestion", "ดี");  // Two characters, six bytes.
  Tap("BtnSubmit");
  Advance(1s);
  Tap("BtnSubmit");
  Advance(1s);
  EXPECT_EQ(server.Calls("Feedback.add"), 1);
}

TEST_F(Feedback, AQuestionAnsweredAfterTheCloseIsNoLongerADraft) {
  EnterLobby();
  // Closed without sending, the text and the screenshot wait for the next opening.
  Ask();
  Type("InputQuestion", "My gold is gone after the update");
  PickScreenshot("gone.jpg");
  Close();
  Ask();
  EXPECT_EQ(Widget("InputQuestion").Input(), "My gold is gone after the update");
  EXPECT_TRUE(IsShown("Thumbnail"));

  server.Delay("Feedback.add", 2s);
  // The dialog closes about 800 ms after the tap, well before the answer at 2 s. The answer must
  // still clear the saved draft, or the next opening would offer a question that was already sent.
  TapAndWait("BtnSubmit");
  Close();
  Advance(2s);
  Ask();
  EXPECT_EQ(Widget("InputQuestion").Input(), "");
  EXPECT_FALSE(IsShown("Thumbnail"));
}

TEST_F(Feedback, AFailedSendKeepsTheFormAndAFailedHistoryIsAskedForAgain) {
  EnterLobby();
  server.Refuse("Feedback.get", 1);
  Ask();
  Advance(1s);
  // A refused history leaves the loading sign up, and unlike a loaded one it is fetched again on
  // the next visit to the page.
  EXPECT_TRUE(IsShown("HistoryLoading"));
  server.Restore("Feedback.get");
  TapAndWait("RootTab_1");
  TapAndWait("RootTab_2", 1s);
  EXPECT_EQ(server.Calls("Feedback.get"), 2);
  EXPECT_TRUE(IsShown("Record_1"));

  server.Refuse("Feedback.add", 1);
  Type("InputQuestion", "The table froze twice today");
  TapAndWait("BtnSubmit", 1s);
  // The text stays so that the player can send it again, and no record appears for a question the
  // server did not take.
  EXPECT_EQ(Widget("InputQuestion").Input(), "The table froze twice today");
  EXPECT_FALSE(IsShown("Record_2"));
}

TEST_F(Feedback, APlayerWhoHasNotSignedInAsksByTheDevice) {
  // Launch without entering the lobby leaves no player signed in, so the requests for guests are
  // used and the device data identifies the sender.
  Launch();
  TapAndWait("BtnFeedBack", 1s);
  EXPECT_TRUE(IsShown("InputQuestion"));
  EXPECT_EQ(server.Calls("Feedback.get"), 0);
  const Json asked = server.LastParams("Feedback.getFeedbackNologin");
  EXPECT_FALSE(asked["device_main"].Text().empty());
  Type("InputQuestion", "I cannot sign in with my account");
  TapAndWait("BtnSubmit", 1s);
  EXPECT_EQ(server.Calls("Feedback.addFeedbackNologin"), 1);
  // No player name is known here, so a general word for a player stands in its place.
  EXPECT_EQ(Label("Record_1/QName"), _txt("玩家"));
  Shot("feedback-before-sign-in");
  Close();
  Ask();
  EXPECT_EQ(Label("Record_1/QName"), _txt("玩家"));
}

}  // namespace
}  // namespace meja
