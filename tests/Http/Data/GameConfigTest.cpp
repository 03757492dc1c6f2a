/*
 * Checks the configuration record that two answers fill in turn: SetConfig clears what an earlier
 * login left and takes the first part, and InitGameData completes it. The other tests cover the
 * values a room message brings, the bounds on its amounts, the offers found by payment scene and
 * the stored choice of auto buying. Much of the input is of the wrong type or out of range, and
 * the record must still end up with usable values.
 */
#include "Http/Data/GameConfig.h"

#include "Common/Amount.h"
#include "Http/Data/GamePlayer.h"
#include "Support/RecordsTest.h"

namespace meja {
namespace {

using ConfigRecord = RecordsTest;

TEST_F(ConfigRecord, ALoginResetsWhatTheInitAnswerCompletes) {
  // These two are left over from an earlier session, and SetConfig has to remove them.
  Config().shieldingList.insert(7);
  Config().reddottips.Set("task", 1);
  Config().SetConfig(Json::Parse(R"({
      "server": {"ip": "10.0.0.1", "port": "7000"},
      "reward": {"bankrupt": {"trigger_money": 100}},
      "reward_remain_times": {"playbox": {"playtime": 60}},
      "switch": {"open_notice": 1, "firstpay": 1, "otherpay": 3}})"));
  EXPECT_EQ(platform.settings.socketPort, 7000);
  EXPECT_EQ(Config().playbox.playtime, 60);
  EXPECT_EQ(Config().otherpay, 3);
  // The login's "switch" does not turn this one on. It comes on only with "open_status" in the
  // second answer, which leaves "firstpay" as it was.
  EXPECT_FALSE(Config().switches.IsOn("open_notice"));
  EXPECT_FALSE(Config().reddottips.IsOn("task"));
  EXPECT_TRUE(Config().shieldingList.empty());
  EXPECT_EQ(platform.videoAds.inits, 1);

  Config().InitGameData(Json::Parse(R"({"img_url": "img/", "recall": null,
      "open_status": {"open_notice": 1}, "reddottips": {"activity": {"wheel": 1}}})"));
  EXPECT_TRUE(Config().switches.IsOn("open_notice") && Config().switches.IsOn("firstpay"));
  EXPECT_EQ(Config().reddottips.Group("activity")["wheel"].Int(), 1);
  EXPECT_EQ(Config().GetImgRootUrl("a.png"), "http://img/a.png");
  EXPECT_TRUE(Config().recallData.IsAbsent());

  // Wallet and bank count together: 60 + 40 is exactly the trigger of 100 and not yet bust, while
  // 59 + 40 = 99 is.
  Player().money = 60;
  Player().bankMoney = 40;
  EXPECT_FALSE(Config().IsBust());
  --Player().money;
  EXPECT_TRUE(Config().IsBust());

  // A null "server" keeps the last address, whereas a "switch" that is no object still empties the
  // switches.
  Config().SetConfig({{"server", nullptr}, {"switch", 5}});
  EXPECT_EQ(platform.settings.socketAddress, "10.0.0.1");
  EXPECT_FALSE(Config().switches.Has("firstpay"));
}

TEST_F(ConfigRecord, ARoomGivesTheValuesThatItsMessageDeclares) {
  // A plain struct will do, since the values are taken from whichever getters the message has. It
  // has none for the small blind, so the 50 set below must fall to 0 and not survive from the last
  // room.
  struct {
    int game_id() const { return 14; }
    int64_t min_carry() const { return 5'000'000'000; }
    std::string big_blind() const { return "200"; }
    std::string room_ante() const { return "free"; }
    int max_seatcnt() const { return 0; }
  } message;
  Config().smallBlind = 50;
  Config().SetValues(RoomValues::From(message));
  EXPECT_EQ(Config().gameId, GameType::GamePoker);
  EXPECT_EQ(Config().minCarry, 5'000'000'000);
  EXPECT_EQ(Config().bigBlind, 200);
  // A text that is no number counts as 0.
  EXPECT_EQ(Config().roomAnte, 0);
  EXPECT_EQ(Config().smallBlind, 0);
  // A seat count of 0 gives way to 9.
  EXPECT_EQ(Config().maxSeatCnt, 9);
  EXPECT_EQ(Config().gameLv, 1);
}

TEST_F(ConfigRecord, ARoomsAmountsAreBoundedAsTheyArrive) {
  struct {
    int64_t min_carry() const { return INT64_MIN; }
    int64_t max_carry() const { return INT64_MAX; }
    // This text is too long for 64 bits, yet it has to end at the bound and not at 0.
    std::string default_carry() const { return "99999999999999999999999"; }
    std::string big_blind() const { return "-9223372036854775808"; }
    int64_t room_ante() const { return -1; }
    int64_t prop_price() const { return kMostGold + 1; }
  } message;
  Config().SetValues(RoomValues::From(message));
  EXPECT_EQ(Config().minCarry, -kMostGold);
  EXPECT_EQ(Config().maxCarry, kMostGold);
  EXPECT_EQ(Config().defCarry, kMostGold);
  EXPECT_EQ(Config().bigBlind, -kMostGold);
  // The bound limits the size and not the sign, so a small negative amount passes unchanged.
  EXPECT_EQ(Config().roomAnte, -1);
  EXPECT_EQ(Config().propGold, kMostGold);

  Config().SetConfig(
      Json::Parse(R"({"reward": {"bankrupt": {"trigger_money": -9223372036854775808}},
      "reward_remain_times": {"bankrupt_money": "9223372036854775807"}})"));
  EXPECT_EQ(Config().bankruptMoney, -kMostGold);
  EXPECT_EQ(Config().status.bankrupt_money, kMostGold);
}

TEST_F(ConfigRecord, OffersAreFoundByScene) {
  EXPECT_FALSE(Config().GetGiftByPayScene(PaymentScene::Fastpay_99Sitdown));
  // Entries that cannot be used are dropped one by one: the null, and the mode whose second part
  // is no number. From "4-21-1-5000000000" the second part becomes the goods id and the last the
  // gold; in "5-22-3-0.99" the last part is a price.
  Config().SetPaySceneData(Json::Parse(R"({"": {}, "multi_mode_ids": [1, null, "3"],
      "sitdown": {"mode_list": ["4-x-1-9", null, "4-21-1-5000000000"]},
      "paypoker": {"mode_list": ["5-22-3-0.99"], "multi_goods": {"rate": 0.5}}})"));
  EXPECT_FALSE(Config().GetGiftByPayScene(PaymentScene::Store_LobbyPlus));
  EXPECT_FALSE(Config().GetGiftByPayScene(PaymentScene::Fastpay_Tips));
  EXPECT_EQ(Config().GetMultiModeIds(), (std::vector{1, 3}));

  const auto sitdown = Config().GetGiftByPayScene(PaymentScene::Fastpay_99Sitdown).value();
  ASSERT_EQ(sitdown.mode_list.size(), 1u);
  EXPECT_EQ(sitdown.mode_list[0].goodsId, 21);
  EXPECT_EQ(sitdown.mode_list[0].gold, 5'000'000'000);
  EXPECT_FALSE(sitdown.multi_goods);
  const auto pesta = Config().GetGiftByPayScene(PaymentScene::Pesta_Lobby).value();
  EXPECT_EQ(pesta.mode_list.at(0).price, 0.99);
  EXPECT_EQ(pesta.multi_goods.value().rate, 0.5);
}

TEST_F(ConfigRecord, AutoBuyingIsOnUntilItIsTurnedOff) {
  EXPECT_TRUE(Config().GetAutoBuying());
  Config().SetAutoBuying(false);
  // A newly made record reads the choice back, so it is kept outside the object.
  EXPECT_FALSE(GameConfig().GetAutoBuying());
}

}  // namespace
}  // namespace meja
