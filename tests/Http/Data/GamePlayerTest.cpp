/*
 * Checks the player record from login to logout. SetPlayer fills it as a whole, the Update methods
 * change parts of it from later answers, and ClearLogin empties it again. The tests share three
 * rules: a bad value leaves the last good one standing, balances stay between zero and kMostGold,
 * and a new login keeps nothing of the player before. The public part also travels to other
 * players as JSON, and what comes back from them is read with the same care. The level and VIP
 * tables are tested at their edges.
 */
#include "Http/Data/GamePlayer.h"

#include "Common/ActionQueue.h"
#include "Common/Amount.h"
#include "Common/EventMessage.h"
#include "Host/Io/KeyValueStore.h"
#include "Http/Data/LevelTable.h"
#include "Http/Data/VipConfig.h"
#include "Support/RecordsTest.h"

namespace meja {
namespace {

class PlayerRecord : public RecordsTest {
 protected:
  PlayerRecord() {
    // Numbers arrive both as numbers and as text, and the list of rounds holds a null that must be
    // passed over.
    Player().SetPlayer(LoginType::Guest, Json::Parse(R"({
        "mid": 5021, "nick": "Ani", "money": "9000000000", "token": "t", "exp": 1300, "horn": 2,
        "avatar": "http://cdn/", "vipinfo": {"vip": "4", "currency": "THB"},
        "bank": {"secret": 1, "bankmoney": 70},
        "rounds": [null, {"gameid": 8, "won_times": 3, "lost_times": 1}]})"));
    // The listener is added after the login, so updates counts only what a test itself causes.
    Bus().Listen(scope, EventMessage::Update_Player, [this] { ++updates; });
  }

