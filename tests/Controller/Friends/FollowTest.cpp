// Following a friend from the friends list against the stand-in: the player sits down at the
// friend's table, or reads why not.
#include "Common/Destinations/Store.h"
#include "Controller/Friends/FriendsTest.h"
#include "Controller/GameCtrl.h"

namespace meja {
namespace {

// The bots' places, as the friend list shows them.
constexpr std::size_t kBotInLobby = 0;
constexpr std::size_t kBotOffline = 2;
constexpr std::size_t kBotAtHoldem = 3;  // A friend at a hold'em table.

class Follow : public FriendsTest {
 protected:
  const standin::Account& Bot(std::size_t place) { return *server.accounts().bots().at(place); }
};

TEST_F(Follow, TheJoinButtonSeatsThePlayerAtTheFriendsTable) {
  server.account().gold.Set(50'000'000);
  EnterLobby();
  OpenFriends();
  std::string row;
  for (int at = 1; at <= 15 && row.empty(); ++at) {
    const std::string name = "Friend_" + std::to_string(at);
    if (IsShown(name) && Label(name + "/Position").starts_with(GameName(GameType::GamePoker))) {
      row = name;
    }
  }
  ASSERT_FALSE(row.empty()) << "a friend at a hold'em table";
  const std::string friendName = Label(row + "/Name");
  Tap(row + "/BtnJoin");
  ASSERT_TRUE(AdvanceUntil([this] { return Games().Type() == GameType::GamePoker; }, 5s));
  Advance(2s);
  EXPECT_TRUE(Sees(friendName)) << "the friend sits at the table";
  EXPECT_FALSE(Sees(_txt("游戏加载失败！")));
}

TEST_F(Follow, ARefusalIsSaidAtOnceAndTheLobbyStays) {
  server.account().gold.Set(50'000'000);
  EnterLobby();
  const struct {
    int friendId;
    const char* text;
  } cases[] = {{Bot(kBotInLobby).id, "被跟踪玩家已不在房间"},
               {Bot(kBotOffline).id, "被跟踪玩家已退出游戏"}};
  for (const auto& [friendId, text] : cases) {
    SCOPED_TRACE(text);
    Games().FllowFriendLoginGame(friendId);
    Advance(500ms);
    EXPECT_TRUE(Sees(_txt(text)));
    Advance(9s);
    EXPECT_FALSE(Sees(_txt("游戏加载失败！")));
    EXPECT_EQ(Games().Type(), GameType::GameLobby);
  }

  // Too little gold for the friend's table offers the quick pay of a room entry.
  std::vector<PaymentScene> offers;
  Navigate().Register<QuickPayScreen>([&](const auto& pay) { offers.push_back(pay.scene); });
  server.account().gold.Set(0);
  Games().FllowFriendLoginGame(Bot(kBotAtHoldem).id);
  Advance(9s);
  EXPECT_EQ(offers, std::vector{PaymentScene::Fastpay_LoginRoom});
  EXPECT_FALSE(Sees(_txt("游戏加载失败！")));
  EXPECT_EQ(Games().Type(), GameType::GameLobby);
}

}  // namespace
}  // namespace meja
