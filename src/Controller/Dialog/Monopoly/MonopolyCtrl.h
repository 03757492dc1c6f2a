// The dice board: a ring of twenty cells that a piece walks round, one throw of the die at a time.
// The cell reached pays gold, items, a gift or points, or offers a bonus for a rewarded video.
// Throws are earned by winning games; points climb five stages, each claimed by itself. Under the
// board, the points rank, the player's record and the rules.
#pragma once

#include <optional>

#include "Controller/Dialog.h"
#include "Controller/Dialog/Monopoly/MonopolyBoard.h"
#include "Controller/Dialog/Monopoly/MonopolyReward.h"
#include "Host/Runtime/Task.h"
#include "View/Dialog/Monopoly/MonopolyView.h"

namespace meja {

class MonopolyCtrl : public Dialog<MonopolyView> {
 public:
  enum Tab { Rank = 1, Record = 2, Help = 3 };

  // Seconds that a throw takes after the die's own roll, before and between the hops.
  static constexpr double kAfterRollSeconds = 1;
  static constexpr double kHighlightStepSeconds = 0.1;
  static constexpr double kAfterHighlightSeconds = 0.5;
  static constexpr double kHopSeconds = 0.3;
  static constexpr double kMoveSeconds = 0.4;
  static constexpr double kLandSeconds = 0.3;
  static constexpr double kStageClaimSeconds = 5;

  MonopolyCtrl();

  const monopoly::BoardState& board() const { return board_; }
  std::optional<int> shownTab() const { return tab_; }

 private:
  // The answer to the latest throw, waiting for the piece to stop.
  struct PendingThrow {
    bool isAnimating = false;
    bool isRefused = false;
    std::optional<Json> answer;
  };

  void OnCreate() override;
  void OnShown() override;
  void OnClose() override;

  void Load();
  void OnLoaded(const Json& answer);
  void BuildBoard(const Json& answer);
  void PlacePiece(int step) const;
  void DrawThrowButton() const;
  void DrawStages(const Json& answer);
  void DrawMark(int stage);
  void UpdateRedDot() const;

  void OnGo();
  Task PlayThrow(int from, int die);
  void OnThrown(const Json& answer, int opening);
  void ShowThrowResult();

  void ClaimStage(int stage);

  void SelectTab(int tab);
  void AskList(int tab);
  void FillRankRow(Node row, int index) const;
  void FillRecordRow(Node row, int index) const;

  bool IsOpening(int opening) const { return IsOpen() && opening == openings_; }

  monopoly::BoardState board_;
  Json stageStatus_ = Json::Object();
  int winsSoFar_ = 0;
  int winsPerThrow_ = 0;
  int openings_ = 0;
  bool isThrowOut_ = false;  // From the tap until the answer.
  PendingThrow pending_;
  std::optional<int> tab_;
  bool isRankOut_ = false;
  bool isRecordOut_ = false;
  Json ranks_ = Json::List();
  Json records_ = Json::List();
  MonopolyReward reward_;
  Scope piece_{opening()};  // The throw's animation.
};

}  // namespace meja
