// The tiles at one position of the table, with their points or the hand's name. The player's own
// can be paired anew by a tap.
#pragma once

#include <memory>
#include <vector>

#include "Game99/PokerCard.h"
#include "GameBase/Seats/SeatHand.h"
#include "View/Game99/Hand99.h"

namespace meja {
class DealerControl;
}

namespace meja::game99 {

class PokerHand : public SeatHand {
 public:
  PokerHand(TableControl& owner, Node widget, const DealerControl& dealer);

  void Bind(RingSeat& seat) override { seat_ = &seat; }
  void SyncPokerCards() override;
  void Release() override;
  void FoldCards() override;
  void PlayShake() override;
  void StopShake() override;
  void PlayGoldAnimat(int64_t amount) override;

  // Deals one tile to a place, counted from 0. Once it is open, the tiles take `order`, if any.
  void DealCard(int code, int place, Vec2 heap, std::vector<int> order = {});
  // Puts the player's own tiles into the order of these codes, and shows the hand type.
  void ChangeCardPos(const std::vector<int>& order, int pokerType);

  // The glow of the adjust phase.
  void StartPromptChange() const { view_.promptEffect.SetActive(true); }
  // Ends the glow and the pairing by taps.
  void StopPrompts();

 private:
  bool IsMe() const;
  bool MayPairAnew() const;
  std::vector<int> Codes() const;
  PokerCard& AddCard(int code, int place);
  void ReleaseCards();

  Task DealAndOpen(PokerCard* card, Vec2 heap);
  Task OpenCard(PokerCard* card);
  void SetPokerType(int pokerType) const;
  void ShowPoint(int pair) const;

  void SetMovePrompt(bool isOn);
  void AllowPairingIn(double seconds);
  void ResetCardPos();

  TableControl& owner_;
  const Hand99 view_;
  const DealerControl& dealer_;
  RingSeat* seat_ = nullptr;
  std::vector<std::unique_ptr<PokerCard>> pokers_;  // In pair order.
  std::vector<std::unique_ptr<PokerCard>> folded_;
  std::vector<int> pendingOrder_;
  bool isMove_ = false;
  int changeNum_ = 0;
  Scope prompting_{owner_.scope()};
};

}  // namespace meja::game99
