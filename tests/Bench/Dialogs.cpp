// The first opening of each dialog, from the request to the first frame that draws it.
#include "Common/Destinations/Games.h"
#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Social.h"
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/Navigator.h"
#include "Controller/BroadcastCtrl.h"
#include "Controller/Dialog/Gifts/GiftDetailCtrl.h"
#include "Controller/Dialog/Offers/PropPayCtrl.h"
#include "Controller/Dialog/Quiz/QuizBetCtrl.h"
#include "Controller/Dialog/Quiz/QuizHelpCtrl.h"
#include "Controller/Dialog/Rewards/BustCtrl.h"
#include "Controller/Dialog/Rewards/ReviewCtrl.h"
#include "Controller/Dialog/Rewards/ShareStreakCtrl.h"
#include "Controller/Dialog/Room/AccountCtrl.h"
#include "Controller/Dialog/Room/BuyingControl.h"
#include "Controller/Dialog/Room/ChatCtrl.h"
#include "Controller/Dialog/Room/GameBoxCtrl.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/Dialog/Scraping/ScrapingFriendCtrls.h"
#include "Controller/Dialog/Scraping/ScrapingRecordCtrls.h"
#include "Controller/Dialog/Settings/CdkeyCtrl.h"
#include "Controller/Dialog/Store/PayLoadingCtrl.h"
#include "Controller/Dialog/Store/PayModeSelectCtrl.h"
#include "Controller/Dialog/Store/PayRecordCtrl.h"
#include "Controller/Dialog/Vip/VipLevelCtrl.h"
#include "Controller/GameCtrl.h"
#include "Controller/Lobby/AppExitCtrl.h"
#include "Controller/MessageBox.h"
#include "Controller/MiniSlot/SlotMachinesCtrl.h"
#include "Controller/RewardEffectBigCtrl.h"
#include "Controller/RewardEffectCtrl.h"
#include "Controller/Tournament/AccountSngCtrl.h"
#include "Controller/Tournament/IntegralRankCtrl.h"
#include "Controller/Tournament/MatchingCtrl.h"
#include "Controller/Tournament/SeasonSummaryCtrl.h"
#include "Controller/Tournament/TournamentHelpCtrl.h"
#include "Controller/Tournament/TournamentMsgCenterCtrl.h"
#include "Controller/Tournament/TournamentNoSeatUsersCtrl.h"
#include "Controller/UpgradeCtrl.h"
#include "Hotfix/HotfixBoxes.h"
#include "Measure.h"
#include "Support/OnlineTest.h"
#include "Support/Window.h"

