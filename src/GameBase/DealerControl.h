// The dealer figure: its info box, its gesture, and the tips that it takes and thanks for.
#pragma once

#include "GameBase/TableControl.h"
#include "View/GameBase/TableDealerView.h"

namespace meja {

class Random;
class UserGiveTipsPushMsg;

struct DealerRules {
  int tip = GameServerCmd::Give_Tip_Req;
  int tipPush = GameServerCmd::Give_Tip_Res;
  SpectatorRule spectators = SpectatorRule::Toast;
};

// One of the dealer's thank-you texts for about one tip in ten, else nothing.
std::optional<TextKey> PickDealerThanks(Random& random);

class DealerControl : public TableControl {
 public:
  DealerControl(TableCtrl& table, Node layer, DealerRules rules);

  Vec2 GetPosition() const { return view_.dealer.Position(); }
  // Knocks on the table, for the player whose turn has come.
  void PlayHandAnimation();

 private:
  void OnTipClick();
  void OnGiveTipHandler(const UserGiveTipsPushMsg& push);
  Task TakeTip(int64_t amount, int seatId, Vec2 from);
  Task PlayDealerMessage(TextKey thanks);

  DealerRules rules_;
  TableDealerView view_;
};

}  // namespace meja
