/*
 * Spins reel columns, draws a line, shakes a widget and counts up a number, all on the test's
 * clock. The fixture binds two columns of four cells, records where each cell rests, and has a
 * handler that notes every call and labels the cell. Tests then compare cell positions with those
 * resting places and look through the calls, often from a mark taken at some moment. Columns and
 * mask rows count from 1, cells from 0.
 */
#include <cmath>
#include <map>

#include "GameBase/NumberAnim.h"
#include "Host/Scene/DrawLine.h"
#include "Host/Scene/ReelPanel.h"
#include "Host/Scene/ShakePosition.h"
#include "Support/ClientTest.h"
#include "Support/Inline.h"

namespace meja {
namespace {

// Must match the pitch written in the scene below. At 2400 units a second, a column passes 24 rows
// a second.
constexpr double kPitch = 100;
constexpr double kSpeed = -2400;

class ReelPanelTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    panel = ShowInline(R"(
      Item { objectName: "MaskPanel"; x: 400; y: 200; width: 240; height: 300
        Component { id: face; Label { objectName: "Face" } }
        ReelColumn { objectName: "Column_1"; width: 120; pitch: 100; cell: face }
        ReelColumn { objectName: "Column_2"; x: 120; width: 120; pitch: 100; cell: face } })")
                .Child("MaskPanel");
    reels.Bind(panel, 2);
    for (int column = 1; column <= 2; ++column) {
      // The resting places are read before anything spins; later checks rely on them.
      for (int index = 0; index < 4; ++index) rest[column][index] = Place(column, index);
      // Bound to the scope, so clearing the scope silences the handler while the reels keep
      // working.
      reels.AddEndlessWrapUpdateItemEvent(
          column, scope, [this, column](Node cell, int index, int phase) {
            heard.push_back({column, index, phase});
            cell.Child("Face").SetLabel(
                phase == ReelPanel::kAtRest ? "row " + std::to_string(index + 1) : "blur");
          });
    }
  }

  Vec2 Place(int column, int index) { return reels.Cell(column, index).LocalPosition(); }
  std::string Face(int column, int index) {
    return reels.Cell(column, index).Child("Face").Label();
  }
  // The wrap indexes heard for the column in that phase since the mark.
  std::set<int> Heard(int column, int phase, std::size_t from = 0) {
    std::set<int> indexes;
    for (std::size_t i = from; i < heard.size(); ++i) {
      if (heard[i].column == column && heard[i].phase == phase) indexes.insert(heard[i].index);
    }
    return indexes;
  }

  struct Call {
    int column, index, phase;
  };
  Scope scope;
  Node panel;
  ReelPanel reels;
  std::map<int, std::map<int, Vec2>> rest;
  std::vector<Call> heard;
};

TEST_F(ReelPanelTest, ASpinningColumnDrawsEachCellThatComesInAndRestsOnWrapIndexesZeroToTwo) {
  // A height of 300 at a pitch of 100 shows three rows, and the fourth cell is the spare that
  // comes in next.
  ASSERT_EQ(reels.Rows(), 3);
  EXPECT_EQ(rest[1][0].y - rest[1][1].y, kPitch);
  EXPECT_GT(rest[1][3].y, rest[1][0].y);  // The spare waits above row 1.

  reels.PlayEndlessWrapAnim(1, kSpeed);
  Advance(500ms);
  // At 24 rows a second every cell has come round several times, drawn while scrolling.
  EXPECT_EQ(Heard(1, ReelPanel::kScrolling), (std::set<int>{0, 1, 2, 3}));
  EXPECT_TRUE(Heard(1, ReelPanel::kAtRest).empty());
  EXPECT_TRUE(Heard(2, ReelPanel::kScrolling).empty());
  for (int index = 0; index < 4; ++index) {
    const double below = rest[1][0].y - Place(1, index).y;
    // Cells wrap between one pitch above row 1 and the lower edge of row 3, so the distance stays
    // from -100 up to 300. The 0.01 allows for rounding.
    EXPECT_GE(below, -kPitch - 0.01);
    EXPECT_LT(below, 3 * kPitch);
    EXPECT_EQ(Place(1, index).x, rest[1][0].x);
  }

  // Marks the calls made so far, so that the checks below see only what the stop caused.
  const std::size_t stop = heard.size();
  reels.StopEndlessWrapAnim(1);
  ASSERT_TRUE(AdvanceUntil([&] { return !reels.IsMoving(1); }, 1s));
  // Every cell of rows 1 to 3 came in again after the stop began, then rested where it started.
  for (const int index : {0, 1, 2})
    EXPECT_TRUE(Heard(1, ReelPanel::kScrolling, stop).contains(index));
  EXPECT_EQ(Heard(1, ReelPanel::kAtRest, stop), (std::set<int>{0, 1, 2, 3}));
  for (int index = 0; index < 4; ++index) EXPECT_EQ(Place(1, index), rest[1][index]);
  EXPECT_EQ(Face(1, 0), "row 1");
  EXPECT_EQ(Face(1, 2), "row 3");

  // At rest it stays put and is asked for nothing more.
  const std::size_t rested = heard.size();
  Advance(1s);
  EXPECT_EQ(heard.size(), rested);
}