namespace meja::bench {
namespace {

struct Opening {
  const char* name;
  void (*open)();
  bool isAtTable = false;
};

template <class Screen>
void Go() {
  Navigate().Open(Screen{});
}

template <class Screen, PaymentScene scene>
void Offer() {
  Navigate().Open(Screen{scene});
}

template <class Controller>
void New() {
  Module<Controller>().New();
}

// The stand-in's gold item in its hall's first place, at its open issue.
void OpenLotteryItem() { Navigate().Open(IndianaItemScreen{1001, 125, 11, 101}); }

void OfferUpdate() {
  Module<UpgradeBox>().ShowConfirm(
      {.message = "A new version is ready.", .version = "2.4.0", .reward = "5,000"}, [] {}, [] {});
}

// A piece of the stand-in's scratch card, to ask friends for or to give.
Json ScratchPiece() { return Json{{"id", 1}, {"num", 2}}; }

void ChoosePayMode() {
  constexpr auto kScene = PaymentScene::Firstpay_Btn;
  Module<PayModeSelectCtrl>().New({.payScene = kScene, .choices = ChoicesOf(kScene)});
}

// Every dialog that a player opens, each on its own. Those without a line open only within another,
// whose first opening draws them or whose choice fills them in later:
//   within the friends dialog: its tabs AddFriendsView and FriendsFBShareView, and FriendChatPanel;
//   within the bank: BankCheckWindow, BankFriendsWindow and BankOperateWindow;
//   within the lottery: IndianaHelp, and IndianaClaimForm among its records;
//   within the profile: PersonEditWindow; within the rankings: RankInvite;
//   within the quiz: QuizRecordView; within the activity centre: MutualAppView;
//   on the monopoly board after a roll: MonopolyRewardView;
//   at a table: TableMenuView and each table's own boxes, which its scene draws, and the small slot
//   machine's SlotMachinesView, which the stand-in's settings leave off.
constexpr Opening kOpenings[] = {
    {"Alert", [] { Boxes().CreateMessage("The table is full."); }},
    {"Confirm", [] { Boxes().CreateConfirm("Leave", "Leave the table?"); }},
    {"Exit", New<AppExitCtrl>},
    {"Horn", New<BroadcastCtrl>},
    {"LevelUp", New<UpgradeCtrl>},
    {"Update", OfferUpdate},
    {"Bust", New<BustCtrl>},
    {"Review", New<ReviewCtrl>},
    {"ShareStreak",
     [] { Module<ShareStreakCtrl>().New({.count = 5, .game = "QiuQiu", .gold = 250'000}); }},
    {"Reward", [] { Module<RewardEffectCtrl>().New({.money = 50'000}); }},
    {"BigReward", [] { Module<RewardEffectBigCtrl>().New({.money = 1'250'000}); }},
    {"Rooms", [] { Navigate().Open(RoomSelectScreen{GameType::Game99}); }},
    {"QiuQiuRules", Go<RulesScreen<GameType::Game99>>},
    {"PokerRules", Go<RulesScreen<GameType::GamePoker>>},
    {"Store", Go<StoreScreen>},
    {"StoreHelp", Go<StoreHelpScreen>},
    {"PayRecord", New<PayRecordCtrl>},
    {"PayMode", ChoosePayMode},
    {"PayWaiting", [] { Module<PayLoadingCtrl>().New(); }},
    {"QuickPay", Offer<QuickPayScreen, PaymentScene::Fastpay_99PayBtn>},
    {"CheapPay", Offer<CheapPayScreen, PaymentScene::Fastpay_99PayBtn>},
    {"BankerPay", Offer<BankerPayScreen, PaymentScene::Fastpay_99HBanker>},
    {"FirstPay", Go<FirstPayScreen>},
    {"Chest", Go<MysteriousChestScreen>},
    {"NobleGift", Go<NobleGiftScreen>},
    {"CardLottery", Go<PestaLotteryScreen>},
    {"RechargeRebate", Go<SumRechargeScreen>},
    {"VipCenter", Go<VipCenterScreen>},
    {"VipLevel", [] { Module<VipLevelCtrl>().New(VipChange::Upgrade); }},
    {"Bank", Go<BankScreen>},
    {"GiftMall", Go<GiftMallScreen>},
    {"GiftDetail", New<GiftDetailCtrl>},
    {"Tournament", Go<TournamentScreen>},
    {"TournamentHelp", New<TournamentHelpCtrl>},
    {"TournamentMail", New<TournamentMsgCenterCtrl>},
    {"TournamentRanking", New<IntegralRankCtrl>},
    {"SeasonOver", Go<TournamentOverScreen>},
    {"SeasonSummary", New<SeasonSummaryCtrl>},
    {"Matching", New<MatchingCtrl>},
    {"NoSeat", New<TournamentNoSeatUsersCtrl>},
    {"RegisterReward", Go<RegisterRewardScreen>},
    {"RecallGift", Go<RecallGiftScreen>},
    {"PushReward", Go<PushRewardScreen>},
    {"FreeGold", Go<FreeGoldScreen>},
    {"Activity", Go<ActivityScreen>},
    {"Luckwheel", Go<LuckwheelScreen>},
    {"Monopoly", Go<MonopolyScreen>},
    {"VideoAd", Go<VideoAdScreen>},
    {"Quiz", Go<QuizScreen>},
    {"QuizHelp", New<QuizHelpCtrl>},
    {"QuizBet",
     [] {
       Module<QuizBetCtrl>().New(
           Json{{"id", 1}, {"type", 1}, {"name", "Home"}, {"minRemainGold", 10'000}});
     }},
    {"Lottery", Go<IndianaScreen>},
    {"LotteryRecords", Go<IndianaRecordScreen>},
    {"LotteryItem", OpenLotteryItem},
    {"Friends", Go<FriendsScreen>},
    {"FriendPicker", Go<FriendPickerScreen>},
    {"Rank", Go<RankScreen>},
    {"Settings", Go<SettingsScreen>},
    {"GiftCode", New<CdkeyCtrl>},
    {"Scratch", Go<ScrapingScreen>},
    {"ScratchRewards", New<ScrapingRewardRecordCtrl>},
    {"ScratchGifts", New<ScrapingSendRecordCtrl>},
    {"ScratchAsk", [] { Module<ScrapingCallFriendCtrl>().New(ScratchPiece()); }},
    {"ScratchGive", [] { Module<ScrapingSendFriendCtrl>().New(ScratchPiece()); }},
    {"Profile", Go<PersonScreen>},
    {"Feedback", Go<FeedbackScreen>},
    {"MatchResult", New<AccountSngCtrl>, true},
    {"Spectators", Go<SpectatorListScreen>, true},
    {"PropPay", [] { Module<PropPayCtrl>().New(PaymentScene::Proppay_RoomSusun, {}); }, true},
    {"CarryIn", New<BuyingControl>, true},
    {"Chat", [] { Module<ChatCtrl>().Show(); }, true},
    {"PlayerBox", [] { Module<GameBoxCtrl>().Show(GameBoxCtrl::Player, Games().GetMySeat()); },
     true},
    {"RoomRewards", [] { Module<RoomRewardsCtrl>().Show(); }, true},
    {"SlotHelp", New<SlotMachinesHelpCtrl>, true},
    {"RoundResult", [] { Module<AccountCtrl>().New({.gain = 50'000, .showSeconds = 3}); }, true},
};

class FirstOpening : public OnlineTest, public testing::WithParamInterface<Opening> {};

TEST_P(FirstOpening, IsDrawn) {
  EnterLobby();
  if (GetParam().isAtTable) Games().LoginGame(GameType::Game99, /*roomId=*/0, /*gameLevel=*/1);
  Advance(2s);
  window::Settle();

  const std::size_t shownBefore = window::ShownItems().size();
  const double time = Milliseconds([this] {
    GetParam().open();
    Frame();  // It brings the stand-in's answers.
    window::Settle();
  });
  ASSERT_GT(window::ShownItems().size(), shownBefore) << "nothing has opened";
  Report("opening", time);
}

INSTANTIATE_TEST_SUITE_P(Dialog, FirstOpening, testing::ValuesIn(kOpenings),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace meja::bench
