/*
 * Asks the game server for the audience and fills the list when the answer comes; leaving the game
 * closes the dialog. The listener is in place before the request goes out, so the answer can't
 * arrive unheard.
 */
#include "Controller/Tournament/TournamentNoSeatUsersCtrl.h"

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/SpectatorRow.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {
namespace {

constexpr Color kPlainName = Color::Hex(0x4b5dc9);

}  // namespace

void TournamentNoSeatUsersCtrl::OnCreate() {
  Net().Listen<NoSeatRep>(opening(), GameServerCmd::AudienceList_Res,
                          [this](const NoSeatRep& answer) { ShowNoSeatUsersHandler(answer); });
  Bus().Listen(opening(), EventMessage::Logout_Game, [this] { Close(); });
  Net().Send(GameServerCmd::AudienceList_Req);
}

void TournamentNoSeatUsersCtrl::ShowNoSeatUsersHandler(const NoSeatRep& answer) {
  view_.loading.SetActive(false);
  view_.lbCount.SetLabel(Format(_txt("当前无座玩家共[2eff29]%s[-]人"), answer.noseat_user_size()));
  // Holds its own copy of the answer, since rows may be filled after this handler has returned.
  const auto fill = [this, answer](Node row, int index) {
    ShowSpectatorRow(opening(), row, SpectatorRow::From(answer.noseat_user(index)), kPlainName);
  };
  view_.playerList.SetRows(opening(), answer.noseat_user_size(), fill);
}

}  // namespace meja
