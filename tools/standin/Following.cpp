// Following a friend to his table: the player joins the friend's room, or a new table of the
// friend's game with the friend seated at it, or is told why not.
#include "Common/BranchConfig.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "standin/Friends.h"

namespace meja::standin {
namespace {

void Follow(Server& server, Account& player, int friendId) {
  const Account* const person = server.accounts().Find(friendId);
  const int state =
      person && person != &player ? server.State<FriendBook>().OnlineState(*person) : -1;
  if (state < 0) return server.PushError(player, ERROR_FLLOW_USER_EXIT_GAME);
  if (state == 0) return server.PushError(player, ERROR_FLLOW_USER_LEAVE_ROOM);
  const Room* const room = server.rooms().Of(*person);
  const GameType game = room ? room->game() : ToGameType(state);
  if (BranchConfig::IsUnfollowGame(server.options().product, game)) {
    return server.PushError(player, ERROR_FORBID_FLLOW_THIS_GAME);
  }
  // The room answers as it answers any entry, a refusal included.
  RoomSetup setup{.game = game, .companion = person};
  if (room) setup = {.id = room->id(), .game = game, .level = room->level()};
  server.rooms().Enter(player, setup, LOGIN_TYPE_FOLLOW_FRIEND);
}

}  // namespace

void AddFollowing(Server& server) {
  server.OnCommand<FllowFriendLoginRoomReqMsg>(
      GameServerCmd::Fllow_Friend_Req,
      [&server](Account& player, const FllowFriendLoginRoomReqMsg& request) {
        Follow(server, player, request.fllow_uid());
      });
}

}  // namespace meja::standin
