#include "Support/TableTest.h"

#include "Common/Functions.h"
#include "Common/Whereabouts.h"
#include "Controller/GameCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "Controller/MiniSlot/SlotMachinesCtrl.h"
#include "GameBase/RulesBox.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Scene/GameManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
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
  // The table has to close before the count, because an open one may still hold pooled objects.
  Games().Close();
  EXPECT_EQ(gameMgr().TakenCount(), 0u) << "pooled objects outlived their table";
  OnlineTest::TearDown();
}

void TableTest::NoteLobby() {
  // These are the baseline of ExpectNothingLeft. With 12 listeners and 3 tasks noted here, a
  // finished visit must end at exactly 12 listeners and at most 3 tasks, or 4 while the pool
  // settles.
  lobbyListeners_ = Bus().ListenerCount();
  lobbyTasks_ = Module<Scheduler>().PendingCount();
}

bool TableTest::EnterByLobbyTile(GameType game) {
  const std::string tile = Format("Game_%d", GameId(game));
  NoteLobby();
  // Tries the tile on the page shown, then turns one page to the right. The loop ends because the
  // last page shows no BtnRight; a tile that is not there either is a failure.
  while (!TryTap(Widget(tile))) {
    if (!IsShown("BtnRight")) {
      ADD_FAILURE() << tile << " is on no page of the lobby";
      return false;
    }
    Tap("BtnRight");
    Advance(1s);
  }
  Module<GameLoadingCtrl>().Close();
  // A current game exists before it is ready, so the wait asks for both.
  if (!AdvanceUntil([] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); },
                    10s)) {
    return false;
  }
  // The tile leads to a room of its own game, on both sides.
  const standin::Room* room = server.rooms().Of(server.account());
  // The expectations do not stop the test, so the same condition is also returned for the caller
  // to act on. The check for a room comes first, as the player may be in none.
  EXPECT_TRUE(room && room->game() == game) << tile;
  EXPECT_EQ(Where().type, game);
  return room && room->game() == game;
}

bool TableTest::OpenRoomList(GameType game, std::string_view title) {
  const std::string tile = Format("Game_%d/TableSelect", GameId(game));
  while (!TryTap(Widget(tile))) {
    if (!IsShown("BtnRight")) {
      ADD_FAILURE() << "no page of the lobby offers " << tile;
      return false;
    }
    Tap("BtnRight");
    Advance(1s);
  }
  Advance(1s);
  EXPECT_EQ(Label("TableView/LbTitle"), title);
  // The rows come after the list itself, so the title is checked first and the first row is then
  // waited for.
  return AdvanceUntil([this] { return IsShown("Table_1"); });
}

bool TableTest::EnterByRoomList(GameType game, std::string_view title) {
  if (!OpenRoomList(game, title)) return false;
  // The list stays open under the table, and the close comes back to it.
  NoteLobby();
  Tap("Table_1");
  Module<GameLoadingCtrl>().Close();
  if (!AdvanceUntil([] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); },
                    10s)) {
    return false;
  }
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_id(), GameId(game));
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_level(), 1);
  return true;
}

void TableTest::ChatAndSendAProp(int chatRequest, int propRequest, std::string_view seat) {
  Tap("BtnChat");
  Advance(0.5s);
  Type("ChatInput", "Halo semua!");
  Tap("BtnSend");
  Advance(0.5s);
  // The count covers all such commands since the record was last cleared, so a test that has
  // chatted already must call ForgetTraffic before this.
  EXPECT_EQ(server.Count(chatRequest), 1);

  // Read after the chat, so that only the prop's steps lie between the two readings.
  const int64_t before = server.gold();
  Tap(seat);
  Advance(0.5s);
  Choose("UserBox/Prop_2");
  Advance(1s);
  EXPECT_EQ(server.Count(propRequest), 1);
  EXPECT_LT(server.gold(), before) << "a prop costs";
}

void TableTest::SpinTheFruitSlot(std::string_view shot) {
  ASSERT_TRUE(IsShown("BtnBar/SlotMachinesBar"));
  Tap("BtnBar/SlotMachinesBar");
  Advance(1s);
  const int64_t before = server.gold();
  Tap("SlotMachinesView/BtnSwitch");
  const auto& panel = Module<SlotMachinesCtrl>().panel();
  // Waits for the running state first. The panel is idle before the spin as well, so a wait for
  // idle alone would be met at once, before anything had turned.
  ASSERT_TRUE(AdvanceUntil([&] { return panel.state() == SlotMachinesStatus::Running; }, 2s));
  EXPECT_EQ(server.Calls("Slot.fruitBegin"), 1);
  Shot(shot);
  ASSERT_TRUE(AdvanceUntil([&] { return panel.state() == SlotMachinesStatus::Idle; }, 15s));
  EXPECT_NE(server.gold(), before) << "the spin was paid, and perhaps won";
  // The record has it at once; a seat shows it at its next redraw, the settlement's.
  EXPECT_EQ(Player().money, server.gold());
  Tap("SlotMachinesView/BtnClose");
  Advance(1s);
  EXPECT_FALSE(IsShown("SlotMachinesView/BtnSwitch"));
}

