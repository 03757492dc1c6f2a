// The player's own choices at the card-compare table: compare, take a card, throw and call, as the
// server offers them on his turn, with the cards that it recommends raised in his hand; and the
// hosted-play bar while the server plays his turns.
#pragma once

#include <array>
#include <vector>

#include "GameBase/TableControl.h"
#include "GameBase/TurnTable/HostedPlay.h"
#include "Net/Proto/RoomServer4A.pb.h"

namespace meja::game4a {

class Game4ASeat;

class OperateControl : public TableControl {
 public:
  static constexpr double kMoveSeconds = 0.3;
  // A sync's turn raises the recommended cards once its hand has been drawn.
  static constexpr double kSyncRecommendDelay = 1;
  static constexpr double kNoCardSeconds = 2;

  // The layer holds "BtnComp", "BtnDeal", "BtnCard", "BtnCall" and the bar "Hosting".
  OperateControl(TableCtrl& table, Node layer);

  // A seat's turn: the alarm at that seat, and on the player's own the buttons that it offers.
  // `isSync` for the turn under way that a table sync brings.
  void SetControl(const OperaInfo& turn, bool isSync = false);
  // 1 starts hosted play, 2 ends it.
  void ManagedChange(int status) { hosting_.ManagedChange(status); }
  bool IsHosted() const { return hosting_.IsOn(); }
  // Hides the choice buttons, and a sync's recommendation that is still to come stays away.
  void Reset();

 private:
  void HideButtons();
  void OnOperateClick(int choice);
  void SendOperate(int choice, const std::vector<int>& codes = {});
  void OnClose() override;

  // By choice, 1 to 4; the first stands for none.
  std::array<Node, OPERA_TYPE_CALL + 1> buttons_;
  HostedPlay hosting_;
  // The seat of the latest turn that the player could answer; a throw takes its raised cards.
  Game4ASeat* acting_ = nullptr;
  Scope recommend_{scope()};
};

}  // namespace meja::game4a
