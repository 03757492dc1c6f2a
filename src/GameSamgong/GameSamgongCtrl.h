// The Samgong table, from its login success to the leave: six seats in a ring around a house hand.
// Each player bets one of the amounts that the server offers, then draws or stands; the server
// names every hand and settles each player against the house. The controller reads its pushes
// once, hands them to the controls in a fixed order, and runs the start and the result shows.
#pragma once

#include "GameBase/TableCtrl.h"
#include "Net/Proto/RoomServerSamgong.pb.h"

namespace meja {
class ChatControl;
class ChipsControl;
class MenuControl;
class PropControl;
class SomeStandUpPushMsg;
}  // namespace meja

namespace meja::samgong {

class DealerControl;
class EffectControl;
class OperateControl;
class PokerControl;
class RoomControl;
class SeatControl;
class StateControl;
enum class OwnSeat;

class GameSamgongCtrl : public TableCtrl {
 public:
  // Where the table stands. A sync changes nothing of it.
  enum class State { Default, Initial, Logined, Waiting, Start, DealCard, Result };

  // The start's betting begins this long after the start effect.
  static constexpr double kStartSeconds = 1;
  // The steps of the result show: the versus, the hands opened, the types and the own win, the
  // chips settled. The table clears `show_time` less the last four after the settlement.
  static constexpr double kVersusSeconds = 0.5;
  static constexpr double kOpenSeconds = 1;
  static constexpr double kTypesSeconds = 1;
  static constexpr double kSettleAfterSeconds = 1;
  static constexpr double kShowLessSeconds = 6;

  GameSamgongCtrl();
  ~GameSamgongCtrl() override;

  State state() const;
  // Whether the start's wait before the betting, or the result show, still runs.
  bool IsStarting() const { return !startTask_.IsEmpty(); }
  bool IsShowingResult() const { return !resultTask_.IsEmpty(); }

  // Only while the table is up.
  RoomControl& room() const { return *room_; }
  PokerControl& poker() const { return *poker_; }

 private:
  std::string_view Scene() const override { return "GameSamgongView"; }
  void AddEvent() override;
  void CreateControls(Node scene) override;
  void OnClosed() override;

  void OnLoginHandler(const LoginRoomSuccessRepMsg& login);
  void OnSitDownHandler(const SomeSitDownPushMsg& push);
  void OnReadyHandler(const GameReadyPushMsg& ready);
  void OnStartGameHandler(const StartGamePushMsg& start);
  void OnBetHandler(const BroadcastUserBetMsg& bet);
  void OnChoiceFinishedHandler(const ChoiceResultRepMsg& choice);
  void OnPokerPushHandler(const DealPokerPushMsg& deal);
  void OnGameOverHandler(const GameOverPushMsg& result);
  void OnStandUpHandler(const meja::SomeStandUpPushMsg& push);
  void OnUserInfoHandler(const ModifyUserInfoPushMsg& push);

  Task StartShow(StartGamePushMsg start);
  Task ResultShow(GameOverPushMsg result);

  // The start's wait and the result show end where they stand; a result's chips go with it.
  void StopShows();
  // The chips, the cards, the effects, the player's buttons and every seat go back to an empty
  // table.
  void ClearTable();
  // The chips, the cards and the seats, at the end of the result show.
  void ClearAfterResult();
  // The player's buttons go.
  void HideButtons();
  // How the player sits, for the waiting boxes.
  OwnSeat OwnSeatNow();
  void SetOwnState(EUserState state);

  State state_ = State::Logined;  // Once the table stands.
  Scope startTask_{visit()};
  Scope resultTask_{visit()};

  // ---- The controls, in the order that they are built. ----
  DealerControl* dealer_ = nullptr;  // With the house seat.
  RoomControl* room_ = nullptr;
  OperateControl* operate_ = nullptr;  // The bet, draw and stand buttons.
  ChipsControl* chips_ = nullptr;
  PokerControl* poker_ = nullptr;  // The hands and the dealing.
  SeatControl* seats_ = nullptr;
  StateControl* states_ = nullptr;  // The waiting boxes and the countdowns.
  EffectControl* effects_ = nullptr;
};

void RegisterGameSamgong();

}  // namespace meja::samgong
