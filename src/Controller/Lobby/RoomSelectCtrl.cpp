/*
 * Shows the levels of one game and turns a tap on a row into a table login. OnCreate notes the
 * layout's positions, wires the buttons and subscribes to the level list before it asks for it;
 * OnLevels then ends the loading state and rebuilds the rows. For the two Gaple games a switch
 * button changes request_.gameId, slides the list away and asks again, and the answer brings the
 * list back. Nearly everything is bound to opening().
 */
#include "Controller/Lobby/RoomSelectCtrl.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Destinations/Games.h"
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/Entry.h"
#include "Controller/GameCtrl.h"
#include "Controller/LoadingCtrl.h"
#include "Controller/Lobby/LobbyCtrl.h"
#include "Controller/PromptBox.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

using enum GameType;

constexpr double kRiseDelay = 0.5;
constexpr double kAnswerSeconds = 30;
constexpr double kToastSeconds = 2;
constexpr double kEnterDelay = 2;
constexpr double kSlideSeconds = 0.3;
constexpr Vec2 kListAway{0, -1000};
constexpr Vec2 kSwitchAway{300, 0};
constexpr int kMostRows = 12;
constexpr int kRowsInView = 6;

bool IsGaple(GameType game) { return game == GameGaple || game == GameGapleNew; }

// Sends one event two ways: over the bus, and by its key to the views.
void Announce(Event<> event) {
  Bus().Publish(event);
  viewMgr().SendEvent(event.key);
}

// Poker shows its two blinds, the other games a single base stake.
std::string StakeText(GameType game, const PlaceInfo& place) {
  if (game != GamePoker) return Format(_txt("底注 %s"), numberFormat(Amount(place.round_money())));
  return Format(_txt("小盲/大盲 %s/%s"), numberFormat(Amount(place.small_blind())),
                numberFormat(Amount(place.big_blind())));
}

void FillRow(Node row, GameType game, const PlaceInfo& place) {
  row.Child("LbStake").SetLabel(StakeText(game, place));
  row.Child("LbCarry").SetLabel(
      Format(_txt("Min. carry %s"), numberFormat(Amount(place.min_carray()))));
  row.Child("LbPlayers").SetLabel(std::to_string(place.user_cnt()));
}

}  // namespace

void RoomSelectCtrl::OnCreate() {
  Module<LobbyCtrl>().SelectRoom();
  // Read before anything moves: every later slide is reckoned from these two positions, so a
  // reading taken in mid-slide would shift the layout for good.
  listPlace_ = view_.tableList.LocalPosition();
  switchPlace_ = view_.btnSwitch.LocalPosition();
  view_.lbTitle.SetLabel(GameName(request_.gameId));
  ShowMoney();
  AddButtons();
  Net().Listen<OnlineUserCntPushMsg>(opening(), GameServerCmd::Online_User_Push,
                                     [this](const auto& answer) { OnLevels(answer); });
  Bus().Listen(opening(), EventMessage::Update_Player, [this] { ShowMoney(); });
  ReqTableData();
  RiseAfterTheLobby();
}

void RoomSelectCtrl::AddButtons() {
  view_.btnQuickPlay.AddClick(opening(), [this] {
    if (AcceptEntry()) QuickPlay(request_.gameId);
  });
  AddEntry(opening(), view_.btnAddGold, StoreScreen{PaymentScene::Store_SelectRoomPlus});
  view_.btnHelp.SetActive(HasRules(request_.gameId));
  view_.btnHelp.AddClick(opening(), [this] { OpenRules(request_.gameId); });
  view_.btnSwitch.SetActive(IsGaple(request_.gameId));
  AddClick(view_.btnSwitch, [this] { SwitchGaple(); });
  ShowGapleSwitch();
}

// An inactive room list refuses first, without asking for the touch delay.
bool RoomSelectCtrl::AcceptEntry() { return IsActive() && !IsTouchDelay(kEnterDelay); }

void RoomSelectCtrl::RiseAfterTheLobby() {
  view_.root.KillTweens();
  // The view stays invisible for half a second, then opens. Into_Tablelist is announced only at
  // that point, not at creation.
  view_.root.Set("openness", 0);
  rising_.After(kRiseDelay, [this] {
    view_.root.ShowWindow(kWindowSeconds).Ease(Easing::OutCubic);
    Announce(EventMessage::Into_Tablelist);
  });
}

