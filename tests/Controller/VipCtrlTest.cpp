/*
 * Drives VipCtrl::SetVipFrame, which puts a frame with a glow on a player's photo according to a
 * VIP level. The fixture makes bare photos in one shared box, and tests change the level and find
 * the frame by name under the photo. One test compares the frames' atlas entries without any
 * photo, and the last sets out levels 1 to 10 for a screenshot.
 */
#include "Controller/VipCtrl.h"

#include "Host/Scene/Atlas.h"
#include "Host/Scene/ViewManager.h"
#include "Support/ClientTest.h"

namespace meja {
namespace {

class VipFrame : public ClientTest {
 protected:
  Node MakePhoto(Vec2 position, double size) {
    if (!backdrop_) backdrop_ = viewMgr().CreateBox("Backdrop");
    const Node photo = viewMgr().CreatePrefab("Photo", backdrop_);
    photo.SetSize({size, size});
    photo.SetLocalPosition(position);
    return photo;
  }

 private:
  Node backdrop_;
};

TEST_F(VipFrame, IsMadeOnceAndFollowsTheLevel) {
  const Node photo = MakePhoto({}, 100);
  VipCtrl::SetVipFrame(photo, 0);
  EXPECT_FALSE(photo.Find("VipFrame"));

  // A level above 10 is held to the top, so 99 gets vip10. The nodes found here are read to the
  // end, so later calls must hide and redress this same frame.
  VipCtrl::SetVipFrame(photo, 99);
  const Node frame = photo.Child("VipFrame");
  const Node glow = frame.Child("VipEffect");
  EXPECT_EQ(frame.Sprite(), "vip10");
  EXPECT_EQ(frame.Size(), (Vec2{112, 112}));
  EXPECT_EQ(glow.Size(), (Vec2{134, 134}));
  EXPECT_EQ(glow.Position(), photo.Position());
  EXPECT_TRUE(glow.IsShown());

  VipCtrl::SetVipFrame(photo, -1);
  EXPECT_FALSE(frame.IsShown());
  VipCtrl::SetVipFrame(photo, 3);
  EXPECT_TRUE(frame.IsShown());
  EXPECT_EQ(frame.Sprite(), "vip3");
  EXPECT_FALSE(glow.IsShown());
}

// The top level's sparkles glide round now and then and rest between, so that a table where a top
// VIP sits is not drawn frame after frame.
TEST_F(VipFrame, TheTopLevelsGlowRestsBetweenItsTurns) {
  const Node photo = MakePhoto({}, 100);
  VipCtrl::SetVipFrame(photo, 10);
  const Node glow = photo.Child("VipFrame").Child("VipEffect");
  const Motion turns = Follow([&] { return glow.Rotation(); }, 21);
  EXPECT_GE(turns.range, 45) << "the glow never turns";
  EXPECT_GE(turns.longestStill, 8) << "the glow rests too briefly";
}

// The number on the badge is not enough: a player tells the levels apart by the frame.
TEST_F(VipFrame, NoTwoLevelsLookAlikeButForTheirNumber) {
  std::vector<std::string> looks;
  for (int level = 1; level <= 10; ++level) {
    const Json frame = Module<Atlases>().Find("vipframe", "vip" + std::to_string(level));
    Json layers = Json::List();
    for (const Json& layer : frame["layers"].Items()) {
      // Leaving out text layers removes the level's number, which would otherwise make any two
      // dumps differ.
      if (!layer.Has("text")) layers.Push(layer);
    }
    looks.push_back(layers.Dump());
  }
  for (std::size_t a = 0; a < looks.size(); ++a) {
    for (std::size_t b = a + 1; b < looks.size(); ++b) {
      EXPECT_NE(looks[a], looks[b]) << "VIP" << a + 1 << " and VIP" << b + 1;
    }
  }
}

TEST_F(VipFrame, EveryLevelHasItsPicture) {
  for (int level = 1; level <= 10; ++level) {
    // Centres run from (1 - 5.5) * 124 = -558 to 558, so the ten columns lie evenly about the
    // middle.
    const double x = (level - 5.5) * 124;
    VipCtrl::SetVipFrame(MakePhoto({x, 80}, 96), level);
    VipCtrl::SetVipFrame(MakePhoto({x, -80}, 60), level);
  }
  Advance(0.5s);
  Shot("vip-frames");
}

}  // namespace
}  // namespace meja
