// The dealer figure: its info box, its gesture, and the tips that it takes and thanks for.
#pragma once

#include "GameBase/TableControl.h"
#include "View/GameBase/TableDealerView.h"

namespace meja {

class ChipsControl;

class Random;
class UserGiveTipsPushMsg;

struct DealerRules {
  int tip = GameServerCmd::Give_Tip_Req;
  int tipPush = GameServerCmd::Give_Tip_Res;
  SpectatorRule spectators = SpectatorRule::Toast;
  // A hall's figure stays where the scene put it, and tips and props land there even while it is
  // hidden.
  bool keepsPosition = false;
  // Whether the hand's gesture knocks audibly.
  bool handSounds = true;
  // The layer's child where props and the thanks for a tip land, where not on the figure. A tip
  // still flies to the figure.
  std::string_view propAnchor = {};
};

// One of the dealer's thank-you texts for about one tip in ten, else nothing.
std::optional<TextKey> PickDealerThanks(Random& random);

class DealerControl : public TableControl {
 public:
  DealerControl(TableCtrl& table, Node layer, DealerRules rules);

  Vec2 GetPosition() const { return position_.value_or(view_.dealer.Position()); }
  // Shows or hides the figure with its tip button: a hall's player who banks takes its place.
  void SetActive(bool isShown);
  // Knocks on the table, for the player whose turn has come.
  void PlayHandAnimation();
  // A table whose chips control keeps the tips in flight hands it here; else the figure flies them.
  void FlyTipsOn(ChipsControl& chips) { tipChips_ = &chips; }

 private:
  void OnTipClick();
  void OnGiveTipHandler(const UserGiveTipsPushMsg& push);
  Task TakeTip(int64_t amount, int seatId, Vec2 from);
  // The thanks prop flies back to the tipper, and now and then the dealer speaks.
  Task Thank(int seatId, Vec2 from);
  Vec2 TipTarget() const;
  Task PlayDealerMessage(TextKey thanks);

  DealerRules rules_;
  TableDealerView view_;
  std::optional<Vec2> position_;
  ChipsControl* tipChips_ = nullptr;
};

}  // namespace meja
