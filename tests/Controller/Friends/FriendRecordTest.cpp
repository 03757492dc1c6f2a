/*
 * Checks how friend entries from the server become records, how FriendList orders and updates
 * them, and how a friend's state and badge are put into words and pictures. The first three cases
 * work on plain data, and the last one builds a badge from its prefab and taps it.
 */
#include "Controller/Dialog/Friends/FriendRecord.h"

#include "Common/Destinations/Social.h"
#include "Controller/PlayerBadge.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GamePlayer.h"
#include "Support/ClientTest.h"

namespace meja {
namespace {

using FriendRecords = ClientTest;

FriendRecord Friend(int64_t id, int state, int unread) {
  return {.playerId = id, .onlineState = {state}, .noReadNum = unread};
}

std::vector<int64_t> IdsOf(const FriendList& list) { return list.Ids(); }

// Seven entries give three records: one without a numeric id, a second 7, an empty one and a bare
// string are dropped. Numbers may come as text, a Facebook id of "0" means none, and a negative
// ante or VIP level becomes 0.
TEST_F(FriendRecords, ReadIdsAndCountsAsNumbersOrAsText) {
  const Json list = Json::Parse(R"([
    [7, "Somchai", 1, "0", 0, 1000, 0, 1, 3],
    ["12", "Dewi", "0", "", "14", "500", "0", "0", "2"],
    ["x", "no id"], [7, "twice"], [], "junk",
    [9, "Budi", 1, 1234567, -1, -50, 0, 0, -4]
  ])");
  const std::vector<FriendRecord> records = ReadFriends(list);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].playerId, 7);
  EXPECT_EQ(records[0].fbUid, "");
  EXPECT_TRUE(records[0].onlineState.InLobby());
  EXPECT_TRUE(records[0].isSentGift);
  EXPECT_EQ(records[0].vipLv, 3);
  EXPECT_EQ(records[1].playerId, 12);
  EXPECT_EQ(records[1].onlineState.Game(), GameType::GamePoker);
  EXPECT_EQ(records[1].roomAnte, 500);
  EXPECT_EQ(records[1].vipLv, 2);
  EXPECT_EQ(records[2].fbUid, "1234567");
  EXPECT_FALSE(records[2].onlineState.IsOnline());
  EXPECT_EQ(records[2].roomAnte, 0);
  EXPECT_EQ(records[2].vipLv, 0);
}

TEST_F(FriendRecords, OnlineFirstThenUnreadThenHigherId) {
  FriendList list;
  // Friend 9 has the most unread lines but is offline, so he comes last. 7 and 1 tie at two
  // unread, and the higher id wins.
  list.Load({Friend(5, 0, 0), Friend(9, -1, 3), Friend(1, 8, 2), Friend(7, 0, 2)});
  EXPECT_EQ(IdsOf(list), (std::vector<int64_t>{7, 1, 5, 9}));

  // A new friend goes to the top whatever his state, and one already listed is refused without
  // moving.
  EXPECT_TRUE(list.AddAtTop(Friend(2, -1, 0)));
  EXPECT_FALSE(list.AddAtTop(Friend(7, -1, 0)));
  EXPECT_EQ(IdsOf(list), (std::vector<int64_t>{2, 7, 1, 5, 9}));

  // Refreshing sorts again, so 2 loses the top place he got by being added. 9 is now online with
  // three unread lines and leads, 5 has gone offline and stands above 2 by id, and the unknown 404
  // is ignored.
  list.Refresh(Json::Parse(R"([["9", 14, 100, 0, 1], [404, 0], [5, -1]])"));
  EXPECT_EQ(IdsOf(list), (std::vector<int64_t>{9, 7, 1, 5, 2}));
  EXPECT_TRUE(list.Find(9)->isSentGift);
  EXPECT_EQ(list.Find(9)->roomAnte, 100);
  EXPECT_TRUE(list.Remove(9));
  EXPECT_FALSE(list.Has(9));
}

// Any negative state is offline, and the lobby ignores the ante. A table adds the ante when there
// is one, hold'em as a pair, so 1000 reads 1K/2K. A game the client does not know is still
// described as being in a game.
TEST_F(FriendRecords, SayWhereAFriendIs) {
  EXPECT_EQ(OnlineState{-3}.Text(), _txt("离线"));
  EXPECT_EQ(OnlineState{0}.Text(500), _txt("大厅"));
  EXPECT_EQ(OnlineState{8}.Text(0), GameName(GameType::Game99));
  EXPECT_EQ(OnlineState{8}.Text(1000), GameName(GameType::Game99) + " - 1K");
  EXPECT_EQ(OnlineState{14}.Text(1000), GameName(GameType::GamePoker) + " - 1K/2K");
  EXPECT_EQ(OnlineState{99}.Text(1000), _txt("游戏中"));
}

TEST_F(FriendRecords, ABadgeShowsThePlayerAndOpensTheProfile) {
  std::optional<int64_t> opened;
  Navigate().Register<PersonScreen>([&](const PersonScreen& screen) { opened = screen.playerId; });
  const Node box = viewMgr().CreateBox("Backdrop");
  const Node badge = viewMgr().CreatePrefab("PlayerBadge", box);
  badge.SetSize({330, 80});
  badge.SetLocalPosition({});

  // The limit of 8 bytes falls right after "[ff0000]", so what is left of the name is a complete
  // colour tag. It has to be shown as text and not take effect.
  ShowBadge({badge}, BadgePlayer::Of(42, "[ff0000]Nong <b>", 1, "", 4), {.nameBytes = 8});
  EXPECT_EQ(badge.Child("Name").Label(), EscapeMarkup("[ff0000]..."));
  EXPECT_EQ(badge.Child("Sex").Sprite(), "sex_1");
  EXPECT_TRUE(badge.Child("PlayerHead/VipFrame").IsShown());

  Scope taps;
  AddProfileTap(taps, badge, 42);
  Tap(badge);
  EXPECT_EQ(opened, 42);

  // The same badge is filled again for a player without a VIP level, so the frame shown for the
  // first one has to be hidden.
  ShowBadge({badge}, BadgePlayer::Of(43, "Dewi", 0, "", 0));
  EXPECT_EQ(badge.Child("Sex").Sprite(), "sex_0");
  EXPECT_FALSE(badge.Child("PlayerHead/VipFrame").IsShown());
}

}  // namespace
}  // namespace meja
