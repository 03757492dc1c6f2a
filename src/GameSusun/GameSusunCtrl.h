// The Susun table, from its login success to the leave: four seats, thirteen cards each, arranged
// in three rows that the server compares row by row. The server decides every rule; the controller
// reads its pushes once and hands them to the controls, and runs the show of a game's end.
#pragma once

#include "GameBase/Seats/SeatOffset.h"
#include "GameBase/TurnTable/TurnTableCtrl.h"
#include "GameSusun/OperateControl.h"
#include "GameSusun/ShowRates.h"
#include "Net/Proto/RoomServerSusun.pb.h"

namespace meja {
class ChipsControl;
class SomeStandUpPushMsg;
class TurnRoomControl;
}  // namespace meja

namespace meja::susun {

class ComparisonShow;
class EffectControl;
class PokerControl;
class PokerHand;
class SeatBanners;

class GameSusunCtrl : public TurnTableCtrl<RoomConfig> {
 public:
  GameSusunCtrl();
  ~GameSusunCtrl() override;

  // Only while the table is up.
  TurnRoomControl& room() const { return *room_; }
  OperateControl& operate() const { return *operate_; }
  PokerControl& poker() const { return *poker_; }

 private:
  std::string_view Scene() const override { return "GameSusunView"; }
  void AddEvent() override;
  void CreateControls(Node scene) override;
  void ShowKickout(int reason) override;
  void OnClosed() override;

  void OnLoginHandler(const LoginRoomSuccessRepMsg& login);
  void SetRoomInfo(const RoomInfo& info);
  void OnPlayerSitDownHandler(const SomeSitDownPushMsg& push);
  void OnPlayerStandUpHandler(const meja::SomeStandUpPushMsg& push);
  void OnStartGameHandler(const StartGamePushMsg& start);
  void OnGameOverHandler(const GameOverPushMsg& result);
  void OnPokerDealHandler(const DealPokerPushMsg& deal);
  void OnPokerOrderHandler(const StartExchangPokerPushMsg& order);
  void OnPokerFinishHandler(const FinishExchangPosPushMsg& finish);
  void OnGroupTipsHandler(const PokerGroupTips& tips);

  // Whether the player holds a seat that plays the game.
  bool IsPlayingSelf() const;
  // Every show, deal and effect of the table stops where it stands.
  void StopShows();
  // The hand of the player's own seat, if he has one.
  PokerHand* OwnHand() const;
  // What the arrangement panel reads and changes of the own hand.
  OperateHooks PanelHooks();

  // The turn of the seats from the last sync that seated the player: one who comes back to watch
  // sees the table as he left it.
  SeatOffset seatOffset_{4};
  // The base's show is that of a game's end, which the next game over stops too.

  // ---- The controls, in the order that they are built. ----
  TurnRoomControl* room_ = nullptr;
  PokerControl* poker_ = nullptr;
  // The seats, built after the cards, are the base's.
  OperateControl* operate_ = nullptr;
  EffectControl* effects_ = nullptr;
  SeatBanners* banners_ = nullptr;
  ChipsControl* chips_ = nullptr;
  ComparisonShow* show_ = nullptr;
};

void RegisterGameSusun();

}  // namespace meja::susun
