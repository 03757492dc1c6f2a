/*
 * Runs a turn through its phases: Preview shows the prizes, TurningOver hides them, Waiting
 * accepts results and Revealing plays one on its card. Load fetches price and prizes, LayOut
 * restores a turn already begun, and OnButton starts a turn or resets it. Buy only makes the
 * offer; the result comes later through DoLottery into results_, which RevealNext works off one at
 * a time while the phase is Waiting. The steps that lead back to Waiting therefore call
 * RevealNext. Shuffle and reveal have a scope each, so that either can be stopped alone.
 */
#include "Controller/Dialog/Promotions/PestaLotteryCtrl.h"

#include <algorithm>

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Store/PayOffer.h"
#include "Controller/Dialog/Store/PriceText.h"
#include "Controller/MessageBox.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/GoodsCatalog.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kDebounce = 1;
constexpr double kCardDebounce = 2;
constexpr double kHalfTurnSeconds = 0.5;
constexpr double kShuffleSeconds = 2;
constexpr double kPauseAfterGlints = 0.5;
constexpr double kRevealEdgeSeconds = 0.2;
constexpr double kRevealFlatSeconds = 0.8;
constexpr double kTravelSeconds = 1;
constexpr double kResetSeconds = 0.1;

void Credit(const PestaResult& result) {
  // The result carries the new balance, not an addition; without one the old gold stays.
  Player().money = result.money.value_or(Player().money);
  Bus().Publish(EventMessage::Update_Player);
}

// For a result that no card will show.
void Report(const PestaResult& result) {
  Credit(result);
  Boxes().CreateMessage(Format(_txt("支付成功，你在【翻牌有奖】\n获得[FFEA00FF]%s[-]金币"),
                               numberFormat(result.poker)));
}

}  // namespace

void PestaLotteryCtrl::OnCreate() {
  // The controller and its view serve several openings, so what an earlier turn left behind is set
  // back here.
  phase_ = Phase::Preview;
  hasDrawn_ = false;
  // Positions count from 1, as in the node names, pos and card_id; the arrays count from 0.
  for (int position = 1; position <= kPestaCards; ++position) {
    const Node card = view_.root.Child(Format("Card_%s", position));
    cards_[position - 1] = PestaCard(card);
    card.SetButton(false);
    AddClick(card, [this, position] { Buy(position); });
  }
  AddClick(view_.btnTurn, [this] { OnButton(); });
  view_.btnTurn.SetActive(true);
  view_.btnTurn.SetButton(false);
  view_.won.SetActive(false);
  Load();
  ReportPayView(request_.scene);
}

void PestaLotteryCtrl::OnClose() {
  // The view is kept, and the next OnCreate reads each card's home from where it lies, so the
  // cards must be left in their row.
  for (const PestaCard& card : cards_) card.Settle();
  for (const PestaResult& result : std::exchange(results_, {})) Report(result);
}

void PestaLotteryCtrl::Load() {
  const auto codes = Config().GetGiftByPayScene(request_.scene).value_or(PaySceneGift()).mode_list;
  const auto goods = codes.empty() ? std::nullopt : Goods().GetGoodsById(codes.front().goodsId);
  // The switch may be on although the goods list sells no flip.
  if (!goods) return Close();
  payMode_ = goods->mode_id;
  flipPrice_ = codes.front().price;
  view_.lbPrompt.SetLabel(Format(_txt("单次开奖仅需%s，最多4次必中大奖"),
                                 PriceText(*goods, PriceForm::ShortSpaceCurrency)));
  view_.loading.SetActive(true);
  Http().PayPestaLotteryInit(opening(), payMode_, [this](const Json& answer) {
    view_.loading.SetActive(false);
    const auto prizes = ReadPestaPrizes(answer["list"]);
    // On failure the cards and the button stay as OnCreate left them, and nothing can be tapped to
    // buy.
    if (!IsOk(answer) || !prizes) return;
    prizes_ = *prizes;
    LayOut();
  });
}

void PestaLotteryCtrl::LayOut() {
  hasDrawn_ = std::ranges::any_of(prizes_, [](const PestaPrize& prize) { return prize.pos != 0; });
  phase_ = hasDrawn_ ? Phase::Waiting : Phase::Preview;
  for (int i = 0; i < kPestaCards; ++i) {
    // In a turn under way each card looks for the prize drawn at its position: with pos values 0,
    // 3, 0, 0 the third card shows the second prize and the others lie face down. Otherwise the
    // prizes go to the cards in list order.
    const auto prize =
        hasDrawn_ ? std::ranges::find(prizes_, i + 1, &PestaPrize::pos) : prizes_.begin() + i;
    if (prize != prizes_.end()) {
      ShowFace(cards_[i], prize->money);
    } else {
      cards_[i].ShowBack();
      cards_[i].root().SetButton(true);
    }
  }
  const double bonus = BonusPercent(prizes_, flipPrice_);
  view_.bonus.SetActive(bonus > 0);
  view_.lbBonus.SetLabel(Format("+%s%%", bonus));
  view_.btnTurn.SetButton(true);
  ShowTurn(hasDrawn_);
  // Results confirmed while the list was loading have queued up. In Preview they go on waiting
  // until Start has run.
  RevealNext();
}

void PestaLotteryCtrl::ShowFace(const PestaCard& card, int64_t amount) const {
  card.ShowFace(amount, RankOf(prizes_, amount), flipPrice_);
}