  const Json profile{{"id", "77"}, {"token_for_business", "biz"}, {"access_token", "secret"}};
  int updates = 0;
};

TEST_F(PlayerRecord, ALoginFillsItAndTheNextLeavesNothingOfTheFirst) {
  EXPECT_EQ(Player().money, 9'000'000'000);
  // The level is worked out from the experience: 1300 is exactly where level 9 begins.
  EXPECT_EQ(Player().level, 9);
  EXPECT_EQ(Player().vipLv, 4);
  EXPECT_TRUE(Player().bankPassword);
  EXPECT_EQ(Player().avatar, "http://cdn/5021_0.jpg-small");
  EXPECT_EQ(platform.analytics.Named("login_game").size(), 1u);

  // A second login without a logout in between. "lots" is no number and counts as 0, and what the
  // answer leaves out goes back to its default and does not keep the first player's value.
  ASSERT_TRUE(Player().SetPlayer(LoginType::Facebook, {{"mid", 6}, {"money", "lots"}}));
  EXPECT_EQ(Player().TotalMoney(), 0);
  EXPECT_EQ(Player().level, 1);
  EXPECT_EQ(Player().horn, 0);
  EXPECT_EQ(Player().vipLv, 0);
  EXPECT_EQ(Player().vipCurrency, "IDR");
  EXPECT_EQ(Player().giftnobleDays, -1);
  EXPECT_FALSE(Player().bankPassword);
  EXPECT_EQ(Player().GetLastLogin(), LoginType::Facebook);
}

TEST_F(PlayerRecord, BadValuesLeaveTheLastGoodOnes) {
  // An empty text, a null, a word, a list, an object and a number beyond the range of a double.
  for (const char* text : {"", "null", "\"x\"", "[1]", "{}", "1e400"}) {
    SCOPED_TRACE(text);
    const Json bad = Json::Parse(text);
    // The two "_add" members are good numbers on purpose. With no valid total beside them they
    // must not be reported as a reward.
    const Json record{{"mid", bad},    {"money", bad},  {"money_add", 5},
                      {"horn", bad},   {"horn_add", 1}, {"bankmoney", bad},
                      {"secret", bad}, {"vip", bad},    {"gifts", bad}};
    // Without a usable "mid" the login is refused as a whole and the player already there stays,
    // with 9000000000 + 70 gold in all.
    EXPECT_FALSE(Player().SetPlayer(LoginType::Facebook, record));
    Player().UpdateMoney(bad);
    Player().UpdateExp(bad);
    Player().UpdateVip(record);
    Player().UpdateSafeBox(record);
    const RewardItems reward = Player().UpdatePlayer(record);

    EXPECT_FALSE(reward.money || reward.horn || !reward.gifts.empty());
    EXPECT_EQ(Player().TotalMoney(), 9'000'000'070);
    EXPECT_EQ(Player().exp, 1300);
    EXPECT_EQ(Player().horn, 2);
    EXPECT_EQ(Player().vipLv, 4);
    EXPECT_TRUE(Player().bankPassword);
  }
}

TEST_F(PlayerRecord, ARewardSetsTheTotalsAndTellsWhatWasAdded) {
  // "money" is the new total and "reward" the part that was added, so the balance becomes 900 and
  // the reward 100. "horn_add" comes without "horn" and is therefore ignored. The first gift's
  // icon becomes the player's own.
  const RewardItems reward = Player().UpdatePlayer(Json::Parse(R"({
      "money": 900, "reward": 100, "sortcard": 7, "sortcard_add": 2, "horn_add": 9,
      "gifts": [{"gift_icon": "rose", "gift_id": 4}, {"gift_icon": "car", "gift_name": "Car"}]})"));
  EXPECT_EQ(Player().money, 900);
  EXPECT_EQ(Player().trimtool, 7);
  EXPECT_EQ(Player().giftIcon, "rose");
  EXPECT_EQ(reward.money, 100);
  EXPECT_EQ(reward.sortcard, 2);
  EXPECT_EQ(reward.horn, std::nullopt);
  ASSERT_EQ(reward.gifts.size(), 2u);
  EXPECT_EQ(reward.gifts[1].name, "Car");
  EXPECT_EQ(updates, 1);

  // When both are sent, "money_add" wins over "reward". The flag keeps the event from being sent,
  // so the count stays at 1.
  EXPECT_EQ(Player().UpdatePlayer({{"money", 1}, {"money_add", 2}, {"reward", 3}}, true).money, 2);
  EXPECT_EQ(updates, 1);
}

TEST_F(PlayerRecord, GoldIsNeverBelowNothingNorBeyondTheBound) {
  constexpr int64_t kOver = kMostGold + 1;
  // Each value is read in two ways. A balance is held between 0 and kMostGold, while an amount may
  // be negative down to -kMostGold: -1 gives a balance of 0 but an amount of -1.
  const struct {
    Json sent;
    int64_t balance, amount;
  } kCases[] = {{INT64_MIN, 0, -kMostGold},
                {"-9223372036854775808", 0, -kMostGold},
                {-1, 0, -1},
                {0, 0, 0},
                {kOver, kMostGold, kMostGold},
                {"1000000000000001", kMostGold, kMostGold},
                {INT64_MAX, kMostGold, kMostGold},
                {"9223372036854775807", kMostGold, kMostGold}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sent.Dump());
    const Json bank{{"bankmoney", c.sent}, {"remainlimit", c.sent}, {"transferlimit", c.sent}};
    ASSERT_TRUE(
        Player().SetPlayer(LoginType::Guest, {{"mid", 5021}, {"money", c.sent}, {"bank", bank}}));
    EXPECT_EQ(Player().money, c.balance);
    EXPECT_EQ(Player().bankMoney, c.balance);
    EXPECT_EQ(Player().remainLimit, c.amount);
    EXPECT_EQ(Player().transferLimit, c.amount);
    // The sum has the same bound as its parts, so two full balances still make kMostGold.
    EXPECT_EQ(Player().TotalMoney(), std::min(2 * c.balance, kMostGold));

    // No case expects 500, so an update that left the old balance in place would be noticed.
    Player().money = Player().bankMoney = 500;
    Player().UpdateMoney(c.sent);
    Player().UpdateSafeBox(bank);
    EXPECT_EQ(Player().money, c.balance);
    EXPECT_EQ(Player().bankMoney, c.balance);

    Player().money = 500;
    EXPECT_EQ(Player().UpdatePlayer({{"money", c.sent}, {"money_add", c.sent}}).money, c.amount);
    EXPECT_EQ(Player().money, c.balance);
  }
}

TEST_F(PlayerRecord, PublicInfoTravelsAsJsonAndAPeersMayBeAnything) {
  // Game99 already has 3 wins and 1 loss from the login, and adding one win makes 4 and 1. There
  // is no row for GameRemi yet, so setting it appends one.
  AddGameData(Player().gameInfo, GameType::Game99, 1, 0);
  SetGameData(Player().gameInfo, GameType::GameRemi, 0, 2);
  Player().InitPlayerData({{"match_rank", 12}});
  EXPECT_EQ(
      Player().ToString(),
      R"({"name":"Ani","sex":0,"avatar":"http://cdn/5021_0.jpg-small","gameInfo":[)"
      R"({"gameid":8,"won_times":4,"lost_times":1},)"
      R"({"gameid":13,"won_times":0,"lost_times":2}],"vipLv":4,"giftIcon":"","matchRank":12})");
  // The reference to the base type limits the comparison to the part that travels.
  const PlayerPublicInfo& own = Player();
  EXPECT_EQ(PlayerPublicInfo::Parse(own.ToString()), own);

  // Text that breaks off gives an untouched default record, not a half-filled one.
  EXPECT_EQ(PlayerPublicInfo::Parse("{\"name\":"), PlayerPublicInfo{});
  // The level is cut to the highest there is, and a number in place of the list gives no games.
  // Names are shortened by characters: each of these letters takes three bytes in UTF-8, so a cut
  // by bytes could split one.
  const auto peer = PlayerPublicInfo::Parse(R"({"name":"สมชายใจดี","vipLv":99,"gameInfo":7})");
  EXPECT_EQ(peer.vipLv, VipConfig::MaxLevel);
  EXPECT_EQ(peer.GetShortName(), "สมช...");
  EXPECT_EQ(peer.GetLongName(), "สมชาย");
  EXPECT_EQ(GetGameData(peer.gameInfo, GameType::Game99), std::nullopt);
}

TEST_F(PlayerRecord, OnlyARealSocialIdLeadsToTheSocialPicture) {
  platform.settings.socialGraphUrl = "https://graph";
  // The id becomes part of the address, so anything but a real number falls back to the game's own
  // picture.
  for (const char* id : {"", "0", "nil", "../me?x="}) {
    EXPECT_EQ(Player().GetAvatarUrl(9, id, ImageSize::Large), "http://cdn/9_0.jpg");
  }
  EXPECT_EQ(Player().GetAvatarUrl(9, "77"), "https://graph/v2.8/77/picture?type=normal");
}

TEST_F(PlayerRecord, TheSocialProfileIsASecretThatLastsAWeek) {
  Player().SetFacebook(profile, true);
  EXPECT_EQ(Module<KeyValueStore>().Get("Facebook_Key"), "");

  GamePlayer nextRun;
  // 604800 s are 7 days of 86400 s. The profile still holds at that very second and has lapsed one
  // second later.
  platform.clock.offsetSeconds = 604800;
  nextRun.InitFacebook();
  EXPECT_TRUE(nextRun.fb_ver);
  EXPECT_EQ(nextRun.fb_token, "secret");
  ++platform.clock.offsetSeconds;
  nextRun.InitFacebook();
  EXPECT_FALSE(nextRun.fb_ver);

  // This profile lacks both tokens, so it is not taken over: the verified state ends, but the
  // earlier id stays.
  Player().SetFacebook({{"id", "78"}}, true);
  EXPECT_FALSE(Player().fb_ver);
  EXPECT_EQ(Player().fb_id, "77");
}

TEST_F(PlayerRecord, ALogoutForgetsTheLoginAndAReloginKeepsIt) {
  Player().SetFacebook(profile, true);
  // The pop-up waits in the queue when the player leaves. ClearLogin has to drop it, or DoAction
  // would run it and fail the test.
  AddAction([] { ADD_FAILURE() << "a pop-up outlived its player"; });
  // The flag means that the same account will log in again: the session ends, but the kind of
  // login and the stored profile stay. The call without it, further down, removes both and logs
  // out of the social network too.
  Player().ClearLogin(true);
  DoAction();
  EXPECT_FALSE(Player().IsSignedIn());
  EXPECT_EQ(socket.closes, 1);
  EXPECT_EQ(Player().token, "");
  EXPECT_EQ(Player().GetLastLogin(), LoginType::Guest);
  EXPECT_NE(platform.secrets.Get("Facebook_Key"), "");
  EXPECT_EQ(platform.social.logouts, 0);

  Player().ClearLogin();
  EXPECT_EQ(Player().GetLastLogin(), LoginType::None);
  EXPECT_EQ(platform.secrets.Get("Facebook_Key"), "");
  EXPECT_EQ(platform.social.logouts, 1);
}

TEST(LevelTable, ProgressStaysInsideItsBarAndIsFullAtTheTop) {
  // Negative experience counts as none. Level 8 spans 360 points, so 1299 is its last point and
  // 1300 starts level 9 at 0. The top level has nothing left to reach and shows the last span as
  // full.
  const struct {
    int64_t exp;
    int level;
    int64_t gained, span;
  } cases[] = {{-5, 1, 0, 10},
               {9, 1, 9, 10},
               {1299, 8, 359, 360},
               {1300, 9, 0, 420},
               {1110619, 49, 299999, 300000},
               {1110620, 50, 300000, 300000}};
  for (const auto& row : cases) {
    const LevelProgress progress = GetLevelProgress(row.exp);
    EXPECT_EQ(std::tie(progress.level, progress.gained, progress.span),
              std::tie(row.level, row.gained, row.span));
  }
}

TEST(VipTable, AnyLevelAndCurrencyHasARow) {
  EXPECT_EQ(VipConfig::GetLevel(-1).maxFriends, 50);
  // An empty charge is not the same as a charge of 0, so the two must stay distinct.
  EXPECT_EQ(VipConfig::GetLevel(3).serviceCharge, std::nullopt);
  EXPECT_EQ(VipConfig::GetLevel(11).serviceCharge, 0);
  EXPECT_EQ(VipConfig::GetLevel(1).PaySum("MYR"), 0.99);
}

}  // namespace
}  // namespace meja
