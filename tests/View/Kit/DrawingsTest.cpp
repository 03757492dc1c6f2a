/*
 * Draws the kit's prefabs in the window and checks them by pixel colour, by animation progress and
 * by the faults that a layout check reports. Each test puts its widgets on a fresh Backdrop
 * through Place, where {0, 0} is the middle, the same point that ColorAt({}) reads. Tests of looks
 * compare single pixels, while tests of layout move widgets about and count what Faults returns.
 */
#include "Host/Scene/Atlas.h"
#include "Host/Scene/ViewManager.h"
#include "Support/ClientTest.h"
#include "Support/Layout.h"
#include "Support/Screen.h"
#include "Support/Window.h"

namespace meja {
namespace {

// Compared exactly with the sampled pixels, so the tile's drawing has to use this very colour.
constexpr uint32_t kPipRed = 0xd62839;

class Drawings : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    screen = viewMgr().CreateBox("Backdrop");
  }

  // The node becomes a child of the screen, so hiding the screen hides it as well. The position is
  // set last, after the properties.
  Node Place(std::string_view prefab, Vec2 position, const Json& properties = {}) {
    const Node node = viewMgr().CreatePrefab(prefab, screen);
    for (const auto& [name, value] : properties.Members()) node.Set(name.c_str(), value);
    node.SetLocalPosition(position);
    return node;
  }

  // What a shot would find wrong in the layout.
  std::vector<std::string> Faults() {
    Frame();
    window::Settle();
    return window::LayoutFaults();
  }

  Node screen;
};

TEST_F(Drawings, TheWholeSetDraws) {
  Place("Felt", {0, 0});
  // Seven columns from x = -300 to 300 go through the variants: the tile at i = 3 lies face down,
  // the card at i = 0 has rank 0 and the others 9 to 14, and the chips run from 1K to 64K, square
  // from i = 4 on.
  for (int i = 0; i <= 6; ++i) {
    const double x = -300 + i * 100;
    Place("Tile", {x, 120}, {{"first", i}, {"second", 6 - i}, {"faceUp", i != 3}});
    Place("Card", {x, -20}, {{"rank", i == 0 ? 0 : 8 + i}, {"suit", 1 + i % 4}});
    Place("Chip", {x, -130}, {{"caption", std::to_string(1 << i) + "K"}, {"square", i > 3}});
  }
  Place("Icon", {-300, 290}, {{"name", "chat"}});
  Place("Emoji", {-200, 290}, {{"text", "🎁"}});
  Place("Coin", {-100, 290});
  const Node neutral = Place("Sprite", {0, 290}, {{"sprite", "unknown"}});
  Place("Photo", {100, 290}, {{"sex", 1}});
  Place("Photo", {200, 290});
  Place("TurnTimer", {200, 290}, {{"value", 0.7}});
  Place("Particles", {-480, -200}, {{"kind", "rays"}}).PlayParticle();
  Place("Particles", {480, 200}, {{"kind", "sparkles"}}).PlayParticle();
  Place("Particles", {480, -200}, {{"kind", "coins"}}).PlayParticle();
  Advance(600ms);
  // The neutral picture draws, and a shot names it as a fallback: it goes before the shot.
  window::Settle();
  // Just the one sprite placed as "unknown" may count; a second would mean that some other prefab
  // asks for a picture that does not exist.
  EXPECT_EQ(window::FallbackPictures().size(), 1u);
  neutral.SetActive(false);
  Shot("kit-drawings");
}

TEST_F(Drawings, ATileShowsAsManyPipsAsItHas) {
  const Node tile = Place("Tile", {}, {{"width", 100}, {"second", 6}});
  for (int count = 0; count <= 6; ++count) {
    tile.Set("first", count);
    int pips = 0;
    // Nine points in a three by three grid on the tile's upper half. The six pips of the other
    // half must stay out of the count, or a count of 0 would already fail.
    for (const double x : {-26, 0, 26}) {
      for (const double y : {24, 50, 76}) pips += ColorAt({x, y}) == kPipRed;
    }
    EXPECT_EQ(pips, count);
  }
}

