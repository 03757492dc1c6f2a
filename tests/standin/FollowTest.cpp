// Following a friend to his table: the stand-in seats the player there, or says why not.
#include <gtest/gtest.h>

#include <memory>

#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/Proto/RoomServerPoker.pb.h"
#include "Net/Proto/RoomServerSlot.pb.h"
#include "StandInPeer.h"
#include "standin/Tables/SlotRoom.h"

namespace meja::standin {
namespace {

using namespace GameServerCmd;

// The bots' places, as the friend list shows them.
constexpr std::size_t kBotInLobby = 0;
constexpr std::size_t kBotOffline = 2;
constexpr std::size_t kBotAtHoldem = 3;

// StandInWorld stands first in the list because bases are built in that order, and the constructor
// of StandInPeer is handed the server and player that must already exist.
class StandInFollow : public testing::Test, protected StandInWorld, public StandInPeer {
 protected:
  StandInFollow() : StandInPeer(server, player) {
    server.accounts().LogInGuest("own");
    player.gold.Set(50'000'000);
  }

  // Another player, connected, in the lobby.
  struct Other {
    Account& who;
    StandInPeer& peer;
  };
  // The name takes the count of peers before this one is added, so successive calls log in
  // "other-0", "other-1" and so on, each a separate account.
  Other Join() {
    Account& other = server.accounts().LogInGuest("other-" + std::to_string(others_.size()));
    other.gold.Set(50'000'000);
    return {other, *others_.emplace_back(std::make_unique<StandInPeer>(server, other))};
  }
  // The place indexes the server's list of bots, and at() throws when the list is too short.
  Account& Bot(std::size_t place) { return *server.accounts().bots().at(place); }

  // Clearing what was heard first keeps an error from an earlier follow from being read as the
  // answer to this one.
  void Follow(int friendId) {
    heard.clear();
    FllowFriendLoginRoomReqMsg request;
    request.set_fllow_uid(friendId);
    Ask(Fllow_Friend_Req, request);
  }
  // Zero means that no error was pushed since the last Follow; LastError is asked only when there
  // is one to read.
  int Refusal() { return heard[Error_Message_Push].empty() ? 0 : LastError(); }

  // Holding the peers by pointer keeps the references in Other valid as the vector grows. As a
  // member it is destroyed before the bases, so the peers go before the server they use.
  std::vector<std::unique_ptr<StandInPeer>> others_;
};

TEST_F(StandInFollow, RefusesAFriendWhoIsNotAtATableOrAtOneClosedToFollowing) {
  const Other inLobby = Join();
  const Other gone = Join();
  server.Disconnect(gone.peer);
  const Other atGaple = Join();
  atGaple.peer.Enter(GameType::GameGaple);
  ASSERT_NE(server.rooms().Of(atGaple.who), nullptr);
  const struct {
    int friendId;
    int refusal;
  } cases[] = {
      {Bot(kBotInLobby).id, ERROR_FLLOW_USER_LEAVE_ROOM},
      {inLobby.who.id, ERROR_FLLOW_USER_LEAVE_ROOM},
      {Bot(kBotOffline).id, ERROR_FLLOW_USER_EXIT_GAME},
      {gone.who.id, ERROR_FLLOW_USER_EXIT_GAME},
      {987'654'321, ERROR_FLLOW_USER_EXIT_GAME},
      {player.id, ERROR_FLLOW_USER_EXIT_GAME},
      {atGaple.who.id, ERROR_FORBID_FLLOW_THIS_GAME},
  };
  for (const auto& [friendId, refusal] : cases) {
    SCOPED_TRACE(friendId);
    Follow(friendId);
    EXPECT_EQ(Refusal(), refusal);
    // A refusal must leave the player without a room, which is also how the next case has to find
    // him.
    EXPECT_EQ(server.rooms().Of(player), nullptr);
  }
}

// A bot's table is a new one of his game, with him at it.
TEST_F(StandInFollow, SeatsThePlayerAtTheBotsTableWithTheBotAtIt) {
  const Account& bot = Bot(kBotAtHoldem);
  Follow(bot.id);
  EXPECT_EQ(Refusal(), 0);
  const Room* const room = server.rooms().Of(player);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->game(), GameType::GamePoker);
  const auto sync = Last<poker::LoginRoomSuccessRepMsg>(poker::SERVER_MSGPOKER_LOGINROOM_SUCCESS);
  EXPECT_TRUE(std::ranges::any_of(sync.user_info(),
                                  [&](const auto& seat) { return seat.uid() == bot.id; }));
}

TEST_F(StandInFollow, JoinsAPlayersRoomOrMeetsItsRefusals) {
  const Other slotFriend = Join();
  slotFriend.peer.Enter(GameType::GameSlotMachines);
  const Room* const room = server.rooms().Of(slotFriend.who);
  ASSERT_NE(room, nullptr);
  Follow(slotFriend.who.id);
  EXPECT_EQ(Refusal(), 0);
  // Comparing addresses proves it is the friend's very room and not another of the same game.
  EXPECT_EQ(server.rooms().Of(player), room);
  EXPECT_EQ(Last<slot::LoginRoomSuccessRepMsg>(slot::SERVER_SLOT_LOGINROOM_SUCCESS).room_id(),
            room->id());

  // Too little gold for any table of the game.
  server.rooms().Leave(player);
  player.gold.Set(0);
  Follow(Bot(kBotAtHoldem).id);
  EXPECT_EQ(Refusal(), ERROR_LOGIN_LESS_MONEY);
  EXPECT_EQ(server.rooms().Of(player), nullptr);

  // The friend's table is full of players.
  player.gold.Set(50'000'000);
  // Counting starts at one because the friend still holds a seat while the player has left: with
  // four seats, three more would join.
  for (int seated = 1; seated < kSlotSeats; ++seated) {
    Join().peer.Enter(GameType::GameSlotMachines, room->id());
  }
  ASSERT_EQ(room->players().size(), static_cast<std::size_t>(kSlotSeats));
  Follow(slotFriend.who.id);
  EXPECT_EQ(Refusal(), ERROR_ROOM_FULL_USERS);
  EXPECT_EQ(server.rooms().Of(player), nullptr);
}

// A friend's open table asks the gold that it asked of him.
TEST_F(StandInFollow, RefusesTooLittleGoldForTheFriendsOwnTable) {
  for (const GameType game :
       {GameType::Game99, GameType::GamePoker, GameType::Game99H, GameType::GameSamgong}) {
    SCOPED_TRACE(GameCode(game));
    // Earlier friends stay at their tables, so each game gets a new one.
    const Other atTable = Join();
    atTable.peer.Enter(game);
    const Room* const room = server.rooms().Of(atTable.who);
    ASSERT_NE(room, nullptr);
    // With a least of zero, the amount set below would be negative and the refusal would say
    // nothing about the limit.
    ASSERT_GT(room->leastGold(), 0);
    player.gold.Set(room->leastGold() - 1);
    Follow(atTable.who.id);
    EXPECT_EQ(Refusal(), ERROR_LOGIN_LESS_MONEY);
    EXPECT_EQ(server.rooms().Of(player), nullptr);
    // The limit itself is enough: at a least of 1000, 999 is refused and 1000 is seated.
    player.gold.Set(room->leastGold());
    Follow(atTable.who.id);
    EXPECT_EQ(Refusal(), 0);
    EXPECT_EQ(server.rooms().Of(player), room);
    // Leaving lets the next game's refusal be checked against a player who is in no room.
    server.rooms().Leave(player);
  }
}

}  // namespace
}  // namespace meja::standin
