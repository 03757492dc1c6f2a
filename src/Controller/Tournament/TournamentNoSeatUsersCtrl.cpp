#include "Controller/Tournament/TournamentNoSeatUsersCtrl.h"

#include "Common/Amount.h"
#include "Common/Destinations/Social.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Controller/VipCtrl.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/VipConfig.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja {
namespace {

constexpr Color kPlainName = Color::Hex(0x4b5dc9);

void SetItemView(const SpectatorRowView& row, const NoseatUserInfo& user) {
  row.root.SetSprite(user.uid() == Player().playerId ? "noseat_itembg1" : "noseat_itembg2");
  row.playerName.SetLabel(EscapeMarkup(user.user_name()));
  row.playerName.SetColor(VipConfig::NameColor(user.vip_lvl(), kPlainName));
  row.moneyLabel.SetLabel(numberFormat(Balance(user.all_momey())));
  row.sex.SetSprite(user.sex() == kMale ? "sex_1" : "sex_0");
  row.playerPhoto.SetUserPhoto(user.sex(), user.photo());
  VipCtrl::SetVipFrame(row.playerPhoto, user.vip_lvl());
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
