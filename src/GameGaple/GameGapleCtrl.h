// The Gaple table, from its login success to the leave, for both Gaple games alike: double-six
// dominoes for four players with seven tiles each, laid into one chain with a head and a tail. The
// server decides every rule; the controller reads its pushes once and hands them to the controls,
// and runs the timed shows of a game's start and end.
#pragma once

#include "GameBase/TableControl.h"
#include "GameBase/TurnTable/AccountControl.h"
#include "GameBase/TurnTable/TurnTableCtrl.h"
#include "GameGaple/GapleAccountView.h"
#include "Net/Proto/RoomServerGaple.pb.h"

namespace meja {
class TurnRoomControl;
}  // namespace meja

namespace meja::gaple {

class OperateControl;
class PokerControl;
using GapleAccountControl = AccountControl<GapleAccountView>;

class GameGapleCtrl : public TurnTableCtrl<RoomConfig> {
 public:
  // Seconds of the start and game-over shows.
  static constexpr double kDealAfter = 2;
  static constexpr double kEndBannerSeconds = 2;
  static constexpr double kResultBoxAfter = 1;
  // The settlement box's countdown leaves this much of the show time to what comes before it.
  static constexpr double kResultBoxLead = 3;
  static constexpr double kChangedTableSeconds = 2;

  GameGapleCtrl();
  ~GameGapleCtrl() override;

  // Only while the table is up.
  OperateControl& operate() const { return *operate_; }
  TurnRoomControl& room() const { return *room_; }
  PokerControl& poker() const { return *poker_; }
  GapleAccountControl& account() const { return *account_; }

 private:
  std::string_view Scene() const override { return "GapleGameView"; }
  void AddEvent() override;
  void CreateControls(Node scene) override;
  void ShowKickout(int reason) override;
  void OnClosed() override;

  void OnLoginHandler(const LoginRoomSuccessRepMsg& login);
  void OnStartGameHandler(const StartGamePushMsg& start);
  void OnRoundNextHandler(const TurnChoicePushMsg& push);
  void OnThrowCardsHandler(const UserThrowPokerPushMsg& push);
  void OnGameOverHandler(const GameOverPushMsg& result);
  void OnManagedChangeHandler(const ChangeManageredStatusPushMsg& push);
  void OnNoteCardHandler(const NoteCardsRspMsg& answer);

  // A turn from the sync or a turn push: the alarm at the seat, and for the player his tiles and
  // the pass.
  void SetControl(const OperaInfo& turn);
  Task StartSequence(StartGamePushMsg start);
  Task GameOverSequence(GameOverPushMsg result, bool wasPlaying, double showTime);

  // The base's show is the start's or the game over's: they never run together.

  // ---- The controls, in the order that they are built. ----
  TurnRoomControl* room_ = nullptr;
  PokerControl* poker_ = nullptr;
  // The seats, built after the tiles, are the base's.
  OperateControl* operate_ = nullptr;
  GapleAccountControl* account_ = nullptr;
};

void RegisterGameGaple();

}  // namespace meja::gaple
