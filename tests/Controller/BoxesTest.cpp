/*
 * Checks how message boxes, notices, toasts and the busy overlay take turns on the screen.
 * Callbacks append words to one shared string, so a single comparison proves which of them ran,
 * how often and in what order. Time is advanced by hand past the opening and closing of the boxes
 * and past their timers.
 */
#include "Common/ActionQueue.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/PromptBox.h"
#include "Support/ClientTest.h"

namespace meja {
namespace {

class BoxesTest : public ClientTest {
 protected:
  Callback<> Note(std::string word) {
    return {scope, [this, word] { trace += word; }};
  }
  // Waits on both sides of the tap, first for the box to open and then for it to close and the
  // next to come up.
  void Answer(std::string_view button) {
    Advance(400ms);
    Tap(button);
    Advance(400ms);
  }

  Scope scope;
  std::string trace;
};

TEST_F(BoxesTest, ShowOneAtATimeAndDropOnlyTheTextOnScreen) {
  // The second A arrives while A is on screen and is dropped. The second B matches a box that is
  // merely waiting, so it stays: three answers, ABB.
  for (const char* text : {"A", "B", "A", "B"}) Boxes().CreateMessage(text, Note(text));
  for (int i = 0; i < 3; ++i) Answer("AlertBox/BtnSubmit");
  EXPECT_EQ(trace, "ABB");
  EXPECT_FALSE(IsShown("AlertBox"));
}

TEST_F(BoxesTest, AHandlersBoxComesFirstAndClearingKeepsOnlyTheBoxOnScreen) {
  Boxes().CreateMessage("First", {scope, [] { Boxes().CreateConfirm("", "From the handler"); }});
  Boxes().CreateMessage("Waiting", Note("waited "));
  Answer("AlertBox/BtnSubmit");
  EXPECT_EQ(Label("ConfirmBox/LbMessage"), "From the handler");
  Answer("ConfirmBox/BtnSubmit");
  EXPECT_EQ(Label("AlertBox/LbMessage"), "Waiting");

  Boxes().CreateMessage("Dropped");
  Boxes().ClearBoxes();
  EXPECT_TRUE(IsShown("AlertBox"));
  Answer("AlertBox/BtnSubmit");
  EXPECT_EQ(trace, "waited ");
  EXPECT_FALSE(IsShown("AlertBox"));
  EXPECT_TRUE(Boxes().IsIdle());
}

TEST_F(BoxesTest, TheBackKeyIsTheRightButtonAndCountsOnce) {
  Boxes().CreateCustomConfirm({.message = _txt("你确定要离开游戏吗？")}, Note("left"),
                              Note("right"));
  Advance(400ms);
  Shot("box-confirm");
  Back();
  // The first press already closes the box, so this one and the tap after it must add nothing to
  // the trace.
  Back();
  TryTap(Widget("BtnSubmit"));
  Advance(400ms);
  EXPECT_EQ(trace, "right");

  const std::string rules =
      _txt("1.vip4用户开启[ff0000]汇款[-]功能\n") + _txt("2.汇款只能从现金转出\n");
  Boxes().CreateCustomMessage({.message = rules, .alignLeft = true}, {}, Note("!"));
  Advance(400ms);
  Shot("box-alert");
  EXPECT_FALSE(IsShown("BtnClose"));
  Back();
  Advance(400ms);
  EXPECT_EQ(trace, "right!");
}

TEST_F(BoxesTest, ATappedNoticeLeavesNoTimerForTheNextBox) {
  Boxes().CreateNotice(_txt("设置密码成功"), 2, Note("notice"));
  AddAction([] { Boxes().CreateMessage("Queued step"); });
  Advance(1s);
  Shot("box-notice");
  Tap("NoticeBox");
  // Longer than the notice's 2 s, so a timer left over from it would have closed the next box.
  Advance(5s);
  EXPECT_EQ(trace, "notice");
  EXPECT_EQ(Label("AlertBox/LbMessage"), "Queued step");
}

TEST_F(BoxesTest, ToastsFollowEachOtherAndClearingLeavesNoTimer) {
  Toasts().CreateDropDown("One", 2, Note("1"));
  Toasts().CreateDropDown(_txt("房间人数已满,请稍候重试"), 2, Note("2"));
  Advance(3500ms);
  EXPECT_EQ(trace, "1");
  Shot("toast");
  Toasts().ClearBoxes();
  Toasts().CreateDropDown("Three", 3, Note("3"));
  Advance(3s);
  EXPECT_EQ(Label("DropDownBox/LbMessage"), "Three");
  Advance(1s);
  EXPECT_EQ(trace, "13");
}

TEST_F(BoxesTest, TheBusyOverlayShowsLateTimesOutAndLeavesTheQueueAlone) {
  // The step stays out of the final trace: neither stopping the overlay nor its timeout runs the
  // queue.
  AddAction([this] { trace += "step"; });
  Loading().DoCall([this] { trace += "sent "; }, 5, Note("never"));
  Advance(400ms);
  EXPECT_FALSE(IsShown("LoadingView"));
  Loading().DoStop();

  Loading().DoCall({}, 5, Note("replaced "));
  Loading().DoCall({}, 5, Note("timed out"));
  // Although the limit is 5 s, the overlay still shows at 5.4 s and is gone at 5.6 s.
  Advance(5400ms);
  Back();
  Shot("busy");
  EXPECT_TRUE(IsShown("LoadingView/Mask"));
  Advance(200ms);
  EXPECT_FALSE(IsShown("LoadingView"));
  EXPECT_EQ(trace, "sent replaced timed out");
}

}  // namespace
}  // namespace meja
