// The range slider of a stake: whole amounts within its range, by code and by the knob.
#include "Host/Scene/UISilderRange.h"
#include "Support/ClientTest.h"
#include "Support/Inline.h"

namespace meja {
namespace {

class RangeSliderTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    root = ShowInline(R"(
      Slider { objectName: "Slider"; x: 240; y: 300; width: 800 }
      Label { objectName: "Amount"; x: 240; y: 200; width: 800; height: 60 })");
    slider.Bind(scope, root.Child("Slider"), root.Child("Amount"),
                [](int64_t amount) { return std::to_string(amount); });
  }

  Scope scope;
  Node root;
  UISilderRange slider;
};

TEST_F(RangeSliderTest, AmountsFromCodeComeDownToWholeOnesWithinTheRange) {
  slider.SetRange(1, 3, 1'000, 0);
  const std::pair<double, int64_t> cases[] = {{0.75, 1}, {1.5, 1}, {2.25, 2},        {3, 3},
                                              {9, 3},    {-4, 1},  {std::nan(""), 1}};
  for (const auto& [asked, held] : cases) {
    slider.SetValue(asked);
    EXPECT_EQ(slider.GetValue(), held) << asked;
    EXPECT_EQ(root.Child("Amount").Label(), std::to_string(held));
  }
  EXPECT_DOUBLE_EQ(root.Child("Slider").Value(), 0);

  // The range never passes what the player holds, and the amount is brought into a new range.
  slider.SetValue(3);
  slider.SetRange(1, 990'000, 2, 0);
  EXPECT_EQ(slider.GetValue(), 2);
  slider.SetRange(5, 990'000, 1'000'000, 0);
  EXPECT_EQ(slider.GetValue(), 5);
  slider.SetValue(495'000);
  EXPECT_NEAR(root.Child("Slider").Value(), 0.5, 1e-5);
}

TEST_F(RangeSliderTest, TheKnobMovesInRoundStepsAndReachesBothEnds) {
  slider.SetRange(1, 990'000, 1'000'000, 0);
  Drag("Slider", {-900, 0});
  EXPECT_EQ(slider.GetValue(), 1);
  Drag("Slider", {900, 0});
  EXPECT_EQ(slider.GetValue(), 990'000);
  EXPECT_EQ(root.Child("Amount").Label(), "990000");
  Drag("Slider", {-300, 0});
  const int64_t between = slider.GetValue();
  EXPECT_GT(between, 1);
  EXPECT_LT(between, 990'000);
  EXPECT_EQ((between - 1) % 1'000, 0) << between;

  // A step of its own.
  slider.SetRange(0, 100, 100, 25);
  Drag("Slider", {-900, 0});
  Drag("Slider", {350, 0});
  EXPECT_EQ(slider.GetValue() % 25, 0);
}

}  // namespace
}  // namespace meja