TEST_F(Drawings, ASpriteFollowsItsNameAndTintAlsoWhileHidden) {
  // The first entry is a pattern: "plate_ff8000" fills in the colour and gives a plate of #ff8000.
  // The second stacks a half-size photo with a green border on a blue plate, so the middle reads
  // green and a point 24 to the side reads blue.
  Module<Atlases>().Define("test", Json::Parse(R"({
    "plate_{color:text}": {"plate": "#{color}"},
    "layered": [{"plate": "#0000ff"}, {"drawing": "Photo", "borderColor": "#00ff00", "borderWidth": 32, "face": "", "scale": 0.5}]
  })"));
  const uint32_t background = ColorAt({});
  const Node sprite = Place("Sprite", {}, {{"atlas", "test"}, {"sprite", "layered"}});
  EXPECT_EQ(ColorAt({}), 0x00ff00u);
  EXPECT_EQ(ColorAt({24, 0}), 0x0000ffu);

  screen.SetActive(false);
  // The name changes while nothing is shown, and a frame is painted in between. The sprite must
  // still come back with the new picture.
  sprite.SetSprite("plate_ff8000");
  ColorAt({});
  screen.SetActive(true);
  EXPECT_EQ(ColorAt({}), 0xff8000u);
  sprite.SetColor({0, 1, 1});
  // The tint multiplies each channel: ff8000 times {0, 1, 1} loses its red and keeps green 80.
  EXPECT_EQ(ColorAt({}), 0x008000u);
  sprite.Set("sprite", "");
  EXPECT_EQ(ColorAt({}), background);
}

TEST_F(Drawings, APhotoIsRoundAndKeepsItsFaceWhenThePictureIsBroken) {
  constexpr std::string_view kGreenPicture =
      "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAMAAABFaP0WAAAAA1BMVEUA/"
      "wA0XsCoAAAAC0lEQVQI12NgAAEAAAYAAWb0yWwAAAAASUVORK5CYII=";
  // About 48 from the middle: a square picture that reached 34 each way would cover this point,
  // while the round photo leaves the background there.
  constexpr Vec2 kCorner{34, 34};
  const uint32_t background = ColorAt(kCorner);
  const Node photo = Place("Photo", {});
  const uint32_t face = ColorAt({});

  photo.Set("source", kGreenPicture);
  EXPECT_EQ(ColorAt({}), 0x00ff00u);
  EXPECT_EQ(ColorAt(kCorner), background);
  photo.Set("source", "data:image/png;base64,bm90IGEgcGljdHVyZQ==");
  // The face seen before the first picture returns; the green one must not linger.
  EXPECT_EQ(ColorAt({}), face);
}

TEST_F(Drawings, AnEffectEndsAndALoopRestsWhileHidden) {
  const Node flip = Place("SpriteAnimation", {}, {{"frames", Json::List({"unknown", "coin"})}});
  flip.PlayFrame();
  Advance(200ms);
  EXPECT_EQ(flip.Sprite(), "unknown");
  Advance(2s);
  // Without looping, the animation rests on its last frame.
  EXPECT_EQ(flip.Sprite(), "coin");

  for (const char* prefab : {"Particles", "SpriteAnimation"}) {
    // No play call follows: looping alone sets it going.
    const Node loop = Place(prefab, {}, {{"looping", true}});
    const auto isMoving = [&] {
      const Json before = loop.Get("progress");
      Advance(200ms);
      return loop.Get("progress") != before;
    };
    // Any movement after this has to come from repeating, not from a first pass; the flip above
    // had reached its last frame after 2.2 s.
    Advance(3s);
    EXPECT_TRUE(isMoving()) << prefab;
    loop.SetActive(false);
    EXPECT_FALSE(isMoving()) << prefab;
  }
}

TEST_F(Drawings, TextsMayStandCloseButNotRunTogether) {
  const Node gold = Place("Label", {0, 0}, {{"caption", "12,480,000"}});
  const Node name = Place("Label", {0, 26}, {{"caption", "Dewi Lestari"}});
  EXPECT_TRUE(Faults().empty());  // One line above the other.

  name.SetLocalPosition({60, 8});
  const std::vector<std::string> faults = Faults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("\"12,480,000\" runs into \"Dewi Lestari\""), std::string::npos);
  gold.SetActive(false);
  EXPECT_TRUE(Faults().empty());
}

TEST_F(Drawings, NoTextLiesOnACardAndNoCardOnAFace) {
  Place("Card", {0, 0}, {{"rank", 12}, {"suit", 1}});
  const Node gain = Place("Label", {0, 30}, {{"caption", "+1,400,000"}});
  ASSERT_EQ(Faults().size(), 1u);
  gain.SetLocalPosition({0, 110});
  EXPECT_TRUE(Faults().empty());

  const Node photo = Place("Photo", {50, 0});
  ASSERT_EQ(Faults().size(), 1u);
  EXPECT_NE(Faults()[0].find("covers the face"), std::string::npos);
  // At x = 50 the card reached into the photo; at 110 the two are clear of each other.
  photo.SetLocalPosition({110, 0});  // Only the square's corner would meet the round photo.
  EXPECT_TRUE(Faults().empty());
}

TEST_F(Drawings, ChipsMayPileUpButNotLieHalfOverEachOther) {
  for (int chip = 0; chip < 3; ++chip) {
    Place("Chip", {0, chip * 2.0}, {{"caption", "1K"}});
  }
  EXPECT_TRUE(Faults().empty());
  Place("Chip", {20, 10}, {{"caption", "5K"}});
  EXPECT_FALSE(Faults().empty());
}

}  // namespace
}  // namespace meja