TEST_F(ReelPanelTest, SpeedAndDirectionSetHowFarItMovesAndAStopComesWithinAFewRows) {
  for (const double speed : {kSpeed, -kSpeed}) {
    // Drops the calls from the other direction, which would otherwise count towards this one.
    heard.clear();
    reels.PlayEndlessWrapAnim(2, speed);
    Advance(100ms);
    const std::size_t slow = Heard(2, ReelPanel::kScrolling).size();
    reels.SetEndlessWrapSpeed(2, speed * 3);
    heard.clear();
    Advance(100ms);
    // Three times the pace: about three times the cells coming in.
    EXPECT_GE(heard.size(), 2 * slow);

    reels.StopEndlessWrapAnim(2);
    // Three to seven rows at 72 a second, and the settling.
    EXPECT_TRUE(AdvanceUntil([&] { return !reels.IsMoving(2); },
                             Duration(7 / 72.0 + ReelPanel::kSettleSeconds + 0.05)));
    for (int index = 0; index < 4; ++index) EXPECT_EQ(Place(2, index), rest[2][index]);
  }
  // Stopping a resting column or one that is missing does nothing.
  reels.StopEndlessWrapAnim(2);
  // There is no column 7, and the request must neither fail nor move another column.
  reels.PlayEndlessWrapAnim(7, kSpeed);
  EXPECT_FALSE(reels.IsMoving(2));
}

TEST_F(ReelPanelTest, AMaskHidesTheReelsAtOneCellAndAClearedScopeDropsTheHandler) {
  // Row first, then column. False hides the reel there by showing its cover; true takes the cover
  // away.
  reels.SetCustomTextureMask(2, 1, false);
  reels.SetCustomTextureMask(3, 2, false);
  EXPECT_TRUE(panel.Child("Column_1/Cover_2").IsShown());
  EXPECT_FALSE(panel.Child("Column_1/Cover_1").IsShown());
  EXPECT_TRUE(panel.Child("Column_2/Cover_3").IsShown());
  reels.SetCustomTextureMask(2, 1, true);
  EXPECT_FALSE(panel.Child("Column_1/Cover_2").IsShown());
  reels.ResetCustomTextureMask();
  EXPECT_FALSE(panel.Child("Column_2/Cover_3").IsShown());

  // The reel must still spin and come to rest when nobody listens any more.
  scope.Clear();
  reels.PlayEndlessWrapAnim(1, kSpeed);
  Advance(300ms);
  reels.StopEndlessWrapAnim(1);
  Advance(1s);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(reels.IsMoving(1));
}

TEST_F(ReelPanelTest, ALineIsDrawnThroughItsPointsOverItsTime) {
  const Node layer = ShowInline(R"(
    Item { objectName: "Lines"; x: 300; y: 200; width: 600; height: 300
      PolyLine { objectName: "Line"; x: 40; y: 60; visible: false } })")
                         .Child("Lines");
  const Node line = layer.Child("Line");
  // Points are given from the centre of the layer but stored from the line itself. With a shift of
  // -260, an x of 100 would be stored as 360.
  const Vec2 shift = line.LocalPosition();
  DrawLine(line, 0.2, {{0, 0}, {100, -50}, {200, 0}}, Color{1, 0, 0, 1}).Then(scope, [&] {
    heard.push_back({});
  });
  EXPECT_TRUE(line.IsShown());
  const Json points = line.Get("points");
  ASSERT_EQ(points.Items().size(), 3u);
  EXPECT_NEAR(points.At(1).At(0).Number(), 100 - shift.x, 0.01);
  EXPECT_NEAR(points.At(1).At(1).Number(), -50 - shift.y, 0.01);
  Advance(100ms);
  // Half of the 0.2 s has passed. The tolerance equals 22 ms, room for a frame more or less.
  EXPECT_NEAR(line.Get("progress").Number(), 0.5, 0.11);
  EXPECT_TRUE(heard.empty());
  // Now 220 ms in all, past the end, and the ending is reported once.
  Advance(120ms);
  EXPECT_EQ(line.Get("progress").Number(), 1);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ReelPanelTest, AShakeSwingsAndEndsInPlaceAndACountEndsOnItsAmount) {
  const Node root = ShowInline(R"(
    Item { objectName: "Room"; x: 100; y: 100; width: 200; height: 200 }
    Label { objectName: "Win" })");
  const Node room = root.Child("Room");
  const Vec2 home = room.LocalPosition();
  ShakePosition(scope, room, 0.6, {25, 25});
  double widest = 0;
  // The swing is measured frame by frame, because the room is back home at the end and would show
  // nothing.
  for (int frame = 0; frame < 25; ++frame) {
    Frame();
    const Vec2 now = room.LocalPosition() - home;
    widest = std::max({widest, std::abs(now.x), std::abs(now.y)});
  }
  EXPECT_GT(widest, 5);
  EXPECT_LE(widest, 25);
  Advance(200ms);
  // Compared exactly: a remainder left by each shake would add up and let the room drift.
  EXPECT_EQ(room.LocalPosition(), home);

  const Node win = root.Child("Win");
  PlayNumberAnim(scope, win, 1'000, 3'001'000, 1);
  // The first amount has to stand there at once, before a frame has passed.
  EXPECT_EQ(win.Label(), Figures("1,000"));
  Advance(500ms);
  EXPECT_NE(win.Label(), Figures("1,000"));
  Advance(600ms);
  // 1.1 s have passed, so the count of 1 s is over and must show the exact amount, not the last
  // step before it.
  EXPECT_EQ(win.Label(), Figures("3,001,000"));
}

}  // namespace
}  // namespace meja
