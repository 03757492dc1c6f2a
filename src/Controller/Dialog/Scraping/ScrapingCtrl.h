// The scratch-card dialog: a card to scratch once enough hands are won, the prize beneath it, a
// video for a second prize, and the five coloured pieces that together buy the big prize. The
// prizes reach the player's record however late their answers come.
#pragma once

#include <array>

#include "Controller/Dialog.h"
#include "Controller/Dialog/Rewards/VideoFlow.h"
#include "Controller/Dialog/Scraping/ScratchPrize.h"
#include "View/Dialog/Scraping/ScrapingView.h"

namespace meja {

class ScrapingCtrl : public Dialog<ScrapingView> {
 public:
  static constexpr double kClaimTouchSeconds = 2;
  static constexpr double kFlightSeconds = 1;
  static constexpr double kFlightScale = 0.38;
  static constexpr double kCoverFadeSeconds = 0.3;

  ScrapingCtrl();

  // A piece was given away: the open card redraws its slots and its claim button.
  void UpdateDebris(const Json& puzzles);

 private:
  void OnCreate() override;
  void OnClose() override;
  bool OnEscape() override;

  void ShowIndex(const Json& answer);
  void SetCardState(const Json& play);
  void ShowReward(const Json& prize) const;
  void TakePieces(const Json& puzzles);
  void DrawSlots();
  void DrawSlot(const scratch::PieceColour& colour);
  void DrawClaim() const;
  void DrawRecordDot() const;
  void UpdateActivityDot() const;

  void OnPress(bool isDown);
  void OnScratched(const Json& answer, int opening);
  void OnClaim();
  void OnClaimed(const Json& answer, int opening);
  void OnWatchVideo();
  void OnVideoPrize(const Json& answer, int opening);
  void ShowPrize(const Json& prize, const scratch::AppliedPrize& applied);
  void FlyPiece(const Json& prize, const scratch::PieceColour& colour);
  bool IsStillOpen(int opening) const { return IsOpen() && opening == openings_; }

  int openings_ = 0;
  scratch::PieceCounts counts_;
  std::array<Json, scratch::kColours.size()> pieces_;  // The record that each slot shows.
  bool isComplete_ = false;                            // The big-prize flag.
  bool canScratch_ = false;                            // A scratch waits.
  bool isScratched_ = false;                           // This opening's scratch has gone out.
  bool isEscapeLocked_ = false;
  TouchDelay claimTaps_;
  VideoFlow video_;
};

}  // namespace meja
