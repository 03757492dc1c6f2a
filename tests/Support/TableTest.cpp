#include "Support/TableTest.h"

#include "Common/Functions.h"
#include "Common/Whereabouts.h"
#include "Controller/GameCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Scene/GameManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "standin/Core/Room.h"

namespace meja {
namespace {

constexpr auto kAnimation = 0.4s;
constexpr auto kMarqueeSeconds = 30s;

}  // namespace

void TableTest::SetUp() {
  OnlineTest::SetUp();
  SignIn();
}

void TableTest::TearDown() {
  Games().Close();
  EXPECT_EQ(gameMgr().TakenCount(), 0u) << "pooled objects outlived their table";
  OnlineTest::TearDown();
}

void TableTest::NoteLobby() {
  lobbyListeners_ = Bus().ListenerCount();
  lobbyTasks_ = Module<Scheduler>().PendingCount();
}

bool TableTest::EnterByLobbyTile(GameType game) {
  const std::string tile = Format("Game_%d", GameId(game));
  NoteLobby();
  while (!TryTap(Widget(tile))) {
    if (!IsShown("BtnRight")) {
      ADD_FAILURE() << tile << " is on no page of the lobby";
      return false;
    }
    Tap("BtnRight");
    Advance(1s);
  }
  Module<GameLoadingCtrl>().Close();
  if (!AdvanceUntil([] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); },
                    10s)) {
    return false;
  }
  // The tile leads to a room of its own game, on both sides.
  const standin::Room* room = server.rooms().Of(server.account());
  EXPECT_TRUE(room && room->game() == game) << tile;
  EXPECT_EQ(Where().type, game);
  return room && room->game() == game;
}

void TableTest::AskForRoom(GameType game, int roomId, int level) {
  if (!Games().GetCurrentGame()) NoteLobby();
  Games().LoginGame(game, roomId, level);
}

void TableTest::AwaitTable() {
  AdvanceUntil([] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); });
}

void TableTest::Enter(GameType game, int roomId, int level) {
  AskForRoom(game, roomId, level);
  AwaitTable();
}

void TableTest::EnterScripted(GameType game, int command, const NetMessage& login) {
  constexpr int kAnyRoom = 1;  // Without a room, a tournament would register instead.
  server.Silence(GameServerCmd::Login_Room_Req);
  AskForRoom(game, kAnyRoom, 0);
  Hear(command, login);
  AwaitTable();
}

void TableTest::Hear(int command, const NetMessage& message) {
  server.Push(command, message);
  Frame();
}

void TableTest::Hear(int command, std::string_view body) {
  server.Push(command, body);
  Frame();
}

void TableTest::KickOutAndPlayOn(int reason) {
  standin::Account& me = server.account();
  server.rooms().Leave(me);
  TickoutRoomPushMsg push;
  push.set_reson(reason);
  push.set_user_money(me.gold.balance());
  Hear(GameServerCmd::Kickout_Room_Push, push);
  EXPECT_EQ(Player().money, server.gold());
  ASSERT_TRUE(Sees(_txt(reason == KICKOUT_SERVER_RETIRED ? "重新进入" : "再玩会儿")));
  const int logins = server.Count(GameServerCmd::Login_Room_Req);
  Choose("BtnCancel");
  ASSERT_TRUE(AdvanceUntil([&] {
    return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady() && server.rooms().Of(me);
  }));
  EXPECT_EQ(server.Count(GameServerCmd::Login_Room_Req), logins + 1);
}

void TableTest::TapInMenu(std::string_view entry) {
  Tap("BtnMenu");
  Advance(kAnimation);
  Tap("ListMenu/" + std::string(entry));
  Advance(kAnimation);
}

void TableTest::HearLeaveReply(int command) {
  LeaveRoomRepMsg reply;
  reply.set_money(Player().money);
  Hear(command, reply);
}

void TableTest::HearManaged(int command, int seatId, int status, int64_t uid) {
  ChangeManageredStatusPushMsg push;
  push.set_uid(static_cast<int>(uid));
  push.set_seat_id(seatId);
  push.set_status(status);
  Hear(command, push);
}

void TableTest::Choose(std::string_view button) {
  Advance(kAnimation);
  Tap(button);
  Advance(kAnimation);
}

void TableTest::ExpectLeftWithTheGold() {
  ASSERT_TRUE(AdvanceUntil([] { return !Games().GetCurrentGame(); }, 5s));
  EXPECT_EQ(server.rooms().Of(server.account()), nullptr);
  EXPECT_EQ(Player().money, server.gold());
  ExpectNothingLeft();
}

void TableTest::ExpectNothingLeft() {
  Frame();
  // A message that scrolls by in the lobby's marquee holds a task of the lobby's own.
  AdvanceUntil([this] { return !IsShown("MarqueeBar"); }, kMarqueeSeconds);
  EXPECT_EQ(Games().GetCurrentGame(), nullptr);
  EXPECT_FALSE(IsShown("PropLayer"));
  EXPECT_EQ(gameMgr().TakenCount(), 0u);
  EXPECT_EQ(Bus().ListenerCount(), lobbyListeners_);
  EXPECT_LE(Module<Scheduler>().PendingCount(), lobbyTasks_)
      << "still waiting: " << Module<Scheduler>().DescribePending();
}

}  // namespace meja
