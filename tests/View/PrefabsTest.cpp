// Catches what no other test happens to show: a prefab or a sprite that is broken.
#include "Host/Scene/Assets.h"
#include "Host/Scene/ViewManager.h"
#include "Support/ClientTest.h"
#include "Support/Screen.h"
#include "Support/Sources.h"

namespace meja {
namespace {

using Prefabs = ClientTest;

std::string BaseName(const std::string& path) {
  const std::size_t start = path.rfind('/') + 1;
  return path.substr(start, path.rfind('.') - start);
}

TEST_F(Prefabs, AllCompile) {
  const auto files = SourceFiles("View", ".qml");
  ASSERT_FALSE(files.empty());
  for (const std::string& path : files) CompilePrefab(BaseName(path));
}

TEST_F(Prefabs, EveryNamedSpriteDraws) {
  for (const std::string& path : ListAssets("atlas")) {
    SCOPED_TRACE(path);
    const Json atlas = Json::Parse(ReadAsset(path));
    EXPECT_TRUE(atlas.IsObject());
    const Node sheet = viewMgr().CreateBox("Backdrop");
    for (const auto& [name, entry] : atlas.Members()) {
      if (name.find('{') != name.npos) continue;
      const Node sprite = viewMgr().CreatePrefab("Sprite", sheet);
      sprite.Set("atlas", BaseName(path));
      sprite.SetSprite(name);
    }
    ColorAt({});  // Sprites are painted only when the screen is.
    sheet.Destroy();
  }
}

}  // namespace
}  // namespace meja
