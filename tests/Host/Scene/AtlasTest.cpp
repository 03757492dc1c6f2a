/*
 * Looks names up in a "table" atlas that falls back to "common", and compares the layers found
 * with their JSON text.
 */
#include "Host/Scene/Atlas.h"

#include <gtest/gtest.h>

namespace meja {
namespace {

TEST(Atlas, FindsNamesPatternsAndAliasesThenFallsBackToCommon) {
  Atlases atlases;
  atlases.Define("common", Json::Parse(R"({"coin": {"emoji": "c"}, "gift": {"emoji": "g"}})"));
  atlases.Define("table", Json::Parse(R"({
    "gift": [{"plate": "red"}, {"emoji": "t"}],
    "vip_{n:1-9}": {"text": "V{n}"},
    "vip_3": {"emoji": "3"},
    "tile_{a}_{b}": {"first": "{a}", "second": "{b}"},
    "title_{language:text}": "coin",
    "circle": "circle"
  })"));
  // An exact name wins over a pattern, so vip_3 is not "V3". A value that is nothing but a
  // placeholder becomes a number: 06 gives 6.
  constexpr std::pair<const char*, const char*> kCases[] = {
      {"gift", R"([{"plate":"red"},{"emoji":"t"}])"},
      {"coin", R"([{"emoji":"c"}])"},
      {"vip_9", R"([{"text":"V9"}])"},
      {"vip_3", R"([{"emoji":"3"}])"},
      {"tile_06_12", R"([{"first":6,"second":12}])"},
      {"title_thai", R"([{"emoji":"c"}])"},
  };
  for (const auto& [name, layers] : kCases) {
    EXPECT_EQ(atlases.Find("table", name)["layers"].Dump(), layers) << name;
  }
  // Out of range, malformed or too large for an integer; "circle" names itself and must not loop.
  for (const char* name : {"", "vip_", "vip_0", "vip_10", "vip_1x", "vip_{n:1-9}", "tile_-1_2",
                           "tile_1_99999999999999999999", "circle"}) {
    EXPECT_TRUE(atlases.Find("table", name).IsAbsent()) << name;
  }
}

}  // namespace
}  // namespace meja