void TableTest::AskForRoom(GameType game, int roomId, int level) {
  // At an open table the old baseline stays: a new one would count that table's own listeners and
  // tasks as the lobby's.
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
  // The push is only scheduled for delivery, and it takes a frame to reach the client.
  if (!holdsFrames) Frame();
}

void TableTest::Hear(int command, std::string_view body) {
  server.Push(command, body);
  if (!holdsFrames) Frame();
}

void TableTest::KickOutAndPlayOn(int reason) {
  standin::Account& me = server.account();
  // Out of the room first: the wait below takes any room as the sign of a new seat, and the old
  // one would satisfy it.
  server.rooms().Leave(me);
  TickoutRoomPushMsg push;
  push.set_reson(reason);
  // The push carries the ledger's gold, which the client's record must then match.
  push.set_user_money(me.gold.balance());
  Hear(GameServerCmd::Kickout_Room_Push, push);
  EXPECT_EQ(Player().money, server.gold());
  // The button to play on has its own text for a retired server; any other reason shows the second
  // text.
  ASSERT_TRUE(Sees(_txt(reason == KICKOUT_SERVER_RETIRED ? "重新进入" : "再玩会儿")));
  const int logins = server.Count(GameServerCmd::Login_Room_Req);
  Choose("BtnCancel");
  // The game alone would not do, since the kicked-out table may still be current and ready just
  // after the tap. The room on the server shows that the new login was answered.
  ASSERT_TRUE(AdvanceUntil([&] {
    return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady() && server.rooms().Of(me);
  }));
  EXPECT_EQ(server.Count(GameServerCmd::Login_Room_Req), logins + 1);
}

void TableTest::PlaysOnAfterEachKickOut(GameType game, const std::function<void()>& enter,
                                        const std::function<void()>& play,
                                        const std::function<void()>& gold,
                                        const std::function<void()>& leave) {
  for (const int reason : {KICKOUT_SERVER_RETIRED, KICKOUT_TIMEOUT}) {
    SCOPED_TRACE(reason);
    enter();
    play();
    KickOutAndPlayOn(reason);
    EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_id(), GameId(game));
    EXPECT_EQ(Where().type, game);
    // Checked before the next play, which may move the gold.
    gold();
    play();
    leave();
  }
}

std::optional<int> TableTest::AnswerKickout(GameType game, std::string_view stay,
                                            std::string_view leave, bool staying) {
  EXPECT_TRUE(Sees(_txt(stay)));
  EXPECT_TRUE(Sees(_txt(leave)));
  const int asked = server.Count(GameServerCmd::Login_Room_Req);
  // In this box the cancel button means staying and the submit button means leaving.
  Choose(staying ? "BtnCancel" : "BtnSubmit");
  if (!staying) {
    EXPECT_EQ(server.Count(GameServerCmd::Login_Room_Req), asked);
    EXPECT_FALSE(Games().GetCurrentGame());
    return std::nullopt;
  }
  EXPECT_EQ(server.Count(GameServerCmd::Login_Room_Req), asked + 1);
  // The expectation above lets the test run on. Without a new login, the last one recorded would
  // be an earlier request, and its room would be returned as if it had just been asked for.
  if (server.Count(GameServerCmd::Login_Room_Req) == asked) return std::nullopt;
  const auto login = server.Last<LoginRoomReqMsg>();
  EXPECT_EQ(login.game_id(), GameId(game));
  return login.room_id();
}

void TableTest::TapInMenu(std::string_view entry) {
  Tap("BtnMenu");
  Advance(kAnimation);
  Tap("ListMenu/" + std::string(entry));
  Advance(kAnimation);
}

