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

}  // namespace
}  // namespace meja