void RoomSelectCtrl::ReqTableData() {
  GetOnlineUserCntReqMsg request;
  request.set_game_id(GameId(request_.gameId));
  request.set_user_money(Player().money);
  const auto send = [&request] { Net().Send(GameServerCmd::Online_User_Req, request); };
  const auto giveUp = [] { Toasts().CreateDropDown(_txt("网络无响应，请重试"), kToastSeconds); };
  // `send` refers to the local request, so DoCall has to run it before this function returns.
  // Without an answer in 30 seconds the player gets a toast, and the room list stays open.
  Loading().DoCall(send, kAnswerSeconds, {opening(), giveUp}, /*closeMask=*/true);
}

void RoomSelectCtrl::OnLevels(const OnlineUserCntPushMsg& answer) {
  Loading().DoStop();
  const std::string name = GameName(ToGameType(answer.game_id()));
  // A game id without a name falls back to a general title.
  view_.lbTitle.SetLabel(name.empty() ? _txt("游戏场") : name);
  ShowMoney();
  ShowRows(answer);
  ShowGapleSwitch();
}

void RoomSelectCtrl::ShowRows(const OnlineUserCntPushMsg& answer) {
  const int count = std::min(answer.place_info_size(), kMostRows);
  const std::vector<Node> rows = view_.tables.MakeRows(count);
  // -1 means that no row matches: nothing is marked and the list starts at the top. If several
  // rows carry the recommended level, the last one wins.
  int recommended = -1;
  for (int index = 0; index < count; ++index) {
    const PlaceInfo& place = answer.place_info(index);
    rows[index].Set("place", index);
    FillRow(rows[index], ToGameType(answer.game_id()), place);
    // The server takes the row's position for the level, whatever it called that level.
    rows[index].AddClick(opening(), [this, index] {
      if (AcceptEntry()) Games().LoginGame(request_.gameId, 0, index + 1);
    });
    if (place.level() == answer.recommend_level()) recommended = index;
  }
  if (recommended >= 0) rows[recommended].Child("Recommend").SetActive(true);
  const double end = view_.tables.Size().y - view_.tableList.Size().y;
  // Six rows fit in view, so a recommended row with index 0 to 5 is visible without scrolling.
  // From index 6 on the list jumps to its end, which with at most 12 rows always brings that row
  // into view: with all 12, the end shows indexes 6 to 11.
  view_.tableList.SetScrollOffset({0, recommended >= kRowsInView ? end : 0});
}

void RoomSelectCtrl::ShowMoney() { view_.lbMoney.SetLabel(numberFormat(Player().money)); }

void RoomSelectCtrl::SwitchGaple() {
  request_.gameId = request_.gameId == GameGaple ? GameGapleNew : GameGaple;
  // Disabled before it slides, so a second tap cannot switch back while the first request is under
  // way. ShowGapleSwitch enables it again when the answer comes.
  view_.btnSwitch.SetButton(false);
  view_.btnSwitch.Move(kSlideSeconds, switchPlace_ + kSwitchAway);
  // The request waits until the list has left, so the rows are not exchanged before the player's
  // eyes.
  view_.tableList.Move(kSlideSeconds, listPlace_ + kListAway).Then(opening(), [this] {
    ReqTableData();
  });
}

void RoomSelectCtrl::ShowGapleSwitch() {
  // Runs at creation and after each answer. At creation both nodes are already in place, so only
  // the button's state and label matter then.
  if (!IsGaple(request_.gameId)) return;
  view_.tableList.Move(kSlideSeconds, listPlace_);
  view_.btnSwitch.Move(kSlideSeconds, switchPlace_);
  view_.btnSwitch.SetButton(true);
  view_.btnSwitch.SetLabel(_txt(request_.gameId == GameGaple ? "经典玩法" : "多倍玩法"));
}

void RoomSelectCtrl::OnCloseClick() {
  // A rise still waiting would otherwise open the view and announce Into_Tablelist after the
  // player has gone back.
  rising_.Clear();
  Module<LobbyCtrl>().GoBackLobby();
  Dismiss();
}

void RoomSelectCtrl::OnClose() {
  // The list may close while its request is still waiting, so the loading state must end here too.
  Loading().DoStop();
  Announce(EventMessage::Out_Tablelist);
}

}  // namespace meja
