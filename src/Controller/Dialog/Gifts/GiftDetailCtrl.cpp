/*
 * Shows one gift and carries out what its buttons ask for. A purchase passes the table checks,
 * then Buy dismisses the dialog and sends the request, and OnBought handles the answer; Use does
 * the same for an owned gift through OnWorn. Both answers update the worn gift through PutOn and
 * tell the room through GiftSync, whose message, once it comes back, is what makes gifts fly
 * between seats. Callbacks hold copies of the request, because they run after the dialog has been
 * dismissed.
 */
#include "Controller/Dialog/Gifts/GiftDetailCtrl.h"

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Gifts/GiftSync.h"
#include "Controller/Dialog/Gifts/GiftSystemCtrl.h"
#include "Controller/GameCtrl.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/PromptBox.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/ForThisPlayer.h"
#include "Http/Http.h"

namespace meja {
namespace {

constexpr double kTouchSeconds = 1;
constexpr double kToastSeconds = 2;
constexpr int kTooLittleGold = 50008;

bool IsPlayer(const GiftReceiver& receiver) { return receiver.playerId == Player().playerId; }

void CloseBothDialogs() {
  Module<GiftDetailCtrl>().Dismiss();
  Module<GiftSystemCtrl>().Dismiss();
}

// Records the gift as worn at once. A real seat gets its icon at the end of the flight that the
// room's message starts, so it is left alone here.
void PutOn(const MallGift& gift) {
  SetWornGift(gift.id, gift.icon);
  // No gift flies to an own-info panel.
  TableSeat* seat = Games().GetMySeat();
  if (seat && !IsSeated(seat)) seat->SetGiftIconSprite(gift.icon.Text());
}

void OnBought(const GiftDetail& detail, const std::vector<GiftReceiver>& receivers,
              const Json& answer) {
  // A refusal closes both dialogs; when the code is kTooLittleGold, the quick payment is started
  // first.
  if (!IsOk(answer)) {
    if (CodeOf(answer) == kTooLittleGold) Config().QuickPay(PaymentScene::Fastpay_BuyGift);
    return CloseBothDialogs();
  }
  Player().UpdateMoney(answer["money"]);
  Bus().Publish(EventMessage::Update_Player);
  Module<GiftSystemCtrl>().Dismiss();
  const bool isOnlyForPlayer = receivers.size() == 1 && IsPlayer(receivers.front());
  Toasts().CreateDropDown(_txt(isOnlyForPlayer ? "购买成功" : "赠送成功"), kToastSeconds);
  // This looks at whom the dialog was opened for, not at the receivers. After a send-all opened on
  // somebody else, the player's own worn gift changes when the room's message arrives and GiftSync
  // finds the player in it.
  if (IsPlayer(detail.receiver)) PutOn(detail.gift);
  // Without a seat id the gift was bought in the lobby, and there is no table to tell.
  if (detail.receiver.seatId) Module<GiftSync>().Send(detail.gift, receivers);
}

void OnWorn(const MallGift& gift) {
  PutOn(gift);
  Toasts().CreateDropDown(_txt("穿戴礼物成功"), kToastSeconds);
  if (!Where().InLobby()) Module<GiftSystemCtrl>().Dismiss();
  if (const TableSeat* seat = Games().GetMySeat()) {
    // Wearing is told to the room as a gift from the player to the same player, on the same seat.
    Module<GiftSync>().Send(gift, {{Player().playerId, seat->player().seatId}});
  }
  Module<GiftSystemCtrl>().UpdateNowWearGift();
}

}  // namespace

void GiftDetailCtrl::OnCreate() {
  ShowGift();
  ShowButtons();
  AddClick(view_.btnSend, [this] { OnSendClick(); });
  AddClick(view_.btnSendAll, [this] { OnSendAllClick(); });
  AddClick(view_.btnUse, [this] { Use(); });
}

void GiftDetailCtrl::ShowGift() {
  const MallGift& gift = request_.gift;
  view_.name.SetLabel(Format(_txt("[984930][商品名称][-] [FF3F3F]%s[-]"), EscapeMarkup(gift.name)));
  view_.validity.SetLabel(Format(_txt("[984930][有效时间][-] [FF3F3F]%s[-]"), gift.Validity()));

  const std::string icon = gift.icon.Text();
  const bool isKnown = !icon.empty() && view_.icon.TrySetSprite(icon);
  // The price label doubles as the notice for a gift whose icon can't be shown, so it stays
  // visible for such a gift even when it is owned.
  view_.price.SetActive(!isKnown || !gift.IsOwned());
  if (!isKnown) {
    view_.icon.SetSprite(kDefaultGiftSprite);
    view_.price.SetLabel(_txt("[FF3F3F]请升级版本查看礼物详情[-]"));
  } else if (gift.price) {
    view_.price.SetLabel(
        Format(_txt("[984930][商品价格][-] [FF3F3F]%s[-]"), numberExact(*gift.price)));
  }
}

void GiftDetailCtrl::ShowButtons() {
  const auto& [gift, receiver] = request_;
  view_.btnUse.SetActive(gift.IsOwned());
  // A worn gift keeps its button, relabelled and disabled.
  view_.btnUse.SetButton(!gift.IsWorn());
  view_.btnUse.SetLabel(_txt(gift.IsWorn() ? "Wearing" : "Wear"));

  view_.btnSend.SetActive(!gift.IsOwned());
  view_.btnSend.SetLabel(_txt(IsPlayer(receiver) ? "购买" : "赠送"));
  view_.btnSendAll.SetActive(!gift.IsOwned() && receiver.seatId);

  // Null once the receiver has left the seat; the receiver line is then hidden, unless the
  // receiver is the player.
  const TableSeat* seat = SeatHeldBy(receiver);
  view_.receiver.SetActive(!gift.IsOwned() && (IsPlayer(receiver) || seat));
  if (IsPlayer(receiver)) {
    view_.receiver.SetLabel(Format(_txt("买给[FFFD3F]%s[-]"), _txt("自己")));
  } else if (seat) {
    view_.receiver.SetLabel(
        Format(_txt("赠送给[FFFD3F]%s[-]"), EscapeMarkup(seat->player().userName)));
  }
}

// Buys for the one receiver of the request. With a seat id, the receiver must still hold that
// seat; buying for oneself doesn't need a seat at the table, as an own-info panel counts too. In
// the lobby there is no seat id and the checks are skipped.
void GiftDetailCtrl::OnSendClick() {
  const GiftReceiver& receiver = request_.receiver;
  if (receiver.seatId) {
    if (!CheckTable(/*needsSeat=*/!IsPlayer(receiver))) return;
    if (!Require(SeatHeldBy(receiver), _txt("您要赠送的玩家已经离开座位"))) return;
  }
  Buy({receiver});
}

void GiftDetailCtrl::OnSendAllClick() {
  if (!CheckTable(/*needsSeat=*/true)) return;
  std::vector<GiftReceiver> receivers;
  // The seats are read at the click, so the gift goes to those who are there now and not to those
  // present when the dialog opened.
  for (const TableSeat* seat : Games().GetAllNoNilSeat()) {
    receivers.push_back({seat->player().playerId, seat->player().seatId});
  }
  Buy(receivers);
}

bool GiftDetailCtrl::CheckTable(bool needsSeat) {
  // The second check runs only if the first passes, so the player sees a single refusal.
  return Require(!Where().InLobby(), _txt("您已退出房间,赠送失败")) &&
         Require(!needsSeat || IsSeated(Games().GetMySeat()), _txt("坐下才能赠送礼物"));
}

bool GiftDetailCtrl::Require(bool condition, const std::string& refusal) {
  if (condition) return true;
  Toasts().CreateDropDown(refusal, kToastSeconds);
  CloseBothDialogs();
  return false;
}

// The touch delay is tested before Dismiss, so a tap that it swallows leaves the dialog open.
void GiftDetailCtrl::Buy(const std::vector<GiftReceiver>& receivers) {
  if (IsTouchDelay(kTouchSeconds)) return;
  Dismiss();
  HttpRequest::Ids ids;
  for (const GiftReceiver& receiver : receivers) ids.push_back(receiver.playerId);
  const auto onAnswer = ForThisPlayer([detail = request_, receivers](const Json& answer) {
    Loading().DoStop();
    OnBought(detail, receivers, answer);
  });
  // The request is tied to life() and not to this opening, as the dialog has already been
  // dismissed by now.
  Loading().DoCall([&] { Http().BuyGift(life(), request_.gift.id, ids, onAnswer); });
}

void GiftDetailCtrl::Use() {
  if (IsTouchDelay(kTouchSeconds)) return;
  Dismiss();
  // The same gift may have come from the room since the dialog opened.
  if (request_.gift.IsWorn()) return;
  const auto onAnswer = ForThisPlayer([gift = request_.gift](const Json& answer) {
    Loading().DoStop();
    // A failed answer only stops the loading; the worn gift stays as it was.
    if (IsOk(answer)) OnWorn(gift);
  });
  Loading().DoCall([&] { Http().WearGift(life(), request_.gift.id, onAnswer); });
}

}  // namespace meja
