// What a new player meets, as the stand-in makes one at a device's first login.
#include "Http/Data/GamePlayer.h"
#include "Support/OnlineTest.h"
#include "standin/Friends.h"
#include "standin/Mail.h"
#include "standin/Quiz.h"

namespace meja {
namespace {

class NewPlayer : public OnlineTest {
 protected:
  Json Ask(const char* method) {
    const standin::Account& player = server.account();
    return server
        .Call({{"method", method},
               {"param", Json::Object()},
               {"mid", player.id},
               {"token", player.token}},
              {})
        .data;
  }
};

TEST_F(NewPlayer, TheStandInMakesANewPlayerAndOnlyTheTestsAskForTheSeasonedOne) {
  const SystemClock clock;
  standin::Server standin(clock, {});
  standin::Account& first = standin.accounts().Latest();
  EXPECT_EQ(first.gold.balance(), 200'000);
  EXPECT_EQ(first.exp, 0);
  EXPECT_EQ(first.vip, 0);
  EXPECT_EQ(first.rounds, Json::List());
  EXPECT_TRUE(first.isNewcomer);
  EXPECT_TRUE(standin.State<standin::FriendBook>().FriendsOf(first).empty());

  standin.accounts().MakeSeasoned(first);
  EXPECT_EQ(first.gold.balance(), 120'000'000);
  EXPECT_EQ(first.vip, 5);
  EXPECT_FALSE(first.isNewcomer);
  // The tests' own server starts with a new player too, and gives the seasoned one, with his
  // friends of old, to a test that asks for him.
  EXPECT_EQ(server.account().vip, 0);
  EXPECT_TRUE(server.account().isNewcomer);
  server.MakeSeasoned();
  EXPECT_EQ(server.account().vip, 5);
  EXPECT_EQ(server.State<standin::FriendBook>().FriendsOf(server.account()).size(),
            standin::FriendBook::kFirstFriends);
}

TEST_F(NewPlayer, SignsInAtTheFirstLevelWithoutVipAndIsGreetedByTheRegistrationReward) {
  Launch();
  LogInAsGuest();
  Advance(1s);
  EXPECT_EQ(Player().level, 1);
  EXPECT_EQ(Player().vipLv, 0);
  EXPECT_EQ(Player().money, 200'000);
  ASSERT_TRUE(IsShown("RewardView"));
  EXPECT_TRUE(IsShown("Chests/Chest_1/Border"));
  Shot("new-player-registration");

  // Nothing of his is older than his account.
  EXPECT_EQ(Ask("Friend.friends")["list"], Json::List());
  const auto& letters = server.State<standin::Mail>().Of(server.account()).letters;
  ASSERT_EQ(letters.size(), 1U);
  EXPECT_EQ(letters[0].hoursAgo, 0);
  Ask("SportGuess.logIndex");
  EXPECT_TRUE(server.State<standin::Quiz>().byPlayer[server.account().id].bets.empty());
  EXPECT_EQ(Ask("Base.todayPlayInfo")["today_play"].Int(), 0);
}

}  // namespace
}  // namespace meja
