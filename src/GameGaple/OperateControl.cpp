/*
 * Sends the player's choice as one request, whose opera_info tells a pass from a lay, and shows
 * the pass button only when a turn offers it.
 */
#include "GameGaple/OperateControl.h"

#include "Net/Network.h"

namespace meja::gaple {

OperateControl::OperateControl(TableCtrl& table, Node layer)
    : TableControl(table),
      btnPass_(layer.Child("BtnPass")),
      passBack_(btnPass_.Child("Back")),
      hosting_(*this, layer.Child("Hosting"), CLIENT_MSGGAPLE_CANCLE_SYS_MANAGED,
               [this] { Reset(); }),
      counter_(*this, layer.Child("BtnNoteCard"), layer.Child("noteCardView")) {
  AddClick(passBack_, [this] { OnPassClick(); });
  btnPass_.SetActive(false);
}

void OperateControl::ShowOwnTurn(const GapleTurn& turn, int tilesInHand) {
  if (IsHosted()) return;
  // Set before the return below, so that a turn without a pass also hides a button left from an
  // earlier one.
  btnPass_.SetActive(turn.offersPass);
  if (!turn.offersPass) return;
  // Seven tiles give 7 * 68 - 2 = 474; an empty hand would give -2, so the width never falls below
  // one tile's 66.
  const double width = std::max(tilesInHand * kTileWidth - kTileGap, kTileWidth - kTileGap);
  passBack_.SetSize({width, passBack_.Size().y});
}

void OperateControl::Reset() { btnPass_.SetActive(false); }

void OperateControl::OnPassClick() {
  UserChoiceReqMsg choice;
  choice.set_opera_info(OPERA_TYPE_PASS);
  Net().Send(CLIENT_MSGGAPLE_REQ_CHOICE, choice);
  // Hidden without waiting for the server, so that a second tap cannot send another pass.
  Reset();
}

void OperateControl::DoFollowCard(int code, int place) {
  UserChoiceReqMsg choice;
  choice.set_opera_info(OPERA_TYPE_THROW);
  choice.set_poker_data(code);
  choice.set_poker_pos(place);
  Net().Send(CLIENT_MSGGAPLE_REQ_CHOICE, choice);
}

}  // namespace meja::gaple
