/*
 * Connects a ring table's pushes to its seats, menu and toasts. AddEvent registers the listeners,
 * the tournament ones only in a match game, and the handlers pass the news on to seats(), menu()
 * or the virtual hooks a game can override. SitDown and StandUp change the seats first, then go
 * further only for the player himself.
 */
#include "GameBase/RingTableCtrl.h"

#include "Common/Amount.h"
#include "Common/Destinations/Lobby.h"
#include "Common/Whereabouts.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "Controller/PromptBox.h"
#include "GameBase/MenuControl.h"
#include "GameBase/Seats/RingSeats.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServerBetting.pb.h"
#include "Net/Proto/RoomServerSng.pb.h"

namespace meja {
namespace {

void AnnounceGold(const std::string& pattern, int64_t amount) {
  Toasts().CreateDropDown(Format(pattern, numberFormat(amount)), kTableToastSeconds);
}

}  // namespace

void RingTableCtrl::AddEvent() {
  AddListener<AutoCaryyMoneyPushMsg>(commands_.autoCarry, [](const auto& push) {
    AnnounceGold(_txt("系统帮你自动带入[ffe25d]%s[-]金币"), Balance(push.carry_money()));
  });
  // The type is read once, here, so it must be set before AddEvent runs.
  if (MatchGame(Where().type)) AddMatchEvents();
}

void RingTableCtrl::AddMatchEvents() {
  AddListener<sng::MatchStartMsg>(commands_.matchStart, [this](const auto&) { OnMatchStart(); });
  AddListener<sng::MatchRank>(commands_.matchRank,
                              [this](const auto& push) { ShowRank(push.rank_num()); });
  AddListener<sng::MatchStateChange>(commands_.matchStateChange, [this](const auto& push) {
    for (const auto& user : push.user_info()) {
      seats().UpdateUserState(user.uid(), user.seat_id(), user.user_state(), user.rank_num());
    }
  });
  AddListener<sng::SngOver>(commands_.matchOver,
                            [](const auto& push) { Navigate().Open(TournamentResultStep{push}); });
  AddListener<NoSeatChange>(GameServerCmd::AudienceNumChange_Push,
                            [this](const auto& push) { ShowAudience(push.noseat_count()); });
  AddListener<ChangeManageredStatusPushMsg>(
      GameServerCmd::Change_ManageredStatus_Push, [this](const auto& push) {
        // Status 1 means hosted and any other value not, the same as in FinishSync. The seat is
        // updated whoever sits there, but the hook is called for the player's own id only.
        const bool isHosted = push.status() == 1;
        seats().UpdateUserManageredState(push.uid(), push.seat_id(), isHosted);
        if (push.uid() == Player().playerId) OnHostedChange(isHosted);
      });
}

void RingTableCtrl::SitDown(const SeatRecord& player) {
  // The seat call stands first so that other players are seated too; a false from it, or another
  // player's id, ends here without countdown or toast.
  if (!seats().SetPlayerSitDown(player) || player.playerId != Player().playerId) return;
  Module<RoomRewardsCtrl>().StartPlayboxCountdown();
  AnnounceGold(_txt("您带入了[ffe25d]%s[-]金币"), player.carryMoney.value_or(0));
}

void RingTableCtrl::StandUp(int64_t playerId, int seatId) {
  seats().SetPlayerStandUp(playerId, seatId);
  // Asked after the seat is given up: a player who still holds a seat keeps his countdown.
  if (playerId == Player().playerId && !GetSelfSeat()) {
    Module<RoomRewardsCtrl>().EndPlayboxCountdown();
  }
}

void RingTableCtrl::ShowAudience(int count) { menu().UpdateAudienceNum(count); }

void RingTableCtrl::ShowRank(int rank) { menu().UpdateMatchRank(rank); }

}  // namespace meja
