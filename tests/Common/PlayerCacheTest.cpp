/*
 * Uses two cache objects to tell memory from disk. Cache() is the running client, and a separate
 * PlayerCache plays the next run: it shares no memory with the first, so it finds only what a save
 * has written under the data folder.
 */
#include "Common/PlayerCache.h"

#include "Host/Io/Files.h"
#include "Http/Data/GamePlayer.h"
#include "Support/RecordsTest.h"

namespace meja {
namespace {

using LocalCache = RecordsTest;

TEST_F(LocalCache, DocumentsReachTheNextRunOnlyWhenSaved) {
  const Json chats{{"count", 3}, {"last", "3"}};
  PlayerCache nextRun;
  Cache().SetCache("Chats", chats);
  Cache().SetCache("Streak", 5);
  EXPECT_EQ(Cache().GetCache("Chats"), chats);
  EXPECT_TRUE(nextRun.GetCache("Chats").IsAbsent());

  Cache().Save("Chats");
  EXPECT_EQ(nextRun.GetCache("Chats"), chats);
  // This object was never given the value, so its save must not bring out what only Cache() holds.
  nextRun.Save("Streak");
  EXPECT_TRUE(nextRun.GetCache("Streak").IsAbsent());
  Cache().SaveAll();
  EXPECT_EQ(nextRun.GetCache("Streak"), Json(5));
}

TEST_F(LocalCache, ABrokenFileIsAbsentAndNoKeyLeavesTheFolder) {
  SaveFile(DataPath() + "player/Broken", "{\"cut");
  EXPECT_TRUE(Cache().GetCache("Broken").IsAbsent());
  SaveFile(DataPath() + "player/Broken", "[7]");  // Looked for again at the next use.
  EXPECT_EQ(Cache().GetCache("Broken"), Json::Parse("[7]"));

  SaveFile(DataPath() + "outside", "1");
  EXPECT_TRUE(Cache().GetCache("../outside").IsAbsent());
  Cache().SetCache("../outside", 2);
  Cache().SaveAll();
  EXPECT_EQ(LoadFile(DataPath() + "outside"), "1");
  // A new object still reads 2, so the value was stored, while the file outside the folder keeps
  // its 1.
  EXPECT_EQ(PlayerCache().GetCache("../outside"), Json(2));
}

TEST_F(LocalCache, EachPlayerHasTheirOwnValues) {
  Player().SetPlayer(LoginType::Guest, {{"mid", 1}});
  Cache().SetValue("game_type", 8);
  Player().ClearLogin();
  EXPECT_EQ(Cache().GetValue("game_type"), "");
  Player().SetPlayer(LoginType::Guest, {{"mid", 2}});
  EXPECT_EQ(Cache().GetNumber("game_type", -1), -1);
  Player().SetPlayer(LoginType::Guest, {{"mid", 1}});
  EXPECT_EQ(Cache().GetValue("game_type"), "8");
}

}  // namespace
}  // namespace meja
