/*
 * Checks which offers open when the player's gold runs short, and in what order the pop-ups come
 * after a login. No real screen is involved: Serve registers a handler that only notes a request's
 * name and scene, so a text such as "chest:MagicboxBankrupt " tells both what opened and in which
 * order. A check may open something at once and queue more, and DoAction then moves the queue on
 * as closing a dialog would.
 */
#include "Common/ActionQueue.h"
#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/Whereabouts.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/RecordsTest.h"

namespace meja {
namespace {

class Offers : public RecordsTest {
 protected:
  Offers() {
    // With 10 gold, a check for 11 falls short and a check for 10 passes.
    Serve<QuickPayScreen>("quick");
    Serve<BankruptCheckStep>("bankrupt");
    Player().money = 10;
  }

  template <class Request>
  void Serve(std::string name) {
    // The name is captured by value because the handler is called long after Serve has returned.
    Navigate().Register<Request>([this, name](const Request& request) {
      opened_ += name;
      // Only requests that have a scene get the tag, so the bankrupt step is noted by its bare
      // name.
      if constexpr (requires { request.scene; }) (opened_ += ':') += SceneTag(request.scene);
      opened_ += ' ';
    });
  }
  // What has opened since the last call.
  std::string Opened() { return std::exchange(opened_, {}); }
  // The same, after closing dialog upon dialog.
  std::string OpenedInTurn() {
    // Twelve is more than the longest queue here; the calls left over must add nothing.
    for (int closes = 0; closes < 12; ++closes) DoAction();
    return Opened();
  }

 private:
  std::string opened_;
};

TEST_F(Offers, APayerGetsTheChestFourTimesADay) {
  Serve<MysteriousChestScreen>("chest");
  Player().paysum = 0.99;
  for (int time = 0; time < 4; ++time) {
    EXPECT_FALSE(Config().CheckMoneyEnough(11));
    EXPECT_EQ(Opened(), "chest:MagicboxBankrupt ");
    EXPECT_EQ(OpenedInTurn(), "bankrupt ");
  }
  Config().CheckMoneyEnough(11);
  EXPECT_EQ(Opened(), "bankrupt ");

  // The count belongs to the local day, so the chest is on offer again after midnight. StopUnfold
  // then ends it for that day at once, without four showings.
  platform.clock.offsetSeconds = 12 * 3600;  // Local midnight.
  EXPECT_TRUE(Config().IsUnfold(AutoOffer::Mysterious));
  Config().StopUnfold(AutoOffer::Mysterious);
  EXPECT_FALSE(Config().IsUnfold(AutoOffer::Mysterious));
}

TEST_F(Offers, TheFirstPurchaseCountsEvenWhileItsSwitchIsOff) {
  Serve<FirstPayScreen>("first");
  // These three checks use up turns although nothing is shown. Once the switch is on, the offer
  // opens a single time and the next check goes straight to the bankrupt step.
  for (int time = 0; time < 3; ++time) Config().CheckMoneyEnough(11);
  EXPECT_EQ(Opened(), "bankrupt bankrupt bankrupt ");
  Config().switches.Set("firstpay", 1);
  Config().CheckMoneyEnough(11);
  EXPECT_EQ(OpenedInTurn(), "first:FirstpayBankrupt bankrupt ");
  Config().CheckMoneyEnough(11);
  EXPECT_EQ(OpenedInTurn(), "bankrupt ");
}

TEST_F(Offers, AtATableOnlyASceneOpensAnything) {
  Where().type = GameType::Game99;
  EXPECT_TRUE(Config().CheckMoneyEnough(10, PaymentScene::Fastpay_Tips));
  EXPECT_FALSE(Config().CheckMoneyEnough(11));
  Config().InitGameAction();
  EXPECT_EQ(OpenedInTurn(), "");
  EXPECT_FALSE(Config().CheckMoneyEnough(11, PaymentScene::Fastpay_Tips));
  EXPECT_EQ(OpenedInTurn(), "quick:FastpayTips ");
}

TEST_F(Offers, TheCheckAfterAGameDependsOnTheGame) {
  // The player's 10 gold is below both bounds, so only the last game decides what opens.
  Config().minMoney = 50;
  Config().bankruptMoney = 20;
  Where().lastLoginGame = GameType::GameGapleNew;
  Config().AddMoneyInsufficientAction();
  EXPECT_EQ(OpenedInTurn(), "quick:FastpayLogoutGame ");
  Where().lastLoginGame = GameType::Game99;
  Config().AddMoneyInsufficientAction();
  EXPECT_EQ(OpenedInTurn(), "bankrupt ");

  // Exactly bankruptMoney is still enough: the bound itself does not count as bankrupt.
  Player().money = 20;
  Config().AddMoneyInsufficientAction();
  AddOpenAction(BankruptCheckStep{});
  DoAction();
  EXPECT_EQ(Opened(), "");
}

TEST_F(Offers, LoginPopUpsComeInOrderAndPassOverWhatNobodyServes) {
  Serve<RegisterRewardScreen>("register");
  Serve<NobleGiftScreen>("noble");
  Serve<PushRewardScreen>("push");
  Serve<TournamentOverScreen>("season");
  Serve<VipLevelCheckStep>("vip");
  Serve<FreeGoldScreen>("free");
  // Empty data brings up only the VIP and bankrupt steps, although the other screens are served
  // too.
  Config().InitGameData({});
  EXPECT_EQ(Opened(), "vip ");
  EXPECT_EQ(OpenedInTurn(), "bankrupt ");

  Config().SetConfig(Json::Parse(
      R"({"reward_remain_times": {"register": 1, "giftnoble": 1}, "switch": {"season_pop": 0}})"));
  Config().InitGameData(
      Json::Parse(R"({"recall": {}, "push_info": {}, "reddottips": {"login": 1}})"));
  EXPECT_EQ(Opened(), "register ");
  EXPECT_EQ(OpenedInTurn(), "noble:GiftnobleLobbyBtn push season vip free bankrupt ");
}

}  // namespace
}  // namespace meja
