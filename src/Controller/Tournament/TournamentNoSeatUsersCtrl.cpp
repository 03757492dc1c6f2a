#include "Controller/Tournament/TournamentNoSeatUsersCtrl.h"

#include "Common/Amount.h"
#include "Common/Destinations/Social.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/PlayerBadge.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {
namespace {

constexpr Color kPlainName = Color::Hex(0x4b5dc9);

void SetItemView(const SpectatorRowView& row, const NoseatUserInfo& user) {
  row.root.SetSprite(user.uid() == Player().playerId ? "noseat_itembg1" : "noseat_itembg2");
  ShowPlayerName(row.playerName, user.user_name(), user.vip_lvl(), kPlainName);
  row.moneyLabel.SetLabel(numberFormat(Balance(user.all_momey())));
  ShowPlayerSex(row.sex, user.sex());
  ShowPlayerPhoto(row.playerPhoto, user.sex(), user.photo(), user.vip_lvl());
}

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
  const auto fill = [this, answer](Node row, int index) {
    const NoseatUserInfo& user = answer.noseat_user(index);
    SetItemView({row}, user);
    row.AddClick(opening(), [id = user.uid()] { Navigate().Open(PersonScreen{id}); });
  };
  view_.playerList.SetRows(opening(), answer.noseat_user_size(), fill);
}

}  // namespace meja
