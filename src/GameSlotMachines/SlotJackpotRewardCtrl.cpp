/*
 * Opens on one of two routes chosen by the jackpot's size: a pack queried from the store, or a
 * rewarded video. Each tap copies what its delivery needs out of request_, because the reward may
 * arrive after the dialog has closed or opened for another offer. Both routes end by hiding the
 * remembered menu button and dismissing the dialog if it is open.
 */
#include "GameSlotMachines/SlotJackpotRewardCtrl.h"

#include "Common/Amount.h"
#include "Common/Destinations/Games.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Store/PayOffer.h"
#include "Controller/Dialog/Store/PriceText.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/RewardEffectCtrl.h"
#include "GameSlotMachines/SlotHelpCtrl.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"

namespace meja::slot {
namespace {

constexpr PaymentScene kScene = PaymentScene::Fastpay_SlotJackpot;

Json RewardOf(int64_t money) { return {{"money", money}}; }

// What the offer reads of a pack of the answer's list.
StoreGoods ReadPack(const Json& record) {
  return {.id = record["id"].Int(),
          .mode_id = record["mode_id"].Int(),
          .price = record["price"].Number(),
          .currency = record["currency"].Text(),
          .identifier = record["identifier"].Text(),
          .num_origin = ReadAmount(record["num_origin"], 0),
          .num_real = ReadAmount(record["num_real"], 0)};
}

}  // namespace

SlotJackpotRewardCtrl::SlotJackpotRewardCtrl()
    : video_({.send = [this](Scope& scope, const std::string& source, auto done) {
        // Reads watchedMoney_ when the video is reported, not when the controller is built, so the
        // server gets the amount of the offer that was tapped.
        Http().AdCallBack(scope, kSlotJackpotAd, source, RewardOf(watchedMoney_), done);
      }}) {}

void SlotJackpotRewardCtrl::OnCreate() {
  ++openings_;
  const int64_t amount = request_.rewardMoney;
  view_.titleMini.SetActive(request_.isMini);
  view_.titleMega.SetActive(!request_.isMini);
  view_.lbReward.SetLabel(numberString(amount));
  view_.lbFrom.SetLabel(Format(_txt("来自%s"), EscapeMarkup(request_.fromName)));
  // Both buttons start hidden, so a pack query that fails or returns an empty list leaves the
  // offer with no button and a blank prompt.
  view_.btnBuy.SetActive(false);
  view_.btnWatch.SetActive(false);
  view_.lbPrompt.SetLabel("");
  // The limit itself still goes to the video: 3,000,000 shows the watch button, 3,000,001 asks for
  // a pack.
  if (amount > kMaxAdReward) return AskForPack();
  view_.btnWatch.SetActive(true);
  AddClick(view_.btnWatch, [this] { OnWatch(); });
  view_.lbPrompt.SetLabel(_txt("观看视频广告,即可获得该奖池奖励"));
}

void SlotJackpotRewardCtrl::AskForPack() {
  ReportPayView(kScene);
  // The answer closes the overlay even when the dialog has gone meanwhile.
  Loading().DoCall(
      [this, opening = openings_] {
        Http().GetStoreGiftSlot(life_, RewardOf(request_.rewardMoney),
                                [this, opening](const Json& answer) {
                                  Loading().DoStop();
                                  // IsOpen() alone is not enough. If the dialog closes and reopens
                                  // during the query, it is open again, but opening holds 1 while
                                  // openings_ is 2, and the old packs must not appear under the
                                  // new offer.
                                  if (!IsOk(answer) || !IsOpen() || opening != openings_) return;
                                  PriceGroup packs;
                                  const Json list = answer["list"];
                                  for (const Json& record : list.Items()) {
                                    packs.push_back(ReadPack(record));
                                  }
                                  ShowPack(packs);
                                });
      },
      kPackQuerySeconds, {}, /*closeMask=*/true);
}

void SlotJackpotRewardCtrl::ShowPack(const PriceGroup& packs) {
  if (packs.empty()) return;
  const StoreGoods& pack = packs.front();
  const std::string price = PriceText(pack, PriceForm::CurrencyShort);
  view_.btnBuy.SetActive(true);
  view_.lbPrice.SetLabel(price);
  view_.lbPrompt.SetLabel(
      Format(_txt("仅需%s,即可获得[b][FFFC0F]%s游戏币[-][/b]和[b][FFFC0F]该奖池奖励[-][/b]"), price,
             numberFormat(pack.num_real)));
  // The click keeps its own copy of the packs, since the list belongs to the answer's callback.
  // The first pack sets the price and text; OnBuy passes the whole list on as choices.
  AddClick(view_.btnBuy, [this, packs, price] { OnBuy(packs, price); });
}

void SlotJackpotRewardCtrl::OnBuy(const PriceGroup& packs, const std::string& price) {
  if (IsTouchDelay(kOfferTouchSeconds)) return;
  paidButton_ = request_.btn;
  const StoreGoods& pack = packs.front();
  BuyOffer({.payScene = kScene,
            .goodsName = numberFormat(pack.num_real) + "+" + numberFormat(request_.rewardMoney),
            .choices = ChoicesOf(packs),
            .goodPrice = price,
            .goodNum = pack.num_origin,
            .isHideGoogle = true});
}

void SlotJackpotRewardCtrl::PaySuccess() {
  paidButton_.SetActive(false);
  if (IsOpen()) Dismiss();
}

void SlotJackpotRewardCtrl::OnWatch() {
  // A tap during a running video must stop here, before it overwrites the amount and button that
  // video will be rewarded with.
  if (video_.IsRunning() || IsTouchDelay(kOfferTouchSeconds)) return;
  watchedButton_ = request_.btn;
  watchedMoney_ = request_.rewardMoney;
  video_.Start([this](const Json& answer) { OnWatched(answer); });
}

void SlotJackpotRewardCtrl::OnWatched(const Json& answer) {
  if (!IsOk(answer)) return;
  Module<RewardEffectCtrl>().New(Player().UpdatePlayer(answer));
  watchedButton_.SetActive(false);
  if (IsOpen()) Dismiss();
}

void RegisterRoomDialogs() {
  Module<SlotHelpCtrl>();
  Module<SlotJackpotRewardCtrl>();
  // The step's content is ignored: PaySuccess relies on the button that OnBuy remembered.
  Navigate().Register<SlotJackpotPaidStep>(
      [](const auto&) { Module<SlotJackpotRewardCtrl>().PaySuccess(); });
}

}  // namespace meja::slot
