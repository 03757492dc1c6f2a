// The card-compare table, from its login success to the leave: five seats, five cards a hand from
// one heap, and turns of the server's choices (take a card, throw, call, compare) up to the
// showdown. The server decides every rule; the controller reads its pushes once and hands them to
// the controls, and runs the timed show of a game's end.
#pragma once

#include "Game4A/Game4AAccountView.h"
#include "GameBase/TurnTable/AccountControl.h"
#include "GameBase/TurnTable/TurnTableCtrl.h"
#include "Net/Proto/RoomServer4A.pb.h"

namespace meja::game4a {

class OperateControl;
class PokerControl;
class RoomControl;
using Account4AControl = AccountControl<Game4AAccountView>;

class Game4ACtrl : public TurnTableCtrl<RoomConfig> {
 public:
  // Seconds of the game-over show, each after the step before it.
  static constexpr double kRecycleSeconds = 0.5;
  static constexpr double kCompareSeconds = 1;
  static constexpr double kOwnHandSeconds = 1;
  static constexpr double kOtherHandsSeconds = 2;
  static constexpr double kResultMarkSeconds = 1;
  static constexpr double kResultBoxAfter = 2;
  // What comes before the clearing leaves this much of the show time.
  static constexpr double kShowLead = 8;

  Game4ACtrl();
  ~Game4ACtrl() override;

  // Only while the table is up.
  RoomControl& room() const { return *room_; }
  PokerControl& poker() const { return *poker_; }
  OperateControl& operate() const { return *operate_; }
  Account4AControl& account() const { return *account_; }

 private:
  std::string_view Scene() const override { return "Game4AView"; }
  void AddEvent() override;
  void CreateControls(Node scene) override;
  void ShowKickout(int reason) override;
  void OnClosed() override;

  void OnLoginHandler(const LoginRoomSuccessRepMsg& login);
  void OnStartGameHandler(const StartGamePushMsg& start);
  void OnDealCardsHandler(const DealPokerPushMsg& push);
  void OnThrowCardsHandler(const UserThrowPokerPushMsg& push);
  void OnRoundNextHandler(const TurnChoicePushMsg& push);
  void OnGameOverHandler(const GameOverPushMsg& result);
  void OnManagedChangeHandler(const ChangeManageredStatusPushMsg& push);

  Task GameOverSequence(GameOverPushMsg result, bool wasPlaying, double showTime);

  // The player threw his last card in this game: he took part, though his seat holds none.
  bool threwOwnLast_ = false;

  // ---- The controls, in the order that they are built. ----
  RoomControl* room_ = nullptr;
  PokerControl* poker_ = nullptr;
  // The seats, built after the cards, are the base's.
  OperateControl* operate_ = nullptr;
  Account4AControl* account_ = nullptr;
};

void RegisterGame4A();

}  // namespace meja::game4a