void TableTest::UnfoldAndFoldRulesItem(int number, const std::vector<int>& below,
                                       std::string_view shot) {
  const std::string item = Format("DescList/Item_%s", number);
  const auto placeOf = [this](int other) {
    return Widget(Format("DescList/Item_%s", other)).LocalPosition();
  };
  std::vector<Vec2> before;
  // Taken while the item is folded; both later comparisons start from these places.
  for (const int other : below) before.push_back(placeOf(other));
  EXPECT_FALSE(IsShown(item + "/DescLabel")) << "folded";
  EXPECT_EQ(Widget(item + "/Arrow").Sprite(), "btn_close");

  Tap(item);
  Advance(0.5s);
  // The list's names count from 1 and the box's items from 0, so Item_3 is IsItemOpen(2).
  EXPECT_TRUE(Module<RulesBox>().IsItemOpen(number - 1));
  EXPECT_EQ(Widget(item + "/Arrow").Sprite(), "btn_open");
  const double text = Widget(item + "/DescLabel").Size().y;
  EXPECT_GT(text, 0);
  for (std::size_t i = 0; i < below.size(); ++i) {
    // Down is towards smaller y. With a text 60 high, an item at -200 moves to -200 - 60 - 20 =
    // -280.
    EXPECT_EQ(placeOf(below[i]).y, before[i].y - text - 20)
        << "item " << below[i] << " down by the text and a gap";
  }
  Shot(shot);

  Tap(item);
  Advance(0.5s);
  EXPECT_FALSE(Module<RulesBox>().IsItemOpen(number - 1));
  for (std::size_t i = 0; i < below.size(); ++i) EXPECT_EQ(placeOf(below[i]), before[i]);
  EXPECT_FALSE(IsShown(item + "/DescLabel"));
}

void TableTest::HearLeaveReply(int command) {
  LeaveRoomRepMsg reply;
  // The client's own figure, so the reply leaves the record's gold unchanged.
  reply.set_money(Player().money);
  Hear(command, reply);
}

void TableTest::HearStandUp(int64_t uid, int seatId, int reason) {
  SomeStandUpPushMsg push;
  // The message takes an int, so the uid must fit into one.
  push.set_uid(static_cast<int>(uid));
  push.set_seat_id(seatId);
  // Left unset for 0, so that the message carries no reason at all rather than a reason of 0.
  if (reason != 0) push.set_reason(reason);
  Hear(GameServerCmd::Player_StandUp_Push, push);
}

void TableTest::ChangeRoomForLackOfMoney(std::string_view shot) {
  ASSERT_TRUE(IsShown("ConfirmBox"));
  EXPECT_EQ(Label("ConfirmBox/LbMessage"), _txt("老板,您的金币不足,建议您更换适合的场次玩牌哦"));
  Shot(shot);
  const int before = server.Count(GameServerCmd::Change_Table_Req);
  Tap("ConfirmBox/BtnCancel");
  Advance(0.4s);
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), before + 1)
      << "\"换场\" changes the table";
}

void TableTest::HearManaged(int command, int seatId, int status, int64_t uid) {
  ChangeManageredStatusPushMsg push;
  push.set_uid(static_cast<int>(uid));
  push.set_seat_id(seatId);
  push.set_status(status);
  Hear(command, push);
}

void TableTest::Choose(std::string_view button) {
  // The box must have finished opening before the tap, and the second advance lets it close before
  // the caller looks at the screen.
  Advance(kAnimation);
  Tap(button);
  Advance(kAnimation);
}

void TableTest::LeaveByAccountOrMenu(std::string_view goon, std::string_view back) {
  if (IsShown(goon)) {
    Tap(back);
  } else {
    TapInMenu("BtnLeave");
  }
  // The question comes only in some states of the game, so it is answered when it is there.
  if (IsShown("BtnSubmit")) Choose("BtnSubmit");
  ExpectLeftWithTheGold();
}

void TableTest::ExpectLeftWithTheGold() {
  // A failed ASSERT leaves this function only, so the checks below are skipped but the caller goes
  // on.
  ASSERT_TRUE(AdvanceUntil([] { return !Games().GetCurrentGame(); }, 5s));
  EXPECT_EQ(server.rooms().Of(server.account()), nullptr);
  EXPECT_EQ(Player().money, server.gold());
  ExpectNothingLeft();
}

void TableTest::ExpectTheGameSettledInTheLobby(Duration time) {
  Advance(time);
  EXPECT_EQ(Player().money, server.gold());
  // Compares the label as formatted, so the lobby must have redrawn it and not just the record.
  EXPECT_EQ(Label("PlayerView/LbMoney"), numberFormat(server.gold()));
}

int64_t TableTest::OwnExp() const { return Player().exp; }

void TableTest::ExpectClosedByTheLeaveAnswer(const NetMessage& reply) {
  // Read before the reply arrives. From 100, the reply brings 20 added and 120 in all, and the
  // record must end at 120; counting both would give 140.
  const int64_t exp = Player().exp;
  Hear(GameServerCmd::Logout_Room_Res, reply);
  EXPECT_FALSE(Games().GetCurrentGame());
  EXPECT_EQ(Player().money, kLeaveAnswerGold);
  EXPECT_EQ(Player().exp, exp + kLeaveAnswerExp);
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
  // Until the lobby has settled, one task waits to give back what the table left.
  EXPECT_LE(Module<Scheduler>().PendingCount(), lobbyTasks_ + (gameMgr().IsSettling() ? 1 : 0))
      << "still waiting: " << Module<Scheduler>().DescribePending();
}

}  // namespace meja
