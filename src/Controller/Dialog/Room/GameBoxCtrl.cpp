/*
 * Opens one box for a tapped player and another for the dealer, both parts of a view created once
 * per visit. Show picks the box and copies the seated player into shown_, and the buttons act on
 * that copy, even after Hide. shownBox_ governs the rest: Show sets it, Hide empties it, and OnTap
 * ignores clicks while it is empty. Before a seat is acted on, ShownSeat checks that the same
 * player still sits there.
 */
#include "Controller/Dialog/Room/GameBoxCtrl.h"

#include "Common/Destinations/Social.h"
#include "Common/SoundName.h"
#include "Controller/Dialog/Room/OwnBoxOffer.h"
#include "Controller/Dialog/Room/PlayerCard.h"
#include "Controller/Dialog/Room/TableTalk.h"
#include "Controller/GameCtrl.h"
#include "Controller/PromptBox.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/RoomPayloads.h"

namespace meja {
namespace {

constexpr double kToastSeconds = 2;
constexpr double kFriendDebounce = 5;

void Click() { soundMgr().PlayEffect(SoundName::Touch); }

void SelectCount(const PropRowView& row, int count) {
  // The choice is stored in the tabs themselves, where SelectedCount reads it back, so the two
  // must use the same property.
  for (const int each : kPropCounts) row.CountTab(each).Set("selected", each == count);
}

int SelectedCount(const PropRowView& row) {
  for (const int count : kPropCounts) {
    if (row.CountTab(count).Get("selected").Bool()) return count;
  }
  return kPropCounts.front();
}

void ShowPrices(const PropRowView& row) {
  row.lbPrice.SetLabel(Format(_txt("[965713]魔法表情使用一次收[ff5a00]%s[-]金币[-]"),
                              numberFormat(Config().propGold)));
  row.root.Set("vipPropsFree", Player().vipLv > 0);
}

}  // namespace

void GameBoxCtrl::New() {
  if (!Open()) return;
  view_ = viewMgr().Create<GameBoxView>();
  view_.root.SetActive(false);
  album_.Bind(view_.album);
  BindProps(view_.user.props, Player);
  BindProps(view_.dealer.props, Dealer);
  for (const Node& closer : {view_.user.btnClose, view_.user.mask}) {
    OnTap(closer, [this] {
      Click();
      Hide();
    });
  }
  OnTap(view_.dealer.mask, [this] { Hide(); });
  OnTap(view_.user.offer.btnBuy, [] {
    Click();
    OwnBoxOffer::Buy();
  });
  OnTap(view_.user.btnFriend, [this] { AddFriend(); });
  OnTap(view_.user.btnShielding, [this] { ToggleBlock(); });
}

void GameBoxCtrl::BindProps(const PropRowView& row, Kind kind) {
  for (const int count : kPropCounts) {
    OnTap(row.CountTab(count), [row, count] { SelectCount(row, count); });
  }
  SelectCount(row, kPropCounts.front());
  int id = 0;
  for (const Node& prop : row.list.MakeRows(kPropCount)) {
    // Prop ids start at 1 and follow the order of the cells.
    prop.Child("Icon").SetSprite(PropSprite(++id));
    prop.Set("isVip", IsVipProp(id));
    // The count is read at the tap and not when the button is wired, so the tab chosen last
    // applies.
    OnTap(prop, [this, row, kind, id] { SendProp(kind, id, SelectedCount(row)); });
  }
}

void GameBoxCtrl::OnTap(Node button, std::function<void()> handler) {
  button.AddClick(opening(), [this, handler = std::move(handler)] {
    // Hide empties shownBox_ while the box is still closing. Without this test a double tap on a
    // prop would throw it twice.
    if (shownBox_) handler();
  });
}

void GameBoxCtrl::Show(Kind kind, const TableSeat* seat) {
  // A playerId of 0 marks an empty seat.
  if (!IsOpen() || (kind == Player && (!seat || seat->player().playerId == 0))) return;
  Click();
  // Cancels the delayed switch-off that Hide leaves behind. Otherwise a box reopened within
  // kWindowSeconds would vanish again.
  hiding_.Clear();
  album_.Forget();
  view_.root.SetActive(true);
  view_.user.root.SetActive(false);
  view_.dealer.root.SetActive(false);
  shownBox_ = kind == Player ? view_.user.root : view_.dealer.root;
  shownBox_.KillTweens();
  shownBox_.ShowWindow(kWindowSeconds);
  if (kind == Dealer) return ShowPrices(view_.dealer.props);
  // A copy, since the seat may change hands while the box is up.
  shown_ = seat->player();
  ShowPlayer();
}

void GameBoxCtrl::ShowPlayer() {
  const UserBoxView& box = view_.user;
  // Inside this class `Player` is the Kind, so the function of that name needs its namespace.
  const bool isOwn = shown_.playerId == meja::Player().playerId;
  ShowPlayerCard(box.card, shown_, Games().Type());
  album_.Load(shown_.playerId, shown_.userInfo);

  box.offer.root.SetActive(false);
  if (isOwn) OwnBoxOffer::Show(box.offer);
  box.props.root.SetActive(!isOwn);
  box.btnFriend.SetActive(!isOwn);
  box.btnFriend.SetButton(Navigate().Has<AddFriendStep>());
  box.btnShielding.SetActive(!isOwn);
  ShowPrices(box.props);
  ShowBlockButton();
}

void GameBoxCtrl::ShowBlockButton() const {
  const bool isBlocked = Config().shieldingList.contains(shown_.playerId);
  view_.user.btnShielding.SetSprite(isBlocked ? "btn_shieldingcancel" : "btn_shielding");
}

void GameBoxCtrl::Hide() {
  if (!shownBox_) return;
  album_.Forget();
  shownBox_.KillTweens();
  std::exchange(shownBox_, {}).CloseWindow(kWindowSeconds);
  // Waits as long as the closing animation takes, because switching the root off at once would cut
  // it short.
  hiding_.After(kWindowSeconds, [this] { view_.root.SetActive(false); });
}

void GameBoxCtrl::SendProp(Kind kind, int propId, int count) {
  // Hiding first is harmless to the rest: shown_ keeps its value, so the target is still known
  // below.
  Hide();
  // A VIP prop asks for a VIP level above 0 and skips the gold check. The others need propLimit
  // gold, whatever the count.
  if (IsVipProp(propId)) {
    if (meja::Player().vipLv <= 0) {
      return Toasts().CreateDropDown(_txt("成为VIP，免费使用VIP道具！"), kToastSeconds);
    }
  } else if (!Config().CheckMoneyEnough(Config().propLimit, PaymentScene::Fastpay_Props)) {
    return;
  }
  CurrentGame* const game = Games().GetCurrentGame();
  if (!game) return;
  if (kind == Dealer) {
    game->SendToDealer(propId, count, PropType(propId));
  } else if (ShownSeat()) {
    // Reached only while the shown player still has the seat, so the prop cannot hit someone who
    // sat down there since.
    game->SendToPlayer(propId, count, shown_.seatId, PropType(propId));
  }
}

void GameBoxCtrl::AddFriend() {
  // A second tap within the delay closes the box and makes no second request.
  if (IsTouchDelay(kFriendDebounce)) return Hide();
  Click();
  // The seat number is copied now, because shown_ may hold another player by the time the step
  // reports back.
  const auto announce = [this, toId = shown_.seatId] {
    Hide();
    const TableSeat* const own = Games().GetMySeat();
    if (!own) return;
    const RoomRelay relay{meja::Player().playerId, own->player().seatId, toId};
    Net().Send(GameServerCmd::MsgSync_Req, WriteRoomRelay(relay));
  };
  Navigate().Open(AddFriendStep{shown_.playerId, {opening(), announce}});
}

void GameBoxCtrl::ToggleBlock() {
  // The erase tells how many entries it removed, so one call both lifts a block and shows whether
  // there was one.
  const bool wasBlocked = Config().shieldingList.erase(shown_.playerId) > 0;
  if (!wasBlocked) Config().shieldingList.insert(shown_.playerId);
  ShowBlockButton();
  Toasts().CreateDropDown(_txt(wasBlocked ? "您已允许接收该玩家的表情、互动道具和发言"
                                          : "您已屏蔽该玩家的表情、互动道具和发言"),
                          kToastSeconds);
  // Comes after the list has changed. A player who has left the seat stays in the list, but there
  // is no seat to update.
  if (TableSeat* const seat = ShownSeat()) seat->SetGoShielding();
}

TableSeat* GameBoxCtrl::ShownSeat() const {
  TableSeat* const seat = Games().GetPlayerSeat(shown_.seatId);
  return seat && seat->player().playerId == shown_.playerId ? seat : nullptr;
}

bool GameBoxCtrl::OnEscape() {
  if (!shownBox_) return true;
  // The viewer goes first, so leaving an open photo takes one press and closing the box another.
  if (album_.IsViewing()) {
    album_.CloseViewer();
  } else {
    Hide();
  }
  return false;
}

void GameBoxCtrl::OnClose() {
  // With this empty, a late Hide returns before it touches the closed view.
  shownBox_ = {};
  viewMgr().CloseView(view_.root, true);
}

}  // namespace meja
