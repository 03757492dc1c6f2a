/*
 * Pushes error messages from the server to a client in the lobby or at a fake table, and checks
 * both what is displayed and what is done afterwards. A push may name a way of display, an action
 * and a text; a bare code leaves all of these to the client. When an alert is shown, the action
 * waits until the player dismisses it, which Confirm does with the OK button. With a toast or no
 * display the action follows at once.
 */
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Controller/ErrorCodes.h"
#include "Controller/MessageBox.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/FakeGame.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

using namespace GameServerCmd;

// Values for the action field of the push. Zero is not among them, as Push takes it to mean that
// no action is sent.
constexpr int kCloseGame = 1;
constexpr int kLogout = 2;
constexpr int kQuit = 4;

// A zero or empty member is left out of the message, so that the client sees the field as unset.
struct Error {
  int code;
  int show = 0;
  int action = 0;
  std::string text = {};
  std::vector<int64_t> values = {};
};

class ErrorPush : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    // Room logins get no answer, so an entry stays pending until an error push ends it.
    server.Silence(Login_Room_Req);
  }
  void Push(const Error& error) {
    ErrorPushMsg push;
    push.set_error_code(error.code);
    if (error.show) push.set_show_type(error.show);
    if (error.action) push.set_action(error.action);
    if (!error.text.empty()) push.set_err_msg(error.text);
    for (const int64_t value : error.values) push.add_right_val2(value);
    server.Push(Error_Message_Push, push);
    Advance(500ms);
  }
  void Confirm() {
    Tap("AlertBox/BtnSubmit");
    Advance(500ms);
  }

  FakeGame game;
};

TEST(ErrorText, FillsPlaceholdersInOrder) {
  // A placeholder without a value becomes a question mark, and a percent sign that starts neither
  // %s nor %d stays as it is.
  EXPECT_EQ(FillErrorText("%s of %d, 5% or 100%", {"1"}), "1 of ?, 5% or 100%");
  // An inserted value is not searched for placeholders again, so the first value stays a literal
  // %s. The third value has no place and is dropped.
  EXPECT_EQ(FillErrorText("%s%s", {"%s", "2", "3"}), "%s2");
}

TEST_F(ErrorPush, ToastsTheTextOfACodeOrOfTheServer) {
  const std::pair<Error, std::string> cases[] = {
      {{ERROR_BET_LESS_MONEY}, _txt("筹码不足，下注失败")},
      {{.code = 9999, .show = 77, .action = 9}, _txt("系统错误!")},
      {{.code = ERROR_UNKNOWN, .text = "Bet %d to %d", .values = {500}}, "Bet 500 to ?"},
      {{.code = ERROR_LESS_MONEY_STANDUP, .values = {20000}},
       Format(_txt("筹码不足%s，您被移到无座位置"), Figures("20,000"))}};
  for (const auto& [error, text] : cases) {
    Push(error);
    EXPECT_EQ(Label("DropDownBox/LbMessage"), text);
    // Long enough for the toast to go, so that the next case cannot read the old text.
    Advance(3500ms);
    EXPECT_FALSE(IsShown("DropDownBox"));
  }
}

TEST_F(ErrorPush, EndsTheRoomEntryAndRunsTheFollowUpOnlyOnOk) {
  game.Enter(GameType::Game99);
  Games().LoginGame(GameType::Game99);
  Push({ERROR_ROOM_FULL_USERS});
  EXPECT_FALSE(IsShown("GameLoadingView"));
  // Dismissing the alert with the back key leaves the table open; the same push answered with OK
  // closes it.
  Back();
  Advance(500ms);
  EXPECT_TRUE(game.closedAs.empty());
  Push({ERROR_ROOM_FULL_USERS});
  Confirm();
  EXPECT_TRUE(Where().InLobby());

  Push({.code = ERROR_ROOM_FULL_USERS, .show = MSG_SHOW_NONE_TIPS, .action = kQuit});
  EXPECT_EQ(platform().app.quits, 1);
  EXPECT_FALSE(IsShown("AlertBox") || IsShown("DropDownBox"));
}

TEST_F(ErrorPush, KeepsTheReasonReadableWhenTheGameCloses) {
  game.Enter(GameType::Game99);
  Push({.code = ERROR_ROOM_HAS_CLOSE, .show = MSG_SHOW_TOP_TIPS, .action = kCloseGame});
  EXPECT_TRUE(Where().InLobby());
  // Push has already advanced 500 ms, so the text is looked for 2.5 s after it came, when the
  // table is long gone.
  Advance(2s);
  EXPECT_TRUE(Sees(_txt("房间已关闭，请选择其他场次继续游戏")));
  Advance(2s);

  game.Enter(GameType::Game99);
  Boxes().CreateMessage("An earlier box");
  Push({.code = ERROR_SERVER_RETIRED, .show = MSG_SHOW_POPWIND_NONEOK});
  EXPECT_FALSE(IsShown("DropDownBox"));
  // The notice waits behind the earlier box and appears once that one is confirmed.
  Confirm();
  EXPECT_EQ(Label("NoticeBox/LbMessage"), _txt("系统升级中,请稍候重试"));
}

