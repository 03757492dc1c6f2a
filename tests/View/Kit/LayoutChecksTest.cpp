// What a shot finds wrong in a layout, on widgets laid out by hand.
#include "Host/Scene/ViewManager.h"
#include "Support/ClientTest.h"
#include "Support/Layout.h"
#include "Support/Window.h"

namespace meja {
namespace {

// Holds the checks against layouts whose right answer is known, once on the accepted side and once
// on the faulty side of each rule.
class LayoutChecks : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    screen_ = viewMgr().CreateBox("Backdrop");
  }

  Node Place(std::string_view prefab, Vec2 position, const Json& properties = {}) {
    const Node node = viewMgr().CreatePrefab(prefab, screen_);
    for (const auto& [name, value] : properties.Members()) node.Set(name.c_str(), value);
    node.SetLocalPosition(position);
    return node;
  }

  // A frame of the game and a settled window come first, since the check measures where the items
  // really stand.
  std::vector<std::string> Faults() {
    Frame();
    window::Settle();
    return window::LayoutFaults();
  }

 private:
  Node screen_;
};

TEST_F(LayoutChecks, TextsMayStandCloseButNotRunTogether) {
  const Node gold = Place("Label", {0, 0}, {{"caption", "12,480,000"}});
  const Node name = Place("Label", {0, 26}, {{"caption", "Dewi Lestari"}});
  EXPECT_TRUE(Faults().empty());  // One line above the other.

  // From 26 above to only 8, and 60 to the side, so the two captions now share part of their
  // boxes.
  name.SetLocalPosition({60, 8});
  const std::vector<std::string> faults = Faults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("\"12,480,000\" runs into \"Dewi Lestari\""), std::string::npos);
  // A hidden label takes no room, so hiding either partner ends the fault.
  gold.SetActive(false);
  EXPECT_TRUE(Faults().empty());
}

TEST_F(LayoutChecks, NoTextLiesOnACardAndNoCardOnAFace) {
  Place("Card", {0, 0}, {{"rank", 12}, {"suit", 1}});
  // The label at 30 lies within the card's height; at 110 it stands clear above it.
  const Node gain = Place("Label", {0, 30}, {{"caption", "+1,400,000"}});
  ASSERT_EQ(Faults().size(), 1u);
  gain.SetLocalPosition({0, 110});
  EXPECT_TRUE(Faults().empty());

  const Node photo = Place("Photo", {50, 0});
  ASSERT_EQ(Faults().size(), 1u);
  EXPECT_NE(Faults()[0].find("covers the face"), std::string::npos);
  photo.SetLocalPosition({110, 0});  // Only the square's corner would meet the round photo.
  EXPECT_TRUE(Faults().empty());
}

TEST_F(LayoutChecks, ChipsMayPileUpButNotLieHalfOverEachOther) {
  // Chips 2 units apart, at 0, 2 and 4, read as one pile. The later chip, 20 to the side and 10
  // up, covers captions in part and is reported.
  for (int chip = 0; chip < 3; ++chip) {
    Place("Chip", {0, chip * 2.0}, {{"caption", "1K"}});
  }
  EXPECT_TRUE(Faults().empty());
  Place("Chip", {20, 10}, {{"caption", "5K"}});
  EXPECT_FALSE(Faults().empty());
}

}  // namespace
}  // namespace meja
