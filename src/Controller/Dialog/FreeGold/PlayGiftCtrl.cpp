/*
 * Shows the progress of today's games and, when a gift is ready, three ways to take it: buying,
 * watching a video or claiming it free. The answer to Load fixes the number of games needed before
 * anything is drawn from it. DrawStatus then chooses between a message and the buttons, and each
 * successful way of taking the gift ends there with the status Taken. The panel is loaded once per
 * opening of the centre and merely hidden between tab changes.
 */
#include "Controller/Dialog/FreeGold/PlayGiftCtrl.h"

#include "Common/Functions.h"
#include "Controller/Dialog/Rewards/RewardClaim.h"
#include "Controller/Dialog/Store/PayOffer.h"
#include "Controller/Dialog/Store/PriceText.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/RewardEffectCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/GoodsCatalog.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr int kPlayGiftAd = 6;
constexpr double kWatchTouchSeconds = 1;
constexpr PaymentScene kScene = PaymentScene::Fastpay_PlayGift;

struct Offer {
  PayOfferCode code;
  StoreGoods goods;
  std::string price;
};

// Takes the first payment code of the gift. The result is empty if the gift, its codes or the
// goods behind the code are absent, and callers must handle that.
std::optional<Offer> FindOffer() {
  const auto gift = Config().GetGiftByPayScene(kScene);
  if (!gift || gift->mode_list.empty()) return {};
  const PayOfferCode& code = gift->mode_list.front();
  const auto goods = Goods().GetGoodsById(code.goodsId);
  if (!goods) return {};
  return Offer{code, *goods, PriceText(*goods, PriceForm::CurrencySpaceShort)};
}

}  // namespace

PlayGiftCtrl::PlayGiftCtrl()
    : video_({.send = [](Scope& scope, const std::string& source, auto done) {
        Http().AdCallBack(scope, kPlayGiftAd, source, {}, done);
      }}) {}

void PlayGiftCtrl::Show(FreeGoldCentre& centre, Node panel) {
  centre_ = &centre;
  view_ = PlayGiftView{panel};
  panel.SetActive(true);
  // The flag lasts until Close, so returning from another tab shows the panel as it was, without a
  // new request or a second wiring of the buttons.
  if (isShowed_) return;
  isShowed_ = true;
  view_.lbComplete.SetActive(false);
  view_.lbCompleteTip.SetActive(false);
  view_.rewards.SetActive(false);
  Load();
}

void PlayGiftCtrl::Hide() {
  if (isShowed_) view_.root.SetActive(false);
}

void PlayGiftCtrl::Close() {
  // Also covers an opening in which this tab was never selected, when there may be no view.
  if (!isShowed_) return;
  isShowed_ = false;
  view_.lbRewardValue.SetLabel("");
  view_.lbNum.SetLabel("");
  view_.progress.SetValue(0);
  view_.lbComplete.SetActive(false);
  view_.lbCompleteTip.SetActive(false);
  view_.rewards.SetActive(false);
  view_.root.SetActive(false);
}

void PlayGiftCtrl::PaySuccess() {
  // A payment can be reported while the tab is not loaded; there is then nothing to redraw.
  if (!isShowed_) return;
  RewardClaims::ClearDot("playGifts");
  DrawStatus(Taken, packs_);
}

void PlayGiftCtrl::Load() {
  Loading().DoCall([this] {
    Http().GetPlayGifts(centre_->opening(), [this](const Json& answer) {
      Loading().DoStop();
      if (!IsOk(answer)) return;
      // Must be set before the two drawing calls below, which both read it.
      needed_ = std::max<int64_t>(0, answer["need_nums"].Int64());
      view_.lbRewardValue.SetLabel(numberFormat(answer["gift_money"].Int64()));
      DrawProgress(std::max<int64_t>(0, answer["today_play"].Int64()));
      DrawStatus(answer["status"].Int(), answer["giftnum"].Int64());
    });
  });
}

