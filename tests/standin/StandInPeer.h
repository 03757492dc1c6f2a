// A player who speaks to the stand-in over its commands, with no client: it keeps every frame that
// it is sent, by command, and moves the stand-in's clock on.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Host/Runtime/Clock.h"
#include "Net/GameServerCmd.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "standin/Core/Server.h"

namespace meja::standin {

// A stand-in of its own, on the real clock; its clock moves only when a peer runs it. Its player is
// a new one, as a device's first login makes him.
struct StandInWorld {
  SystemClock clock;
  Server server{clock, {}};
  Account& player = server.accounts().Latest();
};

// The same, with a player whose 120M gold is more than any room's limits, its props and its tips,
// and at VIP 5, to whom every prop is open.
struct RichWorld : StandInWorld {
  RichWorld() {
    player.gold.Set(120'000'000);
    player.vip = player.vipMax = 5;
  }
};

class StandInPeer : public Link {
 public:
  static constexpr double kStep = 0.25;

  explicit StandInPeer(Server& server, Account& player) : server_(server), player_(player) {
    player.token = "token";
    Connect();
  }

  void Send(int command, std::string_view body) override { heard[command].emplace_back(body); }

  void Ask(int command, std::string_view body = {}) { server_.Receive(*this, command, body); }
  void Ask(int command, const NetMessage& message) {
    Ask(command, message.SerializePartialAsString());
  }

  void Connect() {
    LoginLobbyReqMsg login;
    login.set_uid(player_.id);
    login.set_client_vsn(0);
    login.set_usr_lvl(0);
    login.set_money(0);
    login.set_vip_lvl(0);
    login.set_token(player_.token);
    Ask(GameServerCmd::Login_Game_Req, login);
  }

  void Enter(GameType game, int roomId = 0, int level = 1) {
    LoginRoomReqMsg request;
    request.set_game_id(GameId(game));
    request.set_room_id(roomId);
    request.set_game_level(level);
    Ask(GameServerCmd::Login_Room_Req, request);
  }

  template <class Message>
  Message Last(int command) {
    Message message;
    EXPECT_TRUE(!heard[command].empty() && message.ParseFromString(heard[command].back()))
        << "command " << command;
    return message;
  }
  int LastError() { return Last<ErrorPushMsg>(GameServerCmd::Error_Message_Push).error_code(); }

  // Answers the seconds that it took.
  double RunUntil(const std::function<bool()>& isDone, double limit = 3600) {
    double time = 0;
    for (; !isDone(); time += kStep) {
      if (time > limit) throw std::runtime_error("The table has stalled.");
      server_.Advance(kStep);
    }
    return time;
  }
  template <class Message>
  Message Await(int command) {
    RunUntil([&, before = heard[command].size()] { return heard[command].size() > before; });
    return Last<Message>(command);
  }

  std::map<int, std::vector<std::string>> heard;

 private:
  Server& server_;
  Account& player_;
};

// A test of one game's room, with a player who speaks to the stand-in.
template <class Room>
class StandInRoomTest : public testing::Test, protected StandInWorld, public StandInPeer {
 protected:
  StandInRoomTest() : StandInPeer(server, player) {}

  Room* room() { return Room::Of(server, player); }
  int mySeat() { return room()->SeatOf(player); }

  // Everyone's gold and the room's.
  int64_t AllGold() {
    int64_t gold = room() ? room()->house().balance() : 0;
    for (const Account& account : server.accounts().all()) gold += account.gold.balance();
    return gold;
  }

  std::size_t Heard(int command) { return heard[command].size(); }
  // What the command brought from its `first` hearing on.
  template <class Push>
  std::vector<Push> HeardFrom(int command, std::size_t first) {
    std::vector<Push> pushes;
    const auto& bodies = heard[command];
    for (std::size_t i = first; i < bodies.size(); ++i) {
      EXPECT_TRUE(pushes.emplace_back().ParseFromString(bodies[i]));
    }
    return pushes;
  }
  // Waits until the server plays for him (its `flag` heard), then takes his hands back once
  // `awaitHisTurn` has come, and answers the one turn that this offers him, heard on `turnCommand`.
  template <class Turn>
  Turn TakeBackDuring(const std::function<void()>& awaitHisTurn, int flag, int cancel,
                      int turnCommand) {
    RunUntil([&] { return Heard(flag) > 0; });
    EXPECT_TRUE(room()->IsManaged(mySeat()));
    awaitHisTurn();
    const std::size_t turns = Heard(turnCommand);
    Ask(cancel);
    EXPECT_FALSE(room()->IsManaged(mySeat()));
    EXPECT_EQ(Heard(turnCommand), turns + 1);
    return Last<Turn>(turnCommand);
  }
  // Runs until the command is heard once more, and answers the seconds that it took.
  double AwaitAnother(int command) {
    const std::size_t before = Heard(command);
    return RunUntil([&] { return Heard(command) > before; });
  }

  // The room's sync as the player comes in: the game's rules, four players with him on `seat`,
  // and no turn yet.
  template <class Sync>
  void ExpectEnteredAt(const Sync& sync, int gameId, int seat) {
    EXPECT_EQ(sync.room_config().game_id(), gameId);
    EXPECT_EQ(sync.room_config().max_seatcnt(), 4);
    EXPECT_GT(sync.room_config().slot_min(), 0);
    EXPECT_EQ(sync.room_config().room_ante(), room()->ante());
    EXPECT_EQ(sync.player_info_size(), 4);
    EXPECT_EQ(mySeat(), seat);
    EXPECT_FALSE(sync.has_opera_info());
  }

  // The start of the next of many games in a row, `between` seconds at least after the game before
  // ended, with the banker moved on a seat from `banker`, which follows him.
  template <class Start>
  Start AwaitNextGame(int command, int game, double between, int& banker) {
    const double gap = AwaitAnother(command);
    if (game > 0) {
      EXPECT_GE(gap, between - 0.25);
    }
    const auto start = Last<Start>(command);
    if (banker >= 0) {
      EXPECT_EQ(start.room_info().bank_seatid(), (banker + 1) % std::ssize(room()->seats()));
    }
    banker = start.room_info().bank_seatid();
    return start;
  }
};

}  // namespace meja::standin
