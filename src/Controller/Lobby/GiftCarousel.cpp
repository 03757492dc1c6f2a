/*
 * Alternates a strip between two offers while the first-pay switch is on, and lets the player drag
 * it. Start shows the chest and begins the Turn task. A drag sets isDragging_, which ends Turn
 * when its loop next tests it; OnDragEnd then settles on a page and starts Turn anew.
 */
#include "Controller/Lobby/GiftCarousel.h"

#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Controller/Entry.h"
#include "Controller/Lobby/GamePages.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

constexpr double kStaySeconds = 5;
constexpr double kTurnSeconds = 0.3;
constexpr double kSettleSeconds = 1;
// The share of a page by which the list must be dragged to settle on the second.
constexpr double kTippingShare = 0.44;

bool HasFirstPay() { return Config().switches.IsOn("firstpay"); }

}  // namespace

GiftCarousel::GiftCarousel(const LobbyRankView& view) : view_(view) {
  AddEntry(life_, view_.giftChest, MysteriousChestScreen{PaymentScene::Magicbox_LobbyRank});
  AddEntry(life_, view_.giftFirstPay, FirstPayScreen{PaymentScene::FirstPay_LobbyRank});
  view_.giftList.AddDragStartedEvent(life_, [this] {
    view_.giftList.KillTweens();
    isDragging_ = true;
  });
  view_.giftList.AddStoppedMovingEvent(life_, [this] { OnDragEnd(); });
  Bus().Listen(life_, EventMessage::Update_Player, [this] { Reset(); });
}

void GiftCarousel::Start() {
  Reset();
  turning_.Restart(Turn());
}

// Also runs at a player update, so that the second offer follows its switch.
void GiftCarousel::Reset() {
  view_.giftFirstPay.SetActive(HasFirstPay());
  ShowPage(Page::Chest, kTurnSeconds);
}

Task GiftCarousel::Turn() {
  // Once the switch is off the task ends, and only Start or a finished drag begins another.
  for (Page page = Page::Chest; !isDragging_ && HasFirstPay();) {
    co_await Seconds(kStaySeconds);
    // Under a table the strip is hidden, and a turn would draw frames that nobody sees.
    if (!view_.giftList.IsShown()) continue;
    // The switch may have gone off during the wait, and then only the chest is left to show.
    page = page == Page::Chest && HasFirstPay() ? Page::FirstPay : Page::Chest;
    ShowPage(page, kTurnSeconds);
  }
}

void GiftCarousel::OnDragEnd() {
  // In a strip 300 wide the limit is 132, so 140 settles on the first-pay page and 130 goes back
  // to the chest.
  const bool isTipped = view_.giftList.ScrollOffset().x > view_.giftList.Size().x * kTippingShare;
  ShowPage(isTipped ? Page::FirstPay : Page::Chest, kSettleSeconds);
  // This must come before the restart, as Turn tests the flag first and would end at once.
  isDragging_ = false;
  turning_.Restart(Turn());
}

void GiftCarousel::ShowPage(Page page, double seconds) {
  const bool isFirst = page == Page::Chest;
  ScrollSideways(view_.giftList, isFirst ? 0 : view_.giftList.Size().x, seconds);
  view_.giftState.SetActive(HasFirstPay());
  view_.firstDot.SetSprite(isFirst ? "white_dot" : "switch_dot");
  view_.secondDot.SetSprite(isFirst ? "switch_dot" : "white_dot");
}

}  // namespace meja
