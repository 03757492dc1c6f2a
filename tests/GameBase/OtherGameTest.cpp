// The kit under a made-up game whose records differ from QiuQiu's wherever they can.
#include "Common/SoundName.h"
#include "Game99/Game99Rules.h"
#include "Game99/ScriptedTable.h"
#include "GameBase/Seats/RingSeats.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/RoomPayloads.h"
#include "Support/HeardSounds.h"

namespace meja::game99 {
namespace {

constexpr GameType kOtherTypes[] = {ToGameType(99)};
constexpr int kOtherLogin = 9001;
// With these two places skipped, positions 0, 1 and 2 stand on places 0, 1 and 2, and positions 3
// and 4 move on to places 5 and 6.
constexpr int kIdlePlaces[] = {3, 4};
// Ties login number 9001 to its message type and names it as an answer to the login request, so
// this game enters a room through the same request as the others while hearing its success under
// its own number.
constexpr Command kOtherCommands[] = {{MEJA_COMMAND(kOtherLogin), .direction = Direction::In,
                                       .body = kMessage<LoginRoomSuccessRepMsg>,
                                       .answers = {GameServerCmd::Login_Room_Req}}};
constexpr CommandTable kOtherWire{
    .title = "Other", .games = kOtherTypes, .commands = kOtherCommands};

// Writes each call down as a word with a space after it, so one string comparison checks which
// calls a hand got and in what order. Bind leaves no word; it only keeps the id of the server seat
// the hand was given.
struct LoggedHand : SeatHand {
  void Bind(RingSeat& bound) override { seatId = bound.seatId(); }
  void SyncPokerCards() override { log += "sync "; }
  void FoldCards() override { log += "fold "; }
  void PlayShake() override { log += "shake "; }
  void StopShake() override { log += "still "; }
  void PlayGoldAnimat(int64_t amount) override { log += Format("+%s ", amount); }

  int seatId = kNoSeat;
  std::string log;
};

// Closes its own table from a task, and goes on using its members.
struct Quitter : TableControl {
  explicit Quitter(TableCtrl& table) : TableControl(table) {}
  // Closing happens in the middle of the task, and farewell is read straight after it, so the
  // control has to outlive the close until the task next suspends. The second wait must not come
  // back: if it did, trace would no longer equal farewell and the test would fail.
  Task Quit(std::string& trace) {
    co_await NextFrame();
    Games().Close();
    trace = farewell;
    co_await NextFrame();
    trace = "ran on after the close";
  }

  // A string this long keeps its characters on the heap, so reading it after the control was
  // destroyed would touch freed memory instead of bytes that happen to be intact.
  std::string farewell = "a text that is too long to be stored in place";
};

// Holds the player at this table.
struct StrictMenu : MenuControl {
  using MenuControl::MenuControl;
  // A change of table ends here, because go is neither called nor passed on. Other departures take
  // the base class's way.
  void ConfirmDeparture(Departure departure, std::function<void()> go) override {
    if (departure != Departure::ChangeTable) MenuControl::ConfirmDeparture(departure, go);
  }
};

// The three flags set to false, true and false are what the kick-out and sender tests below
// measure. The login handler dereferences seats, which is null until CreateControls has run, so a
// login may reach it only once the controls exist.
struct OtherCtrl : TableCtrl {
  OtherCtrl()
      : TableCtrl({.types = kOtherTypes,
                   .loginSuccess = kOtherLogin,
                   .kickoutTakesExp = false,
                   .kickoutKeepsRoom = true,
                   .checksSenders = false}) {
    Net().AddCommands(kOtherWire);
    ListenForEntry<LoginRoomSuccessRepMsg>(
        [this](const auto& login) { seats->SyncSeatPlayers(ReadSeats(login.user_info())); });
  }
  std::string_view Scene() const override { return "Game99View"; }
  void AddEvent() override {}
  void CreateControls(Node scene) override {
    AddControl<StrictMenu>(scene.Child("MenuLayer"),
                           MenuRules{.payScene = {}, .rulesView = {}, .debounceSeconds = 1});
    RingRules ring = kRing;
    ring.idlePlaces = kIdlePlaces;
    // Under this rule the carry comes on top of the gold that is sent: after the own seat is
    // synced the seats test expects 80'000 more than before.
    ring.moneyExcludesCarry = true;
    seats = &AddControl<RingOf<RingSeat>>(scene.Child("SeatsLayer"), ring);
    // Hands go by position around the ring, not by server seat. The array holds five, and at()
    // throws if the ring ever has more positions than that.
    for (int position = 0; position < seats->SeatCount(); ++position) {
      seats->SetHand(position, hands.at(position));
    }
    AddControl<ChatControl>(scene.Child("PropLayer"), ChatRules{});
    AddControl<PropControl>(PropRules{.spectators = SpectatorRule::Allowed});
    quitter = &AddControl<Quitter>();
  }

  std::array<LoggedHand, 5> hands;
  RingOf<RingSeat>* seats = nullptr;
  Quitter* quitter = nullptr;
};

class OtherGame : public ScriptedTable {
 protected:
  // Returns the controller so that tests can reach its seats, hands and quitter. The 1.5 seconds
  // let the login and the building of the scene finish; before that those pointers are still null.
  OtherCtrl& JoinOther(const std::vector<UserInfo>& players) {
    OtherCtrl& game = Module<OtherCtrl>();
    EnterScripted(kOtherTypes[0], kOtherLogin, Room(players, kOtherTypes[0]));
    Advance(1.5s);
    return game;
  }
};

TEST_F(OtherGame, GetsTheMenuAndTheSpectatorRulesOfItsRecords) {
  OtherCtrl& game = JoinOther({Other(1)});
  Tap("BtnMenu");
  Advance(0.5s);
  for (const char* entry : {"BtnStandup", "BtnFeedBack", "BtnSound"}) EXPECT_FALSE(IsShown(entry));
  // The back press falls within the one-second debounce after the leave tap, so a single logout
  // request goes out. The wait of 1.5 seconds lets the debounce run out, which leaves StrictMenu
  // as the reason why no change of table is sent.
  Tap("BtnLeave");
  Back();
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  Advance(1.5s);
  TapInMenu("BtnTable");
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 0);