TEST_F(ErrorPush, LogsInAgainAfterABadToken) {
  game.Enter(GameType::Game99);
  Push({ERROR_LOGIN_TOKEN_ERROR});
  EXPECT_EQ(Label("AlertBox/LbMessage"),
            Format(_txt("登录校验出错，请重新登录(%s:%s)"), 4112, server.account().id));
  Shot("error-alert");
  Confirm();
  Advance(2s);
  EXPECT_TRUE(Where().InLobby());
  // One call comes from entering the lobby in SetUp, the other from the login that follows the
  // alert.
  EXPECT_EQ(server.Calls("Base.init"), 2);
}

TEST_F(ErrorPush, LogsOutAtEveryDismissalOnceTheSocketIsClosed) {
  const std::function<void()> dismissals[] = {[&] { Tap("AlertBox/BtnSubmit"); },
                                              [&] { Tap("AlertBox/BtnClose"); }, [&] { Back(); }};
  for (const auto& dismiss : dismissals) {
    Push({.code = ERROR_CLIENT_FORBIDEN_USER, .show = MSG_SHOW_POPWIND_OK, .action = kLogout});
    // The connection is dropped while the alert is still up, but the login view has to wait for
    // the dismissal.
    EXPECT_FALSE(server.IsConnected() || IsShown("LoginView"));
    dismiss();
    Advance(1500ms);
    ASSERT_TRUE(IsShown("BtnGuest"));
    LogInAsGuest();
  }
}

TEST_F(ErrorPush, StillLogsOutWhenATablesCloseDropsTheWaitingAlert) {
  game.Enter(GameType::Game99);
  Boxes().CreateMessage("An earlier box");
  Push({.code = ERROR_CLIENT_FORBIDEN_USER, .action = kLogout});
  Games().Close();
  // This answers the earlier box, and the second Confirm the logout alert, which must still come
  // although the table has closed in between.
  Confirm();
  Advance(500ms);
  Confirm();
  Advance(1s);
  EXPECT_TRUE(IsShown("BtnGuest"));
}

TEST_F(ErrorPush, StillLogsOutWhenTheSameTextIsAlreadyOnScreen) {
  Push({.code = ERROR_CLIENT_FORBIDEN_USER, .show = MSG_SHOW_POPWIND_OK});
  // The text is the same but this push carries an action, so it may not be merged into the box on
  // screen: two confirmations are needed, and the second logs out.
  Push({.code = ERROR_CLIENT_FORBIDEN_USER, .action = kLogout});
  Confirm();
  Advance(500ms);
  Confirm();
  Advance(1s);
  EXPECT_TRUE(IsShown("BtnGuest"));
  EXPECT_FALSE(IsShown("AlertBox"));
}

TEST_F(ErrorPush, OffersThePaymentThatFitsThePlace) {
  std::vector<PaymentScene> offers;
  Navigate().Register<QuickPayScreen>([&](const auto& pay) { offers.push_back(pay.scene); });
  Navigate().Register<BankerPayScreen>([&](const auto& pay) { offers.push_back(pay.scene); });
  Push({ERROR_LOGIN_LESS_MONEY});
  EXPECT_FALSE(IsShown("DropDownBox"));
  for (const GameType type : {GameType::Game99H, GameType::BigSmall, GameType::GameSakongH}) {
    game.Enter(type);
    Push({ERROR_LESS_MONEY_BE_BANKER});
  }
  Push({ERROR_LOGIN_LESS_MONEY});
  EXPECT_TRUE(Where().InLobby());
  // Five pushes give three offers. BigSmall has no banker offer, and the last push, sent at a
  // table, returns the player to the lobby without one.
  EXPECT_EQ(offers, (std::vector{PaymentScene::Fastpay_LoginRoom, PaymentScene::Fastpay_99HBanker,
                                 PaymentScene::Fastpay_SakongHBanker}));
}

TEST_F(ErrorPush, EntersTheLastGameAgainAtTheServersLevel) {
  game.Enter(GameType::GameGaple);
  Games().LoginGame(GameType::GameGaple, 0, 1);
  Push({ERROR_LOGIN_MORE_MONEY});
  Confirm();
  EXPECT_EQ(server.Count(Logout_Room_Req), 1);
  // The new request names the same game but carries level 0.
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_id(), 9);
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_level(), 0);
}

}  // namespace
}  // namespace meja
