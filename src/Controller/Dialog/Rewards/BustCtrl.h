// The bankrupt relief: the check that the lobby's queue runs, and the dialog with its three ways
// back into the game: the day's subsidies, gold for a video, and the store. A player whose gold
// lies in the bank is sent there instead.
#pragma once

#include "Controller/Dialog.h"
#include "Controller/Dialog/Rewards/VideoFlow.h"
#include "View/Dialog/Rewards/BustView.h"

namespace meja {

class BustCtrl : public Dialog<BustView> {
 public:
  // The choice that the dialog recommends.
  enum class Tip { None, Subsidy, Video, Store };

  BustCtrl();

  // A queued action: the relief dialog, the bank box, or the next action. At a table it does
  // nothing at all.
  void CheckBankrupt();
  // The relief's video; the video offer also starts it. Its gold counts with the dialog closed.
  void WatchADGetBankrupt();

  // For the player as the configuration and the record stand now.
  static Tip Recommended();

 private:
  void OnCreate() override;
  void OnShown() override;

  void DrawChoices();
  void ClaimSubsidy();
  void OnVideoAnswer(const Json& answer);

  VideoFlow video_;
};

}  // namespace meja