  // Nobody sits here as the player. Chat is still refused, with its text shown outside a
  // NoticeBox, while a prop goes out because the prop rules allow spectators.
  game.SendInformation(1, "", {});
  EXPECT_TRUE(Sees(_txt("旁观玩家不能发言！")));
  EXPECT_FALSE(IsShown("NoticeBox"));
  game.SendToPlayer(1, 1, 1, 0);
  EXPECT_EQ(server.Count(GameServerCmd::Prop_ToPlayer_Req), 1);
}

TEST_F(OtherGame, AKickOutLeavesTheExperienceAndLeadsBackToARoomThatStillStands) {
  JoinOther({Me(0)});
  const int64_t exp = Player().exp;
  // After a timeout the cancel button asks for the same room again; after the server retired it
  // asks for room 0, as the old one is gone. The login at the end of the loop puts the player back
  // at a table for the next kick. Both pushes carry one point more experience than the player has,
  // and it must not be taken.
  for (const auto& [reason, room] :
       {std::pair{KICKOUT_TIMEOUT, kRoomId}, {KICKOUT_SERVER_RETIRED, 0}}) {
    TickoutRoomPushMsg kick;
    kick.set_reson(reason);
    kick.mutable_exp_info()->set_all_exp(exp + 1);
    Hear(GameServerCmd::Kickout_Room_Push, kick);
    Choose("BtnCancel");
    EXPECT_EQ(server.Last<LoginRoomReqMsg>().room_id(), room);
    Hear(kOtherLogin, Room({Me(0)}, kOtherTypes[0]));
  }
  EXPECT_EQ(Player().exp, exp);
}

TEST_F(OtherGame, HearsASenderWhoHoldsNoSeat) {
  JoinOther({Other(1)});
  ChatMsgPushMsg chat;
  // Player 77 does not hold seat 2, yet the line and the friend request appear, since this game
  // sets checksSenders to false.
  chat.set_chat_msg(WriteRoomChatPayload({.msgContent = "Halo", .senderId = 2, .playerId = 77}));
  Hear(GameServerCmd::RoomChat_Msg_Push, chat);
  EXPECT_TRUE(IsShown("PropLayer/Message"));
  Hear(GameServerCmd::MsgSync_Push, WriteRoomRelay({.fromUid = 77, .fromId = 2, .toId = 1}));
  EXPECT_TRUE(IsShown("PropLayer/UserIcon"));
}

TEST_F(OtherGame, SeatsSkipIdlePlacesAndDriveTheHandOfTheirPosition) {
  const int64_t money = Player().money;
  // With the own seat 2 at position 0 of five, seat 0 comes to position (0 - 2) mod 5 = 3, which
  // stands on place 5 behind the idle places 3 and 4. So hands[3] belongs to seat 0 and hands[0]
  // to the player.
  OtherCtrl& game = JoinOther({Other(0), Me(2, USER_STATE_CHOICING)});
  EXPECT_EQ(Player().money, money + 80'000);
  EXPECT_FALSE(IsShown(Seat(3)));
  EXPECT_EQ(game.seats->At(0)->position().place, 5);
  EXPECT_EQ(game.hands[3].seatId, 0);
  EXPECT_EQ(game.hands[0].seatId, 2);

  const auto heard = HeardSounds::Listen();
  // A turn of five seconds is four seconds old when the seat folds, late enough for the urge sound
  // and the shaking. The fold must stop the shake before the cards go, hence still before fold in
  // the log.
  game.seats->NextRound(2, 5);
  Advance(4s);
  game.seats->UpdateOperateSeat({.seatId = 2, .status = SeatState::Folded});
  Advance(2s);
  EXPECT_EQ(game.hands[0].log, "sync shake still fold ");
  EXPECT_EQ(heard->effects, (std::vector<std::string>{std::string(SoundName::GameRound),
                                                      std::string(SoundName::GameUrge)}));

  // A share of a side pot is not yet a win.
  game.seats->PlayWinEffect(0, 500);
  EXPECT_FALSE(IsShown(Seat(0, "WinEffect")));
  // The hand gets both amounts, 500 and 700, but the win effect waits until the seat's record has
  // a positive addMoney. It then goes away by itself within 1.6 seconds.
  game.seats->At(0)->Take({.addMoney = 1});
  game.seats->PlayWinEffect(0, 700);
  EXPECT_TRUE(IsShown(Seat(0, "WinEffect")));
  EXPECT_EQ(game.hands[3].log, "sync +500 +700 ");
  Advance(1.6s);
  EXPECT_FALSE(IsShown(Seat(0, "WinEffect")));
}

TEST_F(OtherGame, AControlMayCloseItsOwnTable) {
  Quitter& quitter = *JoinOther({}).quitter;
  // Copied before the task runs, so the last comparison need not read the control after its table
  // has closed.
  const std::string farewell = quitter.farewell;
  std::string trace;
  quitter.scope().Run(quitter.Quit(trace));
  Advance(0.2s);
  EXPECT_EQ(trace, farewell);
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja::game99
