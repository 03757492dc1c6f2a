// The flows of GameConfig: what a player short of money is offered, and what greets a login.
#include "Common/ActionQueue.h"
#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Store.h"
#include "Common/Destinations/Vip.h"
#include "Common/PlayerCache.h"
#include "Common/Whereabouts.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

constexpr int kAutoOffersPerDay = 4;

std::string KindName(AutoOffer kind) {
  return kind == AutoOffer::Mysterious ? "Mysterious" : "FirstPay";
}
// For the first purchase, DayFirstPay holds the date and AutoUnfoldFirstPay how often the offer
// has opened on it.
std::string DayKey(AutoOffer kind) { return "Day" + KindName(kind); }
std::string CountKey(AutoOffer kind) { return "AutoUnfold" + KindName(kind); }

template <class Offer>
void OfferBeforeBankruptCheck(const Offer& offer) {
  // Queued first, since an offer whose goods are missing passes on at once.
  AddOpenAction(BankruptCheckStep{});
  OpenOrPassOn(offer);
}

void HelpInLobby(GameConfig& config) {
  // A player who has paid is offered the chest, one who has not the first purchase. Each kind has
  // its own daily count, and once that is used up only the bankrupt check is left.
  const bool hasPaid = Player().paysum > 0;
  // The day's count is used even while the first-purchase switch is off.
  const bool mayOffer = config.IsUnfold(hasPaid ? AutoOffer::Mysterious : AutoOffer::FirstPay);
  if (mayOffer && hasPaid) {
    OfferBeforeBankruptCheck(MysteriousChestScreen{PaymentScene::Magicbox_Bankrupt});
  } else if (mayOffer && config.switches.IsOn("firstpay")) {
    OfferBeforeBankruptCheck(FirstPayScreen{PaymentScene::Firstpay_Bankrupt});
  } else {
    OpenOrPassOn(BankruptCheckStep{});
  }
}

}  // namespace

bool GameConfig::IsUnfold(AutoOffer kind) {
  const std::string today = Today();
  const bool sameDay = Cache().GetValue(DayKey(kind)) == today;
  // A count from another day reads as 0. The fourth call of a day finds 3, stores 4 and says yes;
  // the fifth finds 4, says no and stores nothing.
  const int64_t count = sameDay ? Cache().GetNumber(CountKey(kind)) : 0;
  if (count >= kAutoOffersPerDay) return false;
  Cache().SetValue(DayKey(kind), today);
  Cache().SetValue(CountKey(kind), count + 1);
  return true;
}

// A full count makes IsUnfold refuse for the rest of the day stored beside it.
void GameConfig::StopUnfold(AutoOffer kind) { Cache().SetValue(CountKey(kind), kAutoOffersPerDay); }

bool GameConfig::CheckMoneyEnough(int64_t limit, PaymentScene scene) {
  // Only carried money counts here, not the safe box. In the lobby the scene is ignored; elsewhere
  // a shortage without a scene opens nothing and just returns false.
  if (Player().money >= limit) return true;
  if (Where().InLobby()) {
    HelpInLobby(*this);
  } else if (scene != PaymentScene::None) {
    QuickPay(scene);
  }
  return false;
}

void GameConfig::AddMoneyInsufficientAction() {
  using enum GameType;
  const auto game = Where().lastLoginGame;
  const bool leavesWhenShort = game == Game4A || game == GameGaple || game == GameGapleNew;
  // The shortage is judged at once against the room's minimum, while the check queued below reads
  // the money when its turn comes.
  if (leavesWhenShort && Player().money < minMoney) {
    AddOpenAction(QuickPayScreen{PaymentScene::Fastpay_LogoutGame});
  } else {
    // With enough money the chain ends here.
    AddAction([this] { CheckMoneyEnough(bankruptMoney); });
  }
}

void GameConfig::InitGameAction() {
  if (!Where().InLobby()) return;
  // The steps are queued in the order in which they greet the player, and DoAction at the end
  // starts them.
  if (status.registration > 0) AddOpenAction(RegisterRewardScreen{});
  if (status.giftnoble > 0) AddOpenAction(NobleGiftScreen{NobleGiftState::Reward});
  if (recallData.HasValue()) AddOpenAction(RecallGiftScreen{});
  if (pushRewardData.HasValue()) AddOpenAction(PushRewardScreen{});
  // The key alone is enough, even with the value 0.
  if (switches.Has("season_pop")) AddOpenAction(TournamentOverScreen{});
  AddOpenAction(DailyActivityStep{});
  // The level is read when the step's turn comes, not while the queue is filled.
  AddAction([] { OpenOrPassOn(VipLevelCheckStep{Json{{"vip", Player().vipLv}}}); });
  if (reddottips.IsOn("login")) AddOpenAction(FreeGoldScreen{});
  AddOpenAction(BankruptCheckStep{});
  AddOpenAction(GuideStep{});
  DoAction();
}

void GameConfig::QuickPay(PaymentScene scene) { Navigate().Open(QuickPayScreen{scene}); }
void GameConfig::CheapPay(PaymentScene scene) { Navigate().Open(CheapPayScreen{scene}); }
void GameConfig::BankerPay(PaymentScene scene) { Navigate().Open(BankerPayScreen{scene}); }

void GameConfig::LoadGoodsData(Scope& scope, std::function<void(int code)> done) {
  // The callback moves into the step, so the fallback below has to call it from there.
  const LoadGoodsStep step{{scope, std::move(done)}};
  // Without a store there is nothing to wait for.
  if (!Navigate().Open(step)) step.done(0);
}

}  // namespace meja
