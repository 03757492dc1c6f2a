#include "Support/ClientTest.h"
#include "Support/Inline.h"
#include "Support/Window.h"

namespace meja {
namespace {

using PictureTest = ClientTest;

// A screen put away under another keeps none of its scenery, but the chips and cards that pools
// hide and show keep theirs; shown again, each looks as before.
TEST_F(PictureTest, AHiddenScreenGivesItsLargePicturesBack) {
  window::Show();
  const Node root = ShowInline(R"(
    Item { objectName: "Screen"
      Backdrop { width: 600; height: 400 } }
    Item { objectName: "Pool"
      Chip { objectName: "Chip" } })");
  window::Settle();
  const std::size_t shown = window::HeldPictureBytes();
  root.Child("Pool").SetActive(false);
  window::Settle();
  const std::size_t chipHidden = window::HeldPictureBytes();
  EXPECT_EQ(chipHidden, shown);

  root.Child("Screen").SetActive(false);
  window::Settle();
  EXPECT_LE(window::HeldPictureBytes() + 600 * 400 * 4, shown);
  root.Child("Screen").SetActive(true);
  root.Child("Pool").SetActive(true);
  window::Settle();
  EXPECT_EQ(window::HeldPictureBytes(), shown);
}

// Once a table has settled, the cache forgets the scenery that nothing shows, but keeps the small
// pictures that come and go.
TEST_F(PictureTest, TheCacheForgetsSceneryThatNothingShows) {
  window::Show();
  const Node root = ShowInline(R"(
    Item { objectName: "Screen"
      Backdrop { width: 600; height: 400 }
      Chip { objectName: "Chip" } })");
  window::Settle();
  const std::size_t shown = window::KeptPictureBytes();
  root.Child("Screen").SetActive(false);
  window::Settle();
  const std::size_t chip = window::HeldPictureBytes();
  EXPECT_GT(chip, 0U);
  EXPECT_EQ(window::KeptPictureBytes(), shown);

  window::DropUnusedScenery();
  EXPECT_LE(window::KeptPictureBytes() + 600 * 400 * 4, shown);
  EXPECT_GE(window::KeptPictureBytes(), chip);
}

}  // namespace
}  // namespace meja