void PlayGiftCtrl::DrawProgress(int64_t played) {
  // With 5 needed, 2 played gives 2/5 and 0.4, while 7 played gives 5/5 and a full bar. A need of
  // 0 always counts as done, so the division below never meets a zero.
  const bool isDone = needed_ <= played;
  view_.lbNum.SetLabel(Format("%s/%s", isDone ? needed_ : played, needed_));
  view_.progress.SetValue(isDone ? 1 : static_cast<double>(played) / static_cast<double>(needed_));
}

void PlayGiftCtrl::DrawStatus(int status, int64_t packs) {
  // Kept for the purchase name and for redrawing as Taken, where no new count arrives.
  packs_ = packs;
  view_.lbComplete.SetActive(status != ToTake);
  view_.lbCompleteTip.SetActive(status != ToTake);
  view_.rewards.SetActive(status == ToTake);
  if (status == NotEarned || status == Taken) {
    view_.lbComplete.SetLabel(_txt(status == Taken ? "今日已领取" : "昨日未完成"));
    view_.lbCompleteTip.SetLabel(
        Format(_txt(status == Taken ? "[752700]今天只需游戏[FF2400]%s局[-]，明天又可以领取了[-]"
                                    : "[752700]今天只需游戏[FF2400]%s局[-]，明天就可以领取了[-]"),
               needed_));
    return;
  }
  // A status outside the three known ones shows the completion labels with their text unchanged
  // and wires no buttons.
  if (status != ToTake) return;
  ReportPayView(kScene);
  const auto offer = FindOffer();
  // Without the offer only the video and the free claim remain.
  view_.btnBuy.Parent().SetActive(offer.has_value());
  if (offer) {
    view_.lbPrice.SetLabel(offer->price);
    view_.lbDescribe.SetLabel(
        Format(_txt("[752700]仅需[FF2400]%s[-]，你将获得%s + %s个玩牌礼包[-]"), offer->price,
               numberFormat(offer->code.gold), packs));
  }
  centre_->AddTabClick(view_.btnBuy, [this] { OnBuy(); });
  centre_->AddTabClick(view_.btnWatch, [this] { OnWatch(); });
  centre_->AddTabClick(view_.btnReceive, [this] { OnReceive(); });
}

void PlayGiftCtrl::OnBuy() {
  // Looked up again at the tap, since the configuration or the goods may have changed after
  // drawing.
  const auto offer = FindOffer();
  if (!offer) return;
  BuyOffer({.payScene = kScene,
            .goodsName = Format(_txt("%s+%s个玩牌礼包"), numberFormat(offer->code.gold), packs_),
            .choices = ChoicesOf(kScene),
            .goodPrice = numberFormat(offer->goods.price) + " " + offer->goods.currency,
            .isHideGoogle = true});
}

void PlayGiftCtrl::OnWatch() {
  // The running video is tested first, so a tap during it does not reach the touch delay.
  if (video_.IsRunning() || IsTouchDelay(kWatchTouchSeconds)) return;
  video_.Start([this](const Json& answer) {
    if (!IsOk(answer)) return;
    RewardClaims::ClearDot("playGifts");
    // The player is updated before the tab is checked, so the reward counts even if the centre
    // closed during the video. Only the drawing and the effect depend on the tab.
    const RewardItems reward = Player().UpdatePlayer(answer);
    if (!isShowed_) return;
    DrawStatus(Taken, packs_);
    Module<RewardEffectCtrl>().New(reward);
  });
}

void PlayGiftCtrl::OnReceive() {
  // The redraw is tied to this opening of the centre, and a failed claim leaves the buttons in
  // place.
  Claims().Claim(claim::kPlayGifts, *this,
                 {.shown = {centre_->opening(), [this](const Json& answer, RewardItems&) {
                              if (IsOk(answer)) DrawStatus(Taken, packs_);
                            }}});
}

}  // namespace meja
