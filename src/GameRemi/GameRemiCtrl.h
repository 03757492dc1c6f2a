// The Remi table, from its login success to the leave: a four-seat rummy table with a draw pile and
// a discard pile, melds that the server marks, running scores, watching without a seat and a paid
// card tool. The server decides every rule; the controller reads its pushes once and hands them to
// the controls, and runs the timed show of a hand's end.
#pragma once

#include "GameBase/TurnTable/TurnTableCtrl.h"
#include "Net/Proto/RoomServerRemi.pb.h"

namespace meja {
class ChangeManageredStatusPushMsg;
class ChipsControl;
class SomeStandUpPushMsg;
class TurnRoomControl;
}  // namespace meja

namespace meja::remi {

class AccountRemiControl;
class GuideGameControl;
class OperateControl;
class PokerControl;

// Its phase is where the table's hand stands.
class GameRemiCtrl : public TurnTableCtrl<RoomConfig> {
 public:
  // Seconds of the result show, each counted from the step before it.
  static constexpr double kOpenHandsAfter = 0.5;
  static constexpr double kScoresAfter = 2.5;
  static constexpr double kChipsAfter = 1;
  static constexpr double kResultBoxAfter = 1;

  GameRemiCtrl();
  ~GameRemiCtrl() override;

  // Whether the last sync found a hand under way.
  bool isPlaying() const { return isPlaying_; }

  // Only while the table is up.
  TurnRoomControl& room() const { return *room_; }
  PokerControl& poker() const { return *poker_; }
  OperateControl& operate() const { return *operate_; }
  ChipsControl& chips() const { return *chips_; }
  GuideGameControl& guide() const { return *guide_; }
  AccountRemiControl& account() const { return *account_; }

 private:
  std::string_view Scene() const override { return "GameRemiView"; }
  void AddEvent() override;
  void CreateControls(Node scene) override;
  void ShowKickout(int reason) override;
  void OnClosed() override;

  void OnLoginHandler(const LoginRoomSuccessRepMsg& login);
  void SetRoomInfo(const RoomInfo& info, bool isSync);
  void OnPlayerSitDownHandler(const SitDownRsp& push);
  void OnReadyStartGameHandler(const GameReady& ready);
  void OnStartGameHandler(const StartGamePushMsg& start);
  void OnRoundNextHandler(const TurnChoicePushMsg& push);
  void OnThrowCardsHandler(const UserThrowPokerPushMsg& push);
  void OnGetCardHandler(const BroadcastGetCard& push);
  void OnGameOverHandler(const GameOverPushMsg& result);
  void OnChangeCardTypeHandler(const ChangeCardRsp& answer);
  void OnCardtoolHandler(const PushedCardsRspMsg& answer);
  void OnPlayerStandUpHandler(const meja::SomeStandUpPushMsg& push);
  void OnManagedChangeHandler(const meja::ChangeManageredStatusPushMsg& push);

  bool IsPlayingSelf() const;
  void RoundTo(const OperaInfo& turn);
  Task GameOverSequence(GameOverPushMsg result, bool wasPlaying, double wait);

  bool isPlaying_ = false;
  // The base's show is the result's.

  // ---- The controls, in the order that they are built. ----
  TurnRoomControl* room_ = nullptr;
  PokerControl* poker_ = nullptr;
  // The seats, built after the piles and hands, are the base's.
  OperateControl* operate_ = nullptr;
  ChipsControl* chips_ = nullptr;
  GuideGameControl* guide_ = nullptr;
  AccountRemiControl* account_ = nullptr;
};

void RegisterGameRemi();

}  // namespace meja::remi
