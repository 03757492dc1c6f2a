// The room list: the levels that the server offers for one game. It stays open beneath a table.
#pragma once

#include "Common/GameType.h"
#include "Controller/Dialog.h"
#include "View/Lobby/TableView.h"

namespace meja {

class OnlineUserCntPushMsg;

struct RoomSelectRequest {
  GameType gameId = GameType::Game99;
};

class RoomSelectCtrl : public Dialog<TableView, RoomSelectRequest> {
 public:
  RoomSelectCtrl() : Dialog({.layer = Layer::Lobby, .openSeconds = 0}) {}

 private:
  void OnCreate() override;
  void OnCloseClick() override;
  void OnClose() override;

  void AddButtons();
  // Whether a tap on a row or on quick play counts.
  bool AcceptEntry();
  void RiseAfterTheLobby();
  void ReqTableData();
  void OnLevels(const OnlineUserCntPushMsg& answer);
  void ShowRows(const OnlineUserCntPushMsg& answer);
  void ShowMoney();
  void SwitchGaple();
  void ShowGapleSwitch();

  Vec2 listPlace_;
  Vec2 switchPlace_;
  Scope rising_{opening()};
};

}  // namespace meja
