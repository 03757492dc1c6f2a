#include "ActivityTest.h"

namespace meja {
namespace {

using ActivityCentre = ActivityTest;

TEST_F(ActivityCentre, OpensFromTheMenuOnItsFirstEventWithTheEventsInTheColumn) {
  Tap("BtnActivity");
  Advance(1s);
  ASSERT_TRUE(IsShown("ActivityView"));
  EXPECT_EQ(currentTab(), ActivityCtrl::Activity);
  EXPECT_TRUE(IsSelected(Key(1)));
  EXPECT_EQ(Label(Key(2) + "/Label"), Served("Top-up bonus"));
  EXPECT_FALSE(IsShown("ActivityView/Loading"));
  Shot("activity-partner");
  Tap(Key(4));
  Advance(1s);
  EXPECT_TRUE(IsShown("ActivityView/AdImage"));
  Shot("activity-picture");
  CloseCentre();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
