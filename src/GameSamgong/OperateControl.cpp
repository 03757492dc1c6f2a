/*
 * Shows the player's bet, stand and draw buttons as the server orders them and sends his taps
 * back. SetBetValueList stores the amounts, SetOperateBtns applies the orders, and UpdateBetBtns
 * greys what the player cannot pay, both when the bet group is ordered and when his money changes.
 * A tap passes a shared touch delay and goes out as a request. It does not hide the buttons
 * itself: that is left to later orders and to Reset.
 */
#include "GameSamgong/OperateControl.h"

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Scene/SoundManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Network.h"

namespace meja::samgong {
namespace {

// Where each button stands in the layer while it shows.
constexpr Vec2 kSurePlace{-95, -69};
constexpr Vec2 kGetCardPlace{95, -69};
constexpr Vec2 kBetPlace{0, 0};

constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kTooDear{0.5, 0.5, 0.5, 1};

}  // namespace

ButtonOrder ButtonOrder::From(const OperaInfo& info) {
  return {info.show_content(), info.show_flag()};
}

std::vector<ButtonOrder> ButtonOrder::From(
    const google::protobuf::RepeatedPtrField<OperaInfo>& infos) {
  std::vector<ButtonOrder> orders;
  for (const OperaInfo& info : infos) orders.push_back(From(info));
  return orders;
}

OperateControl::OperateControl(TableCtrl& table, Node layer)
    : TableControl(table),
      btnSure_(layer.Child("BtnSure")),
      btnGetCard_(layer.Child("BtnGetCard")),
      betOperate_(layer.Child("BetOperate")),
      betButtons_(betOperate_.Children()) {
  // Fixes the list at four entries whatever the layer holds, so the loops here can index it by
  // kBetButtons.
  betButtons_.resize(kBetButtons);
  for (int index = 0; index < kBetButtons; ++index) {
    betButtons_[index].AddClick(scope(), [this, index] { OnBetingClick(index); });
  }
  // The touch sound comes before the touch time is asked, unlike a bet's.
  btnSure_.AddClick(scope(), [this] { OnOperateClick(true); });
  btnGetCard_.AddClick(scope(), [this] { OnOperateClick(false); });
  Bus().Listen(scope(), EventMessage::Update_Player, [this] { UpdateBetBtns(); });
  SetBetValueList({});
}

// Two amounts, 100 and 200, give the buttons 100, 200, 0 and 0; entries beyond the fourth are
// dropped. The colours are not refreshed here, so the amounts must be set before the bet group is
// ordered to show.
void OperateControl::SetBetValueList(const std::vector<int64_t>& amounts) {
  for (int index = 0; index < kBetButtons; ++index) {
    amounts_[index] = index < std::ssize(amounts) ? amounts[index] : 0;
    betButtons_[index].Child("LbChips").SetLabel(numberFormat(amounts_[index]));
  }
}

void OperateControl::SetOperateBtns(const std::vector<ButtonOrder>& orders) {
  for (const auto& [content, flag] : orders) {
    Node button;
    Vec2 place;
    switch (content) {
      case SHOW_CONT_MAKESURE:
        button = btnSure_, place = kSurePlace;
        break;
      case SHOW_CONT_GETCARD:
        button = btnGetCard_, place = kGetCardPlace;
        break;
      case SHOW_CONT_BET:
        button = betOperate_, place = kBetPlace;
        break;
      default:
        // Skips to the next order, so content without a button here does not stop the rest of the
        // list.
        continue;
    }
    if (flag == SHOW_FLAG_ENABLE) {
      button.SetLocalPosition(place);
      // UpdateBetBtns passes over a hidden group, so the colours may be out of date by the time
      // the group is ordered up.
      if (button == betOperate_) UpdateBetBtns();
    } else if (flag == SHOW_FLAG_DISABLE || flag == SHOW_FLAG_HIDE) {
      // A disabled button is not drawn grey: it goes like a hidden one.
      button.SetActive(false);
    }
  }
}

void OperateControl::UpdateBetBtns() {
  if (!betOperate_.IsActive()) return;
  const int64_t money = Player().money;
  for (int index = kBetButtons - 1; index >= 0; --index) {
    // An amount equal to the money can still be bet: with 200 in hand, 100 and 200 stay open and
    // 500 is greyed.
    const bool affordable = amounts_[index] <= money;
    betButtons_[index].SetColor(affordable ? kAffordable : kTooDear);
    betButtons_[index].SetButton(affordable);
  }
}

void OperateControl::Reset() {
  for (const Node& button : {btnSure_, btnGetCard_, betOperate_}) button.SetActive(false);
}

void OperateControl::OnBetingClick(int index) {
  // Asked before the sound, so a refused tap is silent.
  if (IsTouchDelay(kBetTouchSeconds)) return;
  soundMgr().PlayEffect(SoundName::Touch);
  UserBetMsg bet;
  bet.set_bet_chips(amounts_[index]);
  Net().Send(CLIENT_MSG_SAM_REQ_BET, bet);
}

void OperateControl::OnOperateClick(bool isStand) {
  soundMgr().PlayEffect(SoundName::Touch);
  SendOperate(isStand ? OPERA_TYPE_MAKESURE : OPERA_TYPE_GETCARD);
}

void OperateControl::SendOperate(int operaType) {
  // A tap 0.3 seconds after the last accepted one passes here but would be refused as a bet, which
  // needs 0.5.
  if (IsTouchDelay(kChoiceTouchSeconds)) return;
  UserChoiceReqMsg choice;
  choice.set_opera_type(operaType);
  Net().Send(CLIENT_MSG_SAM_REQ_CHOICE, choice);
}

}  // namespace meja::samgong