void PestaLotteryCtrl::ShowTurn(bool isUnderWay) const {
  view_.lbHint.SetActive(isUnderWay);
  view_.btnTurn.SetLabel(isUnderWay ? _txt("New round") : _txt("Shuffle"));
  view_.btnTurn.Set("look", isUnderWay ? "blue" : "go");
}

void PestaLotteryCtrl::OnButton() {
  if (IsTouchDelay(kDebounce)) return;
  if (phase_ != Phase::Preview) return Reset();
  shuffle_.Restart(Start());
}

Task PestaLotteryCtrl::Start() {
  phase_ = Phase::TurningOver;
  // Hidden until EndReveal brings it back, so a turn started here cannot be reset before a flip
  // has been shown.
  view_.btnTurn.SetActive(false);
  ShowTurn(true);
  for (const PestaCard& card : cards_) card.TurnEdgeOn(kHalfTurnSeconds);
  co_await Seconds(kHalfTurnSeconds);
  for (const PestaCard& card : cards_) {
    card.ShowBack();
    card.TurnFlat(kHalfTurnSeconds);
  }
  // The backs are showing now, so a result may be revealed although the shuffle still runs; Reveal
  // cuts it short.
  phase_ = Phase::Waiting;
  co_await Seconds(kHalfTurnSeconds);
  for (const PestaCard& card : cards_) card.Shuffle(kShuffleSeconds);
  co_await Seconds(kShuffleSeconds);
  for (const PestaCard& card : cards_) card.root().SetButton(true);
  // Awaited one by one, so that the light runs along the row.
  for (const PestaCard& card : cards_) co_await card.Glint();
  co_await Seconds(kPauseAfterGlints);
  RevealNext();
}

// Stops the shuffle wherever it is and lays the hidden cards back in the row, ready to be bought.
// Cards that are face up show a drawn prize, and must neither move nor become tappable.
void PestaLotteryCtrl::EndShuffle() {
  shuffle_.Clear();
  for (const PestaCard& card : cards_) {
    if (card.IsFaceUp()) continue;
    card.Settle();
    card.root().SetButton(true);
  }
}

void PestaLotteryCtrl::Buy(int position) {
  if (IsTouchDelay(kCardDebounce)) return;
  // The cards can be tapped while the glints still run, and a purchase ends them.
  EndShuffle();
  BuyOffer({.payScene = request_.scene,
            .goodsName = _txt("翻牌有礼"),
            .choices = ChoicesOf(request_.scene),
            .pestaId = position});
}

void PestaLotteryCtrl::DoLottery(const PestaResult& result) {
  if (!IsOpen()) return Report(result);
  results_.push_back(result);
  RevealNext();
}

void PestaLotteryCtrl::RevealNext() {
  // Results whose card_id is outside 1 to 4 are reported in a box and passed over. The first that
  // fits a card ends the loop, and EndReveal comes back for the next.
  while (phase_ == Phase::Waiting && !results_.empty()) {
    const PestaResult result = results_.front();
    hasDrawn_ = true;
    if (result.card_id >= 1 && result.card_id <= kPestaCards) return reveal_.Run(Reveal(result));
    results_.pop_front();
    Report(result);
  }
}

Task PestaLotteryCtrl::Reveal(PestaResult result) {
  phase_ = Phase::Revealing;
  // Must come before ShowFace, because EndShuffle settles only cards that are face down.
  EndShuffle();
  const PestaCard card = cards_[result.card_id - 1];
  card.Raise();
  ShowFace(card, result.poker);
  co_await card.TurnEdgeOn(kRevealEdgeSeconds);
  card.TurnFlat(kRevealFlatSeconds);
  co_await card.MoveToCentre(kTravelSeconds);

  soundMgr().PlayEffect(SoundName::Gold);
  // Taken off the queue and credited without a wait in between: closing earlier leaves the result
  // for OnClose to report, and closing later does not report it again.
  results_.pop_front();
  Credit(result);
  card.Emphasise(true);
  view_.won.SetActive(true);
  // The phase stays Revealing after this task ends, so further results wait until the player taps
  // and EndReveal has run.
  view_.won.AddClick(reveal_, [this, card] {
    if (!IsTouchDelay(kDebounce)) reveal_.Restart(EndReveal(card));
  });
}

Task PestaLotteryCtrl::EndReveal(PestaCard card) {
  view_.won.SetActive(false);
  card.Emphasise(false);
  co_await card.MoveHome(kTravelSeconds);
  // MoveHome leaves the card raised; Settle puts its depth back to 0.
  card.Settle();
  phase_ = Phase::Waiting;
  view_.btnTurn.SetActive(true);
  RevealNext();
}

void PestaLotteryCtrl::Reset() {
  // Both tasks stop first, or one of them could still move cards or change the phase after the
  // reset.
  shuffle_.Clear();
  reveal_.Clear();
  for (int i = 0; i < kPestaCards; ++i) {
    cards_[i].Settle(kResetSeconds);
    ShowFace(cards_[i], prizes_[i].money);
  }
  ShowTurn(false);
  phase_ = Phase::Preview;
  // The server hears of a reset only if the turn had a draw, and once for each such turn. On
  // life() the request does not depend on the dialog staying open.
  if (std::exchange(hasDrawn_, false)) Http().PayPestaReset(life(), payMode_);
  // These were won in the turn that has just ended.
  for (const PestaResult& result : std::exchange(results_, {})) Report(result);
}

}  // namespace meja
