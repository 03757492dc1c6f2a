/*
 * Shows the player's level and prompt above a strip of cards, one for each VIP level, with a rules
 * panel over them. OnCreate wires the buttons and drags, then draws the player, makes the cards
 * and scrolls to the current one. Arrows and drags both end in GoToCard, which keeps card_, the
 * strip and the arrows in step. The view is kept between openings, so OnClose must undo what an
 * opening changed.
 */
#include "Controller/Dialog/Vip/VipCenterCtrl.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/PlayerCache.h"
#include "Controller/Dialog/Vip/VipCard.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/VipConfig.h"

namespace meja {
namespace {

using VipConfig::MaxLevel;

constexpr std::string_view kHasSeenRules = "IsShowVipHelp";
constexpr double kCardWidth = 600;
constexpr double kScrollSeconds = 0.3;
constexpr double kLeastDrag = 1;

// The amount is written by currency: IDR and THB each have their own number format, and other
// currencies go through TextValue. The currency is escaped because the result lands in labels that
// read markup.
std::string MoneyText(double amount) {
  const std::string& currency = Player().vipCurrency;
  const std::string number = currency == "IDR"   ? numberFormat(amount)
                             : currency == "THB" ? numberString(amount)
                                                 : TextValue(amount).text;
  return Format("%s %s", EscapeMarkup(currency), number);
}

// The order matters: the top level is tested first, since it has no next level to name. With level
// 3 and highest 3 the prompt names VIP4; with level 2 and highest 3 it offers to restore VIP3.
std::string PromptOf(const GamePlayer& player) {
  if (player.vipLv == MaxLevel) return _txt("您是尊贵的VIP10，享受所有特权!");
  if (player.vipLv == player.vipMaxLv) {
    return Format(_txt("再充值 [eae558]%s[-] 即可成为 [eae558]VIP%s[-]"),
                  MoneyText(player.vipPayup), player.vipLv + 1);
  }
  if (player.vipLv > player.vipMaxLv) return {};
  return Format(_txt("充值任意金额即可恢复 [eae558]VIP%s[-]"), player.vipMaxLv);
}

std::string RulesText() {
  // clang-format off
  return _txt("1.累计充值一定金额(无论购买何种商品),即可获得VIP身份标识\n") +
         _txt("2.VIP是游戏内尊贵的身份标识，共10个等级，通过累计消费提升等级\n") +
         _txt("3.成为VIP后，每个自然月内充值任意金额即可维持VIP等级\n") +
         _txt("4.若自然月内没有充值，下个月VIP等级下降1级，直至降到0，即失去贵族身份\n") +
         _txt("5.VIP降级或失去VIP身份后，只要在任意自然月内充值任意金额，即可立即恢复到之前的最高等级");
  // clang-format on
}

}  // namespace

void VipCenterCtrl::OnCreate() {
  AddClick(view_.btnPay, [] { Navigate().Open(StoreScreen{PaymentScene::Store_VipCenter}); });
  AddClick(view_.btnHelp, [this] { OpenRules(); });
  AddClick(view_.btnCloseRules, [this] { CloseRules(); });
  AddClick(view_.btnLeft, [this] { GoToCard(card_ - 1); });
  AddClick(view_.btnRight, [this] { GoToCard(card_ + 1); });
  view_.strip.On("dragStarted", opening(), [this] {
    view_.strip.KillTweens();
    // OnDragEnd measures from this offset, so a running scroll is stopped before it is read.
    offsetAtPress_ = view_.strip.ScrollOffset().x;
  });
  view_.strip.On("dragEnded", opening(), [this] { OnDragEnd(); });
  // The store opens on top, and a purchase there may change the level.
  Bus().Listen(opening(), EventMessage::Update_Player, [this] { ShowPlayer(); });

  ShowPlayer();
  MakeCards();
  // Needs the cards in place. A player at level 0 has no card and is shown the first one.
  GoToCard(Player().vipLv);
}

void VipCenterCtrl::OnShown() {
  if (Cache().GetValue(kHasSeenRules) == "1") return;
  // Stored before the panel opens, so the rules open by themselves once and later through the help
  // button.
  Cache().SetValue(kHasSeenRules, "1");
  OpenRules();
}

// With the rules open, the first close click shuts the panel and the next one the dialog.
void VipCenterCtrl::OnCloseClick() { areRulesOpen_ ? CloseRules() : Dismiss(); }

void VipCenterCtrl::OnClose() {
  areRulesOpen_ = false;
  view_.rules.SetActive(false);
  cards_.clear();
  view_.cards.MakeRows(0);
  view_.strip.KillTweens();
  view_.strip.ResetScroll();
}

void VipCenterCtrl::ShowPlayer() {
  const int level = Player().vipLv;
  ShowVipPhoto(view_.photo, level);
  view_.photoBackground.SetActive(level == 0);
  view_.prompt.SetLabel(PromptOf(Player()));
  view_.btnPay.SetLabel(level == MaxLevel ? _txt("商城>") : _txt("Top up"));
}

void VipCenterCtrl::MakeCards() {
  cards_ = view_.cards.MakeRows(MaxLevel);
  // The card on show and its neighbours are filled at once, the others over the next frames, so
  // that the centre is drawn sooner.
  const int shown = std::clamp(Player().vipLv, 1, MaxLevel);
  // Level 5 fills cards 4, 5 and 6. At either end one neighbour does not exist, and FillCard
  // ignores it.
  for (int level = shown - 1; level <= shown + 1; ++level) FillCard(level);
  opening().Run(FillOtherCards(shown));
}

Task VipCenterCtrl::FillOtherCards(int shown) {
  for (int level = 1; level <= MaxLevel; ++level) {
    // Skips what MakeCards has filled before waiting, so those cards cost no frame.
    if (std::abs(level - shown) <= 1) continue;
    co_await NextFrame();
    FillCard(level);
  }
}

void VipCenterCtrl::FillCard(int level) {
  // Levels count from 1 and cards_ from 0. The check also covers an empty cards_, as OnClose
  // leaves it.
  if (level < 1 || level > static_cast<int>(cards_.size())) return;
  const Node& holder = cards_[level - 1];
  FillVipCard(holder.Child("Card"), level);
  const double paySum = VipConfig::GetLevel(level).PaySum(Player().vipCurrency);
  holder.Child("PaySum").SetLabel(Format(_txt("累计花费[bdf271]%s[-]"), MoneyText(paySum)));
}

void VipCenterCtrl::GoToCard(int level) {
  card_ = std::clamp(level, 1, MaxLevel);
  view_.strip.KillTweens();
  // Card 3 sits at offset 600 * 2 = 1200.
  view_.strip.ScrollTo(kScrollSeconds, {kCardWidth * (card_ - 1), 0});
  view_.btnLeft.SetActive(card_ > 1);
  view_.btnRight.SetActive(card_ < MaxLevel);
}

void VipCenterCtrl::OnDragEnd() {
  const double leftward = view_.strip.ScrollOffset().x - offsetAtPress_;
  // A drag moves one card at most, however long it is. Pressed at 1200 and released at 1350, the
  // strip goes from card 3 to card 4; a move of 1 or less scrolls back to the same card.
  GoToCard(card_ + (leftward > kLeastDrag) - (leftward < -kLeastDrag));
}

void VipCenterCtrl::OpenRules() {
  areRulesOpen_ = true;
  view_.rulesText.SetLabel(RulesText());
  view_.rules.KillTweens();
  view_.rules.SetActive(true);
  view_.rules.ShowWindow(kWindowSeconds);
}

void VipCenterCtrl::CloseRules() {
  // A second click during the closing animation finds the flag already cleared and does not start
  // the animation again.
  if (!std::exchange(areRulesOpen_, false)) return;
  view_.rules.KillTweens();
  view_.rules.CloseWindow(kWindowSeconds).Then(opening(), [this] { view_.rules.SetActive(false); });
}

}  // namespace meja
