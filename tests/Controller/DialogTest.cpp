/*
 * Checks how dialogs stack, close and share the action queue and the back key, using a small
 * dialog that writes the hooks it receives into a trace string. A close takes time: the dialog
 * counts as fading out until the clock has advanced, while the next step of the queue runs within
 * the close itself. The order of the trace and the state of each dialog show who was reached and
 * when.
 */
#include "Controller/Dialog.h"

#include "Common/ActionQueue.h"
#include "Controller/MessageBox.h"
#include "Controller/TouchDelay.h"
#include "Support/ClientTest.h"

namespace meja {
namespace {

struct NoteView {
  static constexpr auto kPrefab = "AlertBox";
  Node root;
  // Initialised from root, so root has to stay declared above it: members are initialised in the
  // order of their declaration.
  Node message = root.Child("LbMessage");
};

class NoteCtrl : public Dialog<NoteView, std::string> {
 public:
  explicit NoteCtrl(DialogStyle style = {}) : Dialog(style) {}

  Callback<> answer;
  bool passesBackKey = false;
  std::function<void()> onClose;
  std::string trace;

 private:
  void OnCreate() override {
    view_.message.SetLabel(request_);
    view_.root.Child("BtnClose").SetActive(true);
    answer = {opening(), [this] { trace += "answer "; }};
  }
  void OnClose() override {
    trace += "closed:" + view_.message.Label() + " ";
    if (onClose) onClose();
  }
  // True hands the key on to the dialog beneath. With passesBackKey set, Dialog::OnEscape is not
  // called at all, so this dialog also stays open.
  bool OnEscape() override { return passesBackKey || Dialog::OnEscape(); }
  void OnPause(bool) override { trace += "paused "; }
};

using DialogTest = ClientTest;

TEST_F(DialogTest, AnAnswerForAnEarlierOpeningNeverReachesALaterOne) {
  NoteCtrl note({.keepView = true});
  EXPECT_TRUE(note.New("first"));
  EXPECT_FALSE(note.New("again"));
  const Node view = Widget("AlertBox");
  const Callback<> late = note.answer;
  Advance(400ms);
  Tap("BtnClose");
  Advance(400ms);
  EXPECT_FALSE(IsShown("AlertBox"));

  note.New("second");
  late();
  EXPECT_EQ(note.trace, "closed:first ");
  EXPECT_EQ(Widget("AlertBox"), view);
}

TEST_F(DialogTest, ReopenedByItsOwnQueueStepItKeepsTheNewView) {
  NoteCtrl note;
  note.New("first");
  // This step runs inside the close of the same dialog, so the second opening begins while the
  // first is still being ended. Finishing the first must not take the new view away.
  AddAction([&] { note.New("second"); });
  note.Close();
  Advance(400ms);
  EXPECT_EQ(note.trace, "closed:first ");
  EXPECT_EQ(Label("LbMessage"), "second");
  Back();
  Advance(400ms);
  EXPECT_FALSE(note.IsOpen());
}

TEST_F(DialogTest, AClosePassesTheQueueOnBeforeItTidiesUp) {
  NoteCtrl bottom, middle, top, next;
  int steps = 0;
  AddAction([&] { ++steps; });
  middle.Close();  // Not open: its own steps, and no step of the queue.
  EXPECT_EQ(middle.trace, "closed: ");
  EXPECT_EQ(steps, 0);

  ClearAction();
  for (NoteCtrl* note : {&bottom, &middle, &top}) note->New("note");
  AddAction([&] { next.New("next"); });
  // Notes whether the queue's step has already opened the next dialog when OnClose runs; "after"
  // means that the queue went first.
  middle.onClose = [&] { middle.trace += next.IsActive() ? "after" : "before"; };
  middle.Close();
  EXPECT_EQ(middle.trace, "closed: closed:note after");

  // The stack is now next, top, bottom.
  next.passesBackKey = true;
  Back();
  EXPECT_TRUE(next.IsActive() && top.IsFadeOut() && bottom.IsActive());
  EXPECT_FALSE(middle.IsOpen());
}

TEST_F(DialogTest, TouchesTooSoonAfterTheLastAcceptedOneAreIgnored) {
  TouchDelay buttons;
  // The first touch of the run counts, however early it comes.
  EXPECT_FALSE(buttons.IsTouchDelay(30));
  Advance(500ms);
  EXPECT_TRUE(buttons.IsTouchDelay(1));
  // By now 1100 ms have passed since the accepted touch, so one more is accepted, and it starts a
  // new wait that refuses the call right after it.
  Advance(600ms);
  EXPECT_FALSE(buttons.IsTouchDelay(1));
  EXPECT_TRUE(buttons.IsTouchDelay(1));
}

TEST_F(DialogTest, TheBackKeyAndThePauseWalkDownTheStack) {
  NoteCtrl bottom, middle, top;
  for (NoteCtrl* note : {&bottom, &middle, &top}) note->New();
  top.passesBackKey = true;
  Back();
  Back();  // The fading one swallows it.
  BaseCtrl::DoPause(true);
  EXPECT_TRUE(top.IsActive() && middle.IsFadeOut() && bottom.IsActive());
  // Two pauses for three dialogs: the top and the bottom one get theirs, the fading middle one
  // does not.
  EXPECT_EQ(top.trace + middle.trace + bottom.trace, "paused paused ");
}

TEST_F(DialogTest, TheBackKeyReachesABoxBeforeADialogThatOpenedBeneathIt) {
  NoteCtrl note;
  Boxes().CreateNotice("In front");
  note.New();
  Back();
  EXPECT_TRUE(Boxes().IsFadeOut() && note.IsActive());
}

TEST_F(DialogTest, OneThatIsDestroyedWhileOpenLeavesTheStack) {
  NoteCtrl bottom;
  bottom.New();
  // The temporary owner dies at the end of this statement, with its dialog still open. The key
  // must then reach the bottom dialog, not the destroyed one.
  std::make_unique<NoteCtrl>()->New();
  Back();
  EXPECT_TRUE(bottom.IsFadeOut());
}

}  // namespace
}  // namespace meja
