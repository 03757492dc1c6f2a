#include "Common/ActionQueue.h"
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/EventMessage.h"
#include "Common/Whereabouts.h"
#include "Controller/Dialog/Rewards/BustCtrl.h"
#include "FreeGoldTest.h"

#include <limits>
#include <utility>
#include <vector>

namespace meja {
namespace {

constexpr auto kReliefVideo = "Base.freeMoneyBankrupt";
constexpr int64_t kLost = 20'000;  // Below the stand-in's trigger of 100,000.

class BankruptRelief : public FreeGoldTest {
 protected:
  // The player has lost all but a little; the login's counts of today's reliefs stand.
  // A player below level 15 and without VIP, for the recommendation.
  void SetUp() override {
    FreeGoldTest::SetUp();
    Player().level = 10;
    Player().vipLv = 0;
    Bus().Publish(EventMessage::Update_Player);
  }
  void LoseGold(int64_t left = kLost) {
    server.account().gold.Set(left);
    Player().money = left;
    Bus().Publish(EventMessage::Update_Player);
  }
  void Check() {
    Navigate().Open(BankruptCheckStep{});
    Advance(1s);
  }
  std::string Choices() {
    std::string shown;
    for (int choice = 1; choice <= 3; ++choice) {
      const std::string path = "ListSubsidy/Subsidy_" + std::to_string(choice);
      shown += !IsShown(path) ? '-' : IsShown(path + "/LbTip") ? 'R' : 'S';
    }
    return shown;
  }
  // Queues a step behind the check, and tells whether it ran.
  std::shared_ptr<bool> QueueNext() {
    auto ran = std::make_shared<bool>(false);
    AddAction([ran] { *ran = true; });
    return ran;
  }
};

TEST_F(BankruptRelief, TheSubsidyAndThenTheVideoPayTheLedgersGoldAndCloseTheDialog) {
  LoseGold();
  Check();
  EXPECT_EQ(Choices(), "RSS");
  EXPECT_EQ(Label("Subsidy_2/LbMoney"), Figures("(+ 30,000)"));
  Shot("bankrupt-relief");

  const auto next = QueueNext();
  Tap("ListSubsidy/Subsidy_1");
  Tap("ListSubsidy/Subsidy_1");
  SeeReward();
  EXPECT_EQ(server.Calls(kClaim), 1);
  EXPECT_EQ(server.LastParams(kClaim)["type"].Text(), "bankrupt");
  EXPECT_EQ(Claimed("bankrupt"), 50'000);
  EXPECT_EQ(Config().status.bankrupt, 2);
  EXPECT_FALSE(IsShown("BustView"));
  EXPECT_TRUE(*next);
  ExpectGoldIsTheLedgers();

  // Before the second subsidy a player below level 15 is shown the video and its gold.
  LoseGold();
  Check();
  EXPECT_EQ(Choices(), "SRS");
  EXPECT_EQ(Label("Subsidy_2/LbTip"), Figures("+ 30,000"));
  Shot("bankrupt-relief-video");
  Tap("ListSubsidy/Subsidy_2");
  Tap("ListSubsidy/Subsidy_2");
  WatchVideo();
  SeeReward();
  EXPECT_EQ(server.Calls(kReliefVideo), 1);
  EXPECT_EQ(Claimed("bankrupt video"), 30'000);
  EXPECT_EQ(Config().status.bankruptad, 1);
  EXPECT_FALSE(IsShown("BustView"));
  ExpectGoldIsTheLedgers();
}

TEST_F(BankruptRelief, TapsDuringTheOpeningAnimationDoNothing) {
  LoseGold();
  Navigate().Open(BankruptCheckStep{});
  Advance(100ms);
  ASSERT_TRUE(IsShown("BustView"));
  Tap("ListSubsidy/Subsidy_1");
  Advance(1s);
  EXPECT_EQ(server.Calls(kClaim), 0);
  EXPECT_TRUE(IsShown("BustView"));
  Tap("ListSubsidy/Subsidy_1");
  SeeReward();
  EXPECT_EQ(server.Calls(kClaim), 1);
}

TEST_F(BankruptRelief, ARefusedOrLostClaimLeavesTheDialogOpenAndItsCloseRunsTheNextStep) {
  LoseGold();
  for (const bool isLost : {false, true}) {
    BreakClaims(isLost);
    Check();
    Tap("ListSubsidy/Subsidy_1");
    Advance(1s);
    DismissAlert();
    EXPECT_EQ(Choices(), "RSS") << isLost;
    EXPECT_EQ(server.gold(), kLost) << isLost;
    EXPECT_EQ(Config().status.bankrupt, 3) << isLost;
    const auto next = QueueNext();
    Tap("BustView/BtnClose");
    Advance(1s);
    EXPECT_FALSE(IsShown("BustView"));
    EXPECT_TRUE(*next) << isLost;
    server.Restore(kClaim);
  }
  ExpectGoldIsTheLedgers();
}

TEST_F(BankruptRelief, TheCheckOpensTheReliefTheBankBoxOrPassesOn) {
  // At a table nothing opens, and the queue waits.
  LoseGold();
  Where().type = GameType::Game99;
  auto next = QueueNext();
  Check();
  EXPECT_FALSE(IsShown("BustView"));
  EXPECT_FALSE(*next);
  Where().type = GameType::GameLobby;
  ClearAction();

  // Enough gold: the next step runs.
  LoseGold(500'000);
  next = QueueNext();
  Check();
  EXPECT_FALSE(IsShown("BustView"));
  EXPECT_TRUE(*next);

  // Little cash but savings in the bank: the bank box, which leads to the take-out side of the
  // safe box, and whose close runs the next step.
  std::optional<SafeBoxSide> side;
  Navigate().Register<BankScreen>([&](const BankScreen& screen) { side = screen.side; });
  LoseGold();
  Player().bankMoney = 400'000;
  next = QueueNext();
  Check();
  EXPECT_FALSE(IsShown("BustView"));
  EXPECT_TRUE(Sees(_txt("您银行中还有金币\n立即前往？")));
  Shot("bankrupt-bank-box");
  EXPECT_FALSE(*next);
  DismissAlert();
  EXPECT_EQ(side, SafeBoxSide::Take);
  EXPECT_TRUE(*next);
  ClearAction();
  Player().bankMoney = 0;

  // Nothing left for today: the store alone, centred, and recommended to a VIP.
  Config().status.bankrupt = 0;
  Config().status.bankruptad = 0;
  Player().vipLv = 1;
  Check();
  EXPECT_EQ(Choices(), "--R");
  // The one choice stands in the middle of the row.
  EXPECT_DOUBLE_EQ(Widget("ListSubsidy/Subsidy_3").LocalPosition().x, 0);
  Shot("bankrupt-relief-store");
  std::optional<PaymentScene> scene;
  Navigate().Register<StoreScreen>([&](const StoreScreen& screen) { scene = screen.scene; });
  Tap("ListSubsidy/Subsidy_3");
  Advance(1s);
  EXPECT_FALSE(IsShown("BustView"));
  EXPECT_EQ(scene, PaymentScene::Store_Bust);
}

TEST_F(BankruptRelief, TheVideoOfTheOfferPaysWithTheDialogClosedAndOnlyOnce) {
  LoseGold();
  Navigate().Open(BankruptVideoStep{});
  Navigate().Open(BankruptVideoStep{});
  WatchVideo();
  SeeReward();
  EXPECT_FALSE(IsShown("BustView"));
  EXPECT_EQ(server.Calls(kReliefVideo), 1);
  EXPECT_EQ(Claimed("bankrupt video"), 30'000);
  EXPECT_EQ(Config().status.bankruptad, 1);
  ExpectGoldIsTheLedgers();

  // A refused video pays nothing and shows no pop-up.
  server.Refuse(kReliefVideo, 1, "This video has been paid for.");
  Navigate().Open(BankruptVideoStep{});
  WatchVideo();
  DismissAlert();
  EXPECT_FALSE(IsShown("RewardEffectView"));
  EXPECT_EQ(Config().status.bankruptad, 1);
  ExpectGoldIsTheLedgers();
}

TEST_F(BankruptRelief, RecommendsAChoiceWhateverCountsTheServerGives) {
  LoseGold();
  for (const auto& [grants, left] :
       std::vector<std::pair<int, int>>{{3, std::numeric_limits<int>::min()},
                                        {std::numeric_limits<int>::min(), 5},
                                        {std::numeric_limits<int>::max(), -5}}) {
    Config().bankruptGrants = grants;
    Config().status.bankrupt = left;
    Check();
    EXPECT_TRUE(IsShown("BustView")) << grants << ", " << left;
    Back();
    Advance(1s);
  }
}

}  // namespace
}  // namespace meja
