/*
 * Rubs a finger over a scratch cover and checks two things side by side: what the call back hears
 * and how much of the cover is worn. The fixture shows the cover and gathers the reports in heard;
 * the tests drive it through Rub and Release.
 */
#include "Host/Scene/ScratchSurface.h"

#include "Support/ClientTest.h"
#include "Support/Inline.h"

namespace meja {
namespace {

class ScratchSurfaceTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    cover = ShowInline(R"(
      ScratchCover { objectName: "Cover"; x: 340; y: 160; width: 600; height: 400; caption: "x" })")
                .Child("Cover");
    AddScrapingCallBack(cover, scope, [this](bool isDown) { heard.push_back(isDown); });
  }
  // Leaves the finger down, so a test has to call Release() itself. The slide goes in ten equal
  // steps: 500 across gives moves of 50.
  void Rub(Vec2 from, Vec2 to) {
    Press(from);
    for (int step = 1; step <= 10; ++step) SlideTo(from + (to - from) * (step / 10.0));
  }

  Scope scope;
  Node cover;
  std::vector<bool> heard;
};

TEST_F(ScratchSurfaceTest, ReportsThePressAndTheReleaseAndWearsAwayWhereTheFingerSlides) {
  const Vec2 centre = cover.Position();
  EXPECT_EQ(ScratchedShare(cover), 0);
  Rub(centre - Vec2{250, 0}, centre + Vec2{250, 0});
  // The ten moves add no reports of their own.
  EXPECT_EQ(heard, std::vector<bool>{true});
  const double share = ScratchedShare(cover);
  // A band across the middle, as wide as the finger: worn, and not the whole cover.
  EXPECT_GT(share, 0.1);
  EXPECT_LT(share, 0.4);
  Release();
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  SlideTo(centre + Vec2{0, 150});  // A finger that is up wears nothing.
  EXPECT_EQ(ScratchedShare(cover), share);
}

TEST_F(ScratchSurfaceTest, ADisabledCoverNeitherWearsNorReports) {
  cover.SetButton(false);
  Rub(cover.Position() - Vec2{200, 0}, cover.Position() + Vec2{200, 0});
  Release();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(ScratchedShare(cover), 0);
}

}  // namespace
}  // namespace meja
