/*
 * Builds small scenes from inline markup and drives them through Node handles, as game code would.
 * Advance and Frame move the game's time, while Tap, Press, SlideTo and Release play the finger.
 * Handlers write to one trace, so a test can tell what was heard, in which order, and that nothing
 * else was. Handlers are bound to the fixture's scope.
 */
#include "Host/Scene/GameManager.h"
#include "Host/Scene/ViewManager.h"
#include "Support/ClientTest.h"
#include "Support/Inline.h"

namespace meja {
namespace {

class NodeTest : public ClientTest {
 protected:
  // The word is copied into the handler, but the trace is reached through the fixture, so the
  // handler must not outlive the test.
  std::function<void()> Note(std::string word) {
    return [this, word] { trace += word; };
  }

  Scope scope;
  std::string trace;
};

TEST_F(NodeTest, PositionsCountFromCentresAndSurviveReparentingAndResizing) {
  const Node root = ShowInline(R"(
    Item { objectName: "Left"; x: 100; y: 100; width: 200; height: 100; scale: 2
      Label { objectName: "Text"; anchors.right: parent.right; visible: false } }
    Item { objectName: "Right"; x: 940; y: 460; width: 200; height: 200 })");
  const Node text = root.Child("Left/Text");
  // The widget's centre is at (200, 150) from the top left. Counted from the centre of a 1280 by
  // 720 screen, with y upwards, that is (200 - 640, 360 - 150).
  EXPECT_EQ(root.Child("Left").LocalPosition(), (Vec2{-440, 210}));

  // Placing the label frees it from its anchor, so the wider text set next leaves its centre where
  // it is.
  text.SetLocalPosition({10, 20});
  text.SetLabel("now much wider");
  EXPECT_TRUE(text.IsShown());
  // The parent's scale of 2 doubles the offset: -440 + 2 * 10 and 210 + 2 * 20.
  EXPECT_EQ(text.Position(), (Vec2{-420, 250}));
  EXPECT_EQ(text.ToWorld({}), text.Position());

  text.SetParent(root.Child("Right"));
  // The label stays in place on the screen. Its new parent has its centre at (400, -200) and scale
  // 1, so the offset is -420 - 400 and 250 + 200.
  EXPECT_EQ(text.LocalPosition(), (Vec2{-820, 450}));
  root.Destroy();
  EXPECT_FALSE(text);
  // A handle to a destroyed widget turns false, and calls through it do nothing.
  text.SetLabel("harmless");
  Frame();
}

TEST_F(NodeTest, TweensCompleteOnHiddenWidgetsButNotOnceKilledOrDestroyed) {
  const Node root = ShowInline(R"(
    visible: false
    Item { objectName: "A" } Item { objectName: "B" } Item { objectName: "C" })");
  const Node a = root.Child("A");
  a.SetLocalPosition({});
  // The path is 100 + 300 long and is walked at an even pace. One second in, after the delay of
  // 0.5, half of the 400 is done: the first leg and 100 of the second.
  a.MovePath(1, {{100, 0}, {100, 300}}).Delay(0.5).Then(scope, Note("a"));
  root.Child("B").Alpha(1, 0).Then(scope, Note("b"));
  root.Child("C").Scale(1, 0).Then(scope, Note("c"));
  Advance(500ms);
  // Both tweens are halfway here, so neither may report its end afterwards.
  root.Child("B").KillTweens();
  root.Child("C").Destroy();
  Advance(500ms);
  EXPECT_NEAR(a.LocalPosition().y, 100, 0.01);
  Advance(500ms);
  EXPECT_EQ(a.LocalPosition(), (Vec2{100, 300}));
  EXPECT_EQ(trace, "a");
}

TEST_F(NodeTest, AWidgetHiddenOnItsWayArrivesUnseen) {
  const Node chip = ShowInline(R"(Chip { objectName: "Chip"; visible: false })").Child("Chip");
  chip.Move(1, {100, 0});
  Advance(500ms);
  // Starting a move shows a hidden widget. Hiding it again on the way does not stop the move, and
  // the move does not show it a second time.
  EXPECT_TRUE(chip.IsShown());
  chip.SetActive(false);
  Advance(500ms);
  EXPECT_FALSE(chip.IsShown());
  EXPECT_EQ(chip.LocalPosition(), (Vec2{100, 0}));
}

TEST_F(NodeTest, ACopyIsAFreshSiblingAndALabelMeasuresWhatItDraws) {
  const Node label = viewMgr().CreatePrefab("Label", ShowInline(""));
  label.SetLocalPosition({40, 30});
  label.SetLabel("gold");
  const Node copy = label.Copy();
  EXPECT_EQ(copy.Label(), "");
  copy.SetLabel("[ffd966]gold[-]");
  EXPECT_EQ(copy.Position(), label.Position());
  EXPECT_GT(label.LabelSize().x, 0);
  // Colour tags are not drawn, so they must not count towards the size.
  EXPECT_EQ(copy.LabelSize(), label.LabelSize());
}

TEST_F(NodeTest, AuthoredAnimationsAndTimersFollowTheGameClock) {
  const Node root = ShowInline(R"(
    Item { id: star; objectName: "Star"; property real value
      SequentialAnimation { objectName: "tween"
        PauseAnimation { duration: 30000 }
        NumberAnimation { target: star; property: "scale"; to: 3; duration: 1000 } } })");
  const Node star = root.Child("Star");
  star.PlayTween().Then(scope, Note("tween"));
  // The star has no particles, so this must finish at once; otherwise whoever waits for it would
  // hang.
  star.PlayParticle().Then(scope, Note("none "));
  star.PlayFillProgress(10, scope, [&](auto stage) { trace += std::to_string(int(stage)); });
  Advance(30s);
  EXPECT_EQ(trace, "none 234");
  // The authored animation takes 30 s of pause and 1 s of scaling, so it ends between 30 s and
  // 31.2 s.
  Advance(1200ms);
  EXPECT_EQ(trace, "none 234tween");
  EXPECT_EQ(star.Scale(), 3);
}

TEST_F(NodeTest, OnlyWhatAPlayerCouldHitTakesATap) {
  const Node root = ShowInline(R"(
    Button { objectName: "Corner" }
    Label { objectName: "Word"; x: 300; caption: "word" }
    Blocker { objectName: "Cover"; visible: false })");
  const Node button = root.Child("Corner");
  button.AddClick(scope, Note("old"));
  // A second click handler replaces the first, so "old" is never heard.
  button.AddClick(scope, Note("b"));
  root.Child("Word").AddClick(scope, Note("w"));
  Tap("Corner");
  Tap("Word");
  EXPECT_EQ(trace, "bw");

  // Turned by 90 degrees, the button stands edge on and shows nothing to hit.
  button.SetFlip({90, 0});
  EXPECT_FALSE(TryTap(button));
  button.SetFlip({});
  viewMgr().SetViewEvent(false);
  EXPECT_FALSE(TryTap(button));
  viewMgr().SetViewEvent(true);
  // The blocker was declared last, so it lies over the button once it is shown.
  root.Child("Cover").SetActive(true);
  EXPECT_FALSE(TryTap(button));
  EXPECT_EQ(trace, "bw");
}

TEST_F(NodeTest, ASlidingFingerReachesEachWidgetOnce) {
  const Node root = ShowInline(R"(Row { Button { objectName: "A" } Button { objectName: "B" } })");
  const Node a = root.Child("A"), b = root.Child("B");
  a.AddPress(scope, [&](bool isDown) { trace += isDown ? "down " : "up"; });
  b.AddDragOver(scope, Note("over "));
  Press(a.Position());
  SlideTo(b.Position());
  // Moving on within the same widget must not report it again. The release goes to A, where the
  // press began.
  SlideTo(b.Position() + Vec2{5, 0});
  Release();
  EXPECT_EQ(trace, "down over up");
}

TEST_F(NodeTest, AFingerThatMovesFarEnoughDragsAndDoesNotTap) {
  const Node root =
      ShowInline(R"(Item { objectName: "Tile"; x: 600; y: 300; width: 60; height: 120 })");
  const Node tile = root.Child("Tile");
  // Code has placed it, as a table places its tiles.
  tile.SetLocalPosition(tile.LocalPosition() + Vec2{10, 0});
  tile.AddClick(scope, Note("tap "));
  tile.AddDragEvent(scope, [&](bool isStarting) { trace += isStarting ? "lift " : "drop "; });
  const Vec2 start = tile.Position();

  // A shaky tap is still a tap, and leaves the tile where it was.
  Press(start);
  // About 8.5 units of movement, still too little to start a drag.
  SlideTo(start + Vec2{6, -6});
  Release();
  EXPECT_EQ(tile.Position(), start);

  Press(start);
  // 40 units is far enough: the tile is lifted, and from then on it follows the finger's whole
  // way, including the part before the lift.
  SlideTo(start + Vec2{40, 0});
  SlideTo(start + Vec2{100, 150});
  EXPECT_EQ(tile.Position(), (start + Vec2{100, 150}));
  Release();
  EXPECT_EQ(trace, "tap lift drop ");

  tile.RemoveDragEvent();
  Press(tile.Position());
  SlideTo(tile.Position() + Vec2{0, -80});
  Release();
  // Without its drag handler the tile stays put, and a slide of 80 units is not a tap either.
  EXPECT_EQ(tile.Position(), (start + Vec2{100, 150}));
  EXPECT_EQ(trace, "tap lift drop ");
}

TEST_F(NodeTest, AWidgetSwitchedOffUnderTheFingerHearsTheNextPress) {
  const Node root = ShowInline(R"(Button { objectName: "Lever" })");
  const Node lever = root.Child("Lever");
  lever.AddPress(scope, [&](bool isDown) {
    trace += isDown ? "down " : "up ";
    // Switching the button off inside its own press swallows the "up", but must not leave it
    // believing that it is still pressed.
    if (isDown) lever.SetButton(false);
  });
  Press(lever.Position());
  Release();
  lever.SetButton(true);
  Press(lever.Position());
  Release();
  EXPECT_EQ(trace, "down down ");
}

// A table switches a tile off when the turn ends, also while the finger carries it.
TEST_F(NodeTest, AWidgetSwitchedOffInTheMiddleOfADragDropsItAndThenTapsAgain) {
  const Node root =
      ShowInline(R"(Item { objectName: "Tile"; x: 600; y: 300; width: 60; height: 120 })");
  const Node tile = root.Child("Tile");
  tile.AddClick(scope, Note("tap "));
  tile.AddDragEvent(scope, [&](bool isStarting) { trace += isStarting ? "lift " : "drop "; });
  const Vec2 start = tile.Position();
  Press(start);
  SlideTo(start + Vec2{40, 0});
  // The drop is reported during this call, not at the release, and the slide that follows no
  // longer moves the tile.
  tile.SetButton(false);
  EXPECT_EQ(trace, "lift drop ");
  SlideTo(start + Vec2{80, 0});
  Release();
  // Takes back the 40 units it was carried, so the tile is at the start again for the tap.
  tile.SetLocalPosition(tile.LocalPosition() - Vec2{40, 0});
  tile.SetButton(true);
  // A shaky tap neither moves it nor drops it again.
  Press(start);
  SlideTo(start + Vec2{6, 0});
  EXPECT_EQ(tile.Position(), start);
  Release();
  EXPECT_EQ(trace, "lift drop tap ");
}

// The sanitizer's leak check at exit is what fails here: the field, or the box of several lines,
// held a copy of the press.
TEST_F(NodeTest, AFieldDestroyedUnderTheFingerLetsGoOfThePress) {
  for (const char* prefab : {R"(Input { objectName: "Name" })",
                             R"(TextBox { objectName: "Name"; width: 300; height: 120 })"}) {
    SCOPED_TRACE(prefab);
    const Node root = ShowInline(prefab);
    Press(root.Child("Name").Position());
    // The widget goes while it is still pressed, so the release below finds nothing under the
    // finger.
    root.Destroy();
    Advance(100ms);
    Release();
  }
}

TEST_F(NodeTest, ALongListRecyclesItsRowsAndKeepsItsPlaceWhenItGrows) {
  const Node list = ShowInline(R"(
    RecycledList { objectName: "List"; width: 400; height: 700
      row: Button { height: 90 } })")
                        .Child("List");
  const auto fill = [&](Node row, int index) {
    // Rows are reused for other indexes, so everything that depends on the index is set again
    // here; the new click handler replaces the old one.
    row.SetLabel(std::to_string(index));
    row.AddClick(scope, Note(std::to_string(index)));
  };
  list.SetRows(scope, 10, fill);
  list.AddStoppedMovingEvent(scope, [&] {
    if (list.IsScrollViewBottomBound()) list.SetRows(scope, 1000, fill);
  });
  Drag("List", {0, 345});
  EXPECT_EQ(trace, "") << "a drag is no tap";
  // Ten rows of 90 with gaps of 10 are 990 high, which leaves 290 to scroll in a height of 700.
  // Reaching the bottom grew the list, and the offset stayed.
  EXPECT_NEAR(list.ScrollOffset().y, 290, 1);
  list.SetScrollOffset({0, 50'000});
  // Rows are 100 apart and named from 1, so Row_503 has index 502 and starts at 50,200, inside the
  // visible part.
  Tap("Row_503");
  EXPECT_EQ(trace, "502");
  EXPECT_LT(list.Children().size(), 20u);

  // The list shrinks far below the current offset and has to scroll back to show what is left.
  list.SetRows(scope, 2, [](Node row, int) { row.SetLabel("new"); });
  Advance(1s);
  EXPECT_EQ(Label("Row_1"), "new");
  EXPECT_FALSE(IsShown("Row_3"));
}

TEST_F(NodeTest, APooledObjectComesBackAsItsPrefabMadeIt) {
  const Node root = ShowInline("");
  gameMgr().CreatePool("Buttons", 1, 1, "Button");
  const Node used = gameMgr().GetPool("Buttons", root);
  const Vec2 labelPlace = used.Child("Label").LocalPosition();
  used.Child("Label").SetLabel("used");
  used.Child("Label").SetLocalPosition({50, 50});
  used.SetAlpha(0.5);
  used.AddClick(scope, Note("stale"));
  used.Move(1, {300, 0}).Then(scope, Note("moved"));
  EXPECT_EQ(gameMgr().TakenCount(), 1u);
  gameMgr().ReleasePool("Buttons", used);
  // A second release of the same object must do nothing. If it were pooled twice, two later takers
  // would share it.
  gameMgr().ReleasePool("Buttons", used);

  const Node again = gameMgr().GetPool("Buttons", root);
  // Longer than the move begun before the release, so a tween that survived would show up in the
  // position and the trace.
  Advance(2s);
  Tap(again);
  EXPECT_EQ(again, used);
  EXPECT_NE(gameMgr().GetPool("Buttons", root), again);
  EXPECT_EQ(again.Label() + trace, "");
  EXPECT_EQ(again.Alpha(), 1);
  EXPECT_EQ(again.Child("Label").LocalPosition(), labelPlace);
  EXPECT_EQ(again.Position(), Vec2{});
}

TEST_F(NodeTest, TheKitsControlsTakeInput) {
  const Node root = ShowInline(R"(
    DialogFrame { title: "Kit"
      Column { spacing: 10
        Tab { caption: _txt("Gold"); selected: true } Tab { caption: "Tools" }
        IconButton { icon: "chat"; RedDot { visible: true } } Badge { caption: "+20%" } Spinner {} }
      Column { x: 210; spacing: 14
        Input { objectName: "Name" } Input { objectName: "Pin"; digitsOnly: true; password: true }
        Slider { objectName: "Slider" } ProgressBar { value: 0.4 }
        Toggle { caption: _txt("Top up"); selected: true }
        Button { caption: "Off"; enabled: false } }
      Panel { x: 640; width: 290; height: parent.height; sunken: true
        ScrollArea { anchors.fill: parent; anchors.margins: 12
          Rows { objectName: "Rows"; row: Button { look: "go"; width: 256 } } } } })");
  for (const Node& row : root.Child("Rows").MakeRows(9)) row.SetLabel(row.Name());
  root.Child("Name").On("edited", scope, Note("e"));
  root.Child("Slider").On("moved", scope, Note("m"));
  // Three code points, and so three edits: this is where the "eee" at the start of the trace comes
  // from.
  Type("Name", "น้ำ");
  Type("Pin", "1a2");
  // Further than the slider is long, so the value must stop at 1.
  Drag("Slider", {300, 0});
  EXPECT_EQ(root.Child("Name").Input(), "น้ำ");
  EXPECT_EQ(root.Child("Pin").Input(), "12");
  EXPECT_EQ(root.Child("Slider").Value(), 1);
  EXPECT_TRUE(trace.starts_with("eee") && trace.ends_with("m"));
  EXPECT_FALSE(TryTap(Widget("Row_9"))) << "it is scrolled out of sight";
  Shot("kit");
}

}  // namespace
}  // namespace meja
