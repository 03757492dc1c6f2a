// The player's lottery entries: the issues still running, with more codes to buy, and the drawn
// ones, whose prizes are claimed here, at once for gold or through the claim form.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Controller/Dialog.h"
#include "Controller/Dialog/Lottery/ClaimForm.h"
#include "Controller/TouchDelay.h"
#include "View/Dialog/Lottery/IndianaRecordView.h"

namespace meja {

class IndianaRecordCtrl : public Dialog<IndianaRecordView> {
 public:
  static constexpr int CurrentExchange = 1;
  static constexpr int WinRecord = 2;

  // Shows or hides the dot of the drawn entries here and in the hall, and keeps it for the lobby.
  void UpdateRedDot(int value);

 private:
  // One entry's row and its code list.
  struct Row {
    Json record;
    IndianaRecordRowView view;
    bool isUnfolded = false;
    bool isLoaded = false;
    bool isLocked = false;
    double unfoldedHeight = 0;
  };
  struct PendingClaim {
    Json record;
    int index = 0;
  };

  void OnCreate() override;
  void OnClose() override;
  bool OnEscape() override;

  void OnTab(int tab);
  void ShowTab(int tab);
  void LoadTab(int tab);
  void ShowRows(int tab, const std::vector<Json>& list);
  void DrawRow(int tab, int index);
  void DrawAward(int index);
  std::vector<Row>& RowsOf(int tab) { return rows_[tab - 1]; }

  void OnCodes(int tab, int index);
  void LayCodes(int tab, int index, const Json& answer);
  void SetUnfolded(Row& row, bool isUnfolded);

  void OnContinue(int index);
  void OnAward(int index);
  void ClaimAtOnce();
  void OnClaimedAtOnce(const Json& answer, int shown, int index);

  void OpenForm();
  void CloseForm();
  // The form goes as its close button takes it, with the tap sound.
  void CloseFormAfterClaim();
  void OnChoice(lottery::RewardGetType choice);
  void SendFormClaim(lottery::RewardGetType choice, const lottery::ClaimInput& input);
  void OnFormClaimed(const Json& answer, int shown, PendingClaim claimed,
                     lottery::RewardGetType choice, lottery::ClaimOptions options);
  void MarkClaimed(int index);

  void ShowClaimWait();
  void HideClaimWait();
  bool IsCurrent(int shown) const { return IsOpen() && shown == openings_; }

  int openings_ = 0;
  int tab_ = CurrentExchange;
  std::array<bool, 2> isLoaded_{};
  std::array<std::vector<Row>, 2> rows_;
  bool isFormOpen_ = false;
  bool isClaiming_ = false;  // From a claim's request to its answer.
  std::optional<PendingClaim> pending_;
  lottery::ClaimOptions options_;
  TouchDelay choiceTaps_;
  Scope claimWait_{opening()};
};

}  // namespace meja
