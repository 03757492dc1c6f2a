#include "Support/ClientTest.h"
#include "Support/Inline.h"
#include "Support/Window.h"

namespace meja {
namespace {

using PictureTest = ClientTest;

// Shows the scene in the window and lets its pictures paint.
Node Painted(const char* scene) {
  window::Show();
  const Node root = ShowInline(scene);
  window::Settle();
  return root;
}

// Puts the named part of the scene away and answers the bytes of pictures held once it settles.
std::size_t HeldWithout(const Node& root, const char* part) {
  root.Child(part).SetActive(false);
  window::Settle();
  return window::HeldPictureBytes();
}

// Pictures whose layers are alike share one image, and one whose layers differ in a single value
// within a layer, or in its kind, paints its own.
TEST_F(PictureTest, LikeLayersShareOneImageAndOthersPaintTheirOwn) {
  window::Show();
  const Node root = ShowInline(R"(
    Sprite { objectName: "A"; width: 60; height: 40 }
    Sprite { objectName: "B"; width: 60; height: 40 })");
  const auto paint = [&](const char* name, const char* layers) {
    root.Child(name).Set("layers", Json::Parse(layers));
    window::Settle();
    return window::HeldPictureBytes();
  };
  paint("A", R"([{"plate": "#c03030", "radius": 0.2}])");
  const std::size_t one = paint("B", R"([{"plate": "#c03030", "radius": 0.2}])");
  ASSERT_GT(one, 0u);
  EXPECT_EQ(paint("B", R"([{"plate": "#c03030", "radius": 0.3}])"), 2 * one);
  EXPECT_EQ(paint("B", R"([{"plate": "#c03030", "radius": "0.2"}])"), 2 * one);
}

// A screen put away under another keeps none of its scenery, but the chips and cards that pools
// hide and show keep theirs; shown again, each looks as before.
TEST_F(PictureTest, AHiddenScreenGivesItsLargePicturesBack) {
  const Node root = Painted(R"(
    Item { objectName: "Screen"
      Backdrop { width: 600; height: 400; detail: 1 } }
    Item { objectName: "Pool"
      Chip { objectName: "Chip" } })");
  const std::size_t shown = window::HeldPictureBytes();
  EXPECT_EQ(HeldWithout(root, "Pool"), shown);
  EXPECT_LE(HeldWithout(root, "Screen") + 600 * 400 * 4, shown);
  root.Child("Screen").SetActive(true);
  root.Child("Pool").SetActive(true);
  window::Settle();
  EXPECT_EQ(window::HeldPictureBytes(), shown);
}

// Once a table has settled, the cache forgets the scenery that nothing shows, but keeps the small
// pictures that come and go.
TEST_F(PictureTest, TheCacheForgetsSceneryThatNothingShows) {
  const Node root = Painted(R"(
    Item { objectName: "Screen"
      Backdrop { width: 600; height: 400; detail: 1 }
      Chip { objectName: "Chip" } })");
  const std::size_t shown = window::KeptPictureBytes();
  const std::size_t chip = HeldWithout(root, "Screen");
  EXPECT_GT(chip, 0U);
  EXPECT_EQ(window::KeptPictureBytes(), shown);

  window::DropUnusedScenery();
  EXPECT_LE(window::KeptPictureBytes() + 600 * 400 * 4, shown);
  EXPECT_GE(window::KeptPictureBytes(), chip);
}

// A backdrop has no edge, so it is painted at a quarter of the resolution and keeps a sixteenth
// of the pixels.
TEST_F(PictureTest, ABackdropKeepsASixteenthOfThePixels) {
  const Node root = Painted(R"(
    Item { objectName: "Sharp"
      Backdrop { width: 800; height: 400; detail: 1 } }
    Item { objectName: "Soft"
      Backdrop { width: 800; height: 400 } })");
  const std::size_t both = window::HeldPictureBytes();
  const std::size_t soft = HeldWithout(root, "Sharp");
  EXPECT_GT(soft, 0U);
  EXPECT_EQ(both - soft, 16 * soft);
}

}  // namespace
}  // namespace meja
