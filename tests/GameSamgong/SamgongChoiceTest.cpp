#include <algorithm>

#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "GameSamgong/ScriptedSamgong.h"
#include "Host/Runtime/EventBus.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

using namespace samgong;

class SamgongChoice : public ScriptedSamgong {
 protected:
  static std::string BetButton(int index) { return "BetOperate/BtnBet" + std::to_string(index); }

  static OperaInfo Button(int content, int flag = SHOW_FLAG_ENABLE) {
    OperaInfo button;
    button.set_show_content(content);
    button.set_show_flag(flag);
    return button;
  }

  // A card push for the player alone, with these descriptors.
  void DealsWith(const std::vector<OperaInfo>& buttons) {
    DealPokerPushMsg deal;
    for (const OperaInfo& button : buttons) *deal.add_opera_info() = button;
    Deals(deal);
  }

  // Which bet buttons can be tapped, in order.
  std::vector<bool> Affordable() {
    std::vector<bool> affordable;
    for (int index = 1; index <= 4; ++index) {
      affordable.push_back(Widget(BetButton(index)).IsEnabled());
    }
    return affordable;
  }

  void SetMoney(int64_t money) {
    Player().money = money;
    Bus().Publish(EventMessage::Update_Player);
  }
};

TEST_F(SamgongChoice, TheStartOffersTheSyncsAmountsThatThePlayerCanPay) {
  Player().money = kBetChoice[2];
  Join();
  StartsGame();
  EXPECT_FALSE(IsShown("BetOperate"));
  Advance(1.05s);
  ASSERT_TRUE(IsShown("BetOperate"));
  EXPECT_EQ(Widget("BetOperate").LocalPosition(), Vec2(0, 0));
  // The betting's countdown takes the middle of the table once the start banner has gone.
  EXPECT_TRUE(IsShown("WaitOperate"));
  EXPECT_FALSE(IsShown("EffectStart"));
  for (int index = 1; index <= 4; ++index) {
    EXPECT_EQ(Label(BetButton(index) + "/LbChips"), numberFormat(kBetChoice[index - 1]));
  }
  // An amount equal to the money can be bet.
  EXPECT_EQ(Affordable(), (std::vector<bool>{true, true, true, false}));
  Shot("samgong-betting");
  SetMoney(kBetChoice[1] - 1);
  Shot("samgong-betting-poor");

  SetMoney(kBetChoice[1] - 1);
  EXPECT_EQ(Affordable(), (std::vector<bool>{true, false, false, false}));
  EXPECT_FALSE(TryTap(Widget(BetButton(2))));
  Tap(BetButton(1));
  EXPECT_EQ(server.Last<UserBetMsg>(CLIENT_MSG_SAM_REQ_BET).bet_chips(), kBetChoice[0]);
  // The buttons stay until the own bet comes back.
  EXPECT_TRUE(IsShown("BetOperate"));
  Bets(kOwnSeat, kBetChoice[0]);
  EXPECT_FALSE(IsShown("BetOperate"));

  // Hidden, the group hears no change of money; the next start weighs the money again.
  SetMoney(kBetChoice[3]);
  EXPECT_FALSE(Widget("OperateLayer").Child(BetButton(4)).IsEnabled());
  EndsGame();
  Readies();
  StartsGame();
  Advance(1.05s);
  EXPECT_EQ(Affordable(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(SamgongChoice, EachDescriptorShowsOrHidesOnlyItsButton) {
  Join(Room({House(), Me(kOwnSeat, USER_STATE_CHOICING), Other(0, USER_STATE_CHOICING)},
            TABLE_STATE_CHOICE, kChoiceSeconds));
  Advance(1.5s);  // The ring turns the player to the bottom, as the shot shows him.
  EXPECT_FALSE(IsShown("BtnGetCard"));
  EXPECT_FALSE(IsShown("BtnSure"));
  EXPECT_FALSE(IsShown("BetOperate"));

  const struct {
    std::vector<OperaInfo> buttons;
    bool draw, stand, bet;
  } kSteps[] = {
      {{Button(SHOW_CONT_GETCARD), Button(SHOW_CONT_MAKESURE, SHOW_FLAG_DISABLE)},
       true,
       false,
       false},
      // What a list does not name keeps its state, and an empty list changes nothing.
      {{Button(SHOW_CONT_MAKESURE)}, true, true, false},
      {{}, true, true, false},
      // A disabled button goes like a hidden one.
      {{Button(SHOW_CONT_GETCARD, SHOW_FLAG_DISABLE)}, false, true, false},
      {{Button(SHOW_CONT_BET), Button(SHOW_CONT_MAKESURE, SHOW_FLAG_HIDE)}, false, false, true},
      {{Button(SHOW_CONT_BET, SHOW_FLAG_HIDE), Button(SHOW_CONT_GETCARD)}, true, false, false},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.buttons.size());
    DealsWith(step.buttons);
    EXPECT_EQ(IsShown("BtnGetCard"), step.draw);
    EXPECT_EQ(IsShown("BtnSure"), step.stand);
    EXPECT_EQ(IsShown("BetOperate"), step.bet);
  }
  EXPECT_EQ(Widget("BtnGetCard").LocalPosition(), Vec2(95, -69));
  DealsWith({Button(SHOW_CONT_MAKESURE)});
  EXPECT_EQ(Widget("BtnSure").LocalPosition(), Vec2(-95, -69));
  Shot("samgong-choosing");

  Tap("BtnSure");
  EXPECT_EQ(server.Last<UserChoiceReqMsg>(CLIENT_MSG_SAM_REQ_CHOICE).opera_type(),
            OPERA_TYPE_MAKESURE);
  Advance(0.3s);
  Tap("BtnGetCard");
  EXPECT_EQ(server.Last<UserChoiceReqMsg>(CLIENT_MSG_SAM_REQ_CHOICE).opera_type(),
            OPERA_TYPE_GETCARD);
  // The player's own finish takes the buttons away.
  Finishes(kOwnSeat);
  EXPECT_FALSE(IsShown("BtnGetCard"));
  EXPECT_FALSE(IsShown("BtnSure"));
}

TEST_F(SamgongChoice, ABetAndAChoiceShareOneTouchTimeWithTheirOwnWaits) {
  Join(Room({House(), Me(kOwnSeat, USER_STATE_CHOICING)}, TABLE_STATE_CHOICE, kChoiceSeconds));
  DealsWith({Button(SHOW_CONT_BET), Button(SHOW_CONT_GETCARD), Button(SHOW_CONT_MAKESURE)});
  const auto bets = [this] { return server.Count(CLIENT_MSG_SAM_REQ_BET); };
  const auto choices = [this] { return server.Count(CLIENT_MSG_SAM_REQ_CHOICE); };

  Tap("BtnGetCard");
  ASSERT_EQ(choices(), 1);
  Advance(0.1s);
  Tap("BtnSure");
  Tap(BetButton(1));
  EXPECT_EQ(choices(), 1);
  Advance(0.3s);
  Tap(BetButton(1));  // 0.4 s after the draw.
  EXPECT_EQ(bets(), 0);
  Tap("BtnSure");
  EXPECT_EQ(choices(), 2);
  Advance(0.52s);
  Tap(BetButton(2));
  EXPECT_EQ(bets(), 1);
  EXPECT_EQ(server.Last<UserBetMsg>(CLIENT_MSG_SAM_REQ_BET).bet_chips(), kBetChoice[1]);
  Advance(0.1s);
  Tap("BtnGetCard");
  EXPECT_EQ(choices(), 2);
  Advance(0.12s);
  Tap("BtnGetCard");
  EXPECT_EQ(choices(), 3);
}

TEST_F(SamgongChoice, TheCountdownShowsWholeSecondsAndTicksOnlyWhileThePlayersChoose) {
  const struct {
    int state, seconds;
    std::string box, background;
    std::vector<std::string> shown;  // Every number the label shows, in order.
    std::vector<std::string> ticks;  // What the label turns to as the tick sounds.
  } kCases[] = {
      {TABLE_STATE_BETTING,
       10,
       "WaitOperate",
       "prompt_bg",
       {"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"},
       {"3", "2", "1", "0"}},
      // Its first number is no turn of the label.
      {TABLE_STATE_CHOICE, 4, "WaitOperate", "prompt_bg2", {"3", "2", "1", "0"}, {"2", "1", "0"}},
      // The wait for the next game counts the seconds still to come, so that a table entered in
      // its last second never says the game comes in 0.
      {TABLE_STATE_READY, 5, "WaitStart", "", {"5", "4", "3", "2", "1"}, {}},
      {TABLE_STATE_READY, 1, "WaitStart", "", {"1"}, {}},
  };
  Join();
  const auto heard = HeardSounds::Listen();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.state << " for " << c.seconds);
    Hear(SERVER_MSG_SAM_LOGINROOM_SUCCESS, Room({House(), Me()}, c.state, c.seconds));
    heard->effects.clear();
    Frame();
    ASSERT_TRUE(IsShown(c.box));
    EXPECT_EQ(Widget(c.box).LocalPosition(), Vec2(0, 0));
    if (!c.background.empty()) {
      EXPECT_EQ(Widget("CountDownBg").Sprite(), c.background);
    }
    std::vector<std::string> shown, ticks;
    while (IsShown(c.box)) {
      const std::string label = Label(c.box + "/CountDown");
      if (shown.empty() || shown.back() != label) shown.push_back(label);
      Frame();
      const auto tick = std::ranges::count(heard->effects, "sam_countdown.snd");
      if (tick > std::ssize(ticks)) ticks.push_back(Label(c.box + "/CountDown"));
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_FALSE(IsShown("WaitStart"));
    EXPECT_FALSE(IsShown("WaitOperate"));
  }
  // No seconds, or a state without a countdown, show nothing.
  for (const auto& [state, seconds] :
       {std::pair{TABLE_STATE_BETTING, 0}, std::pair{TABLE_STATE_PUSHCARD, 8},
        std::pair{TABLE_STATE_STOPED, 8}}) {
    Hear(SERVER_MSG_SAM_LOGINROOM_SUCCESS, Room({House(), Me()}, state, seconds));
    Frame();
    EXPECT_FALSE(IsShown("WaitStart")) << state;
    EXPECT_FALSE(IsShown("WaitOperate")) << state;
  }
  // A close in the middle of a count leaves nothing counting.
  Hear(SERVER_MSG_SAM_LOGINROOM_SUCCESS, Room({House(), Me()}, TABLE_STATE_BETTING, 8));
  Frame();
  Leave();
  ExpectNothingLeft();
}

TEST_F(SamgongChoice, TheWaitingBoxFollowsTheSeatAndTheTableState) {
  const std::string waitsForPlayers = _txt("等待开局中...");
  const std::string waitsForNext = _txt("请等待下一局开始！");
  const struct {
    bool seated;
    int userState, tableState;
    std::string waitGame;  // Empty: the box is not shown.
    bool waitTable;
  } kCases[] = {
      {true, USER_STATE_WAIT, TABLE_STATE_STOPED, waitsForPlayers, false},
      {true, USER_STATE_WAIT, TABLE_STATE_READY, "", false},
      {true, USER_STATE_WAIT, TABLE_STATE_BETTING, waitsForNext, false},
      {true, USER_STATE_WAIT, TABLE_STATE_CHOICE, waitsForNext, false},
      {true, USER_STATE_WAIT, TABLE_STATE_SETTLE, waitsForNext, false},
      {true, USER_STATE_CHOICING, TABLE_STATE_BETTING, "", false},
      {true, USER_STATE_READY, TABLE_STATE_STOPED, "", false},
      {false, 0, TABLE_STATE_STOPED, "", true},
      {false, 0, TABLE_STATE_READY, "", true},
      {false, 0, TABLE_STATE_CHOICE, "", true},
  };
  Join();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.seated << " " << c.userState << " " << c.tableState);
    std::vector<UserInfo> players = {House(), Other(0)};
    if (c.seated) players.push_back(Me(kOwnSeat, c.userState));
    Hear(SERVER_MSG_SAM_LOGINROOM_SUCCESS, Room(players, c.tableState));
    EXPECT_EQ(IsShown("WaitGame"), !c.waitGame.empty());
    if (!c.waitGame.empty()) {
      EXPECT_EQ(Label("WaitGame"), c.waitGame);
    }
    EXPECT_EQ(IsShown("WaitTable"), c.waitTable);
  }
  Shot("samgong-watching");
}

TEST_F(SamgongChoice, ASpectatorWhoSitsDownLeavesTheWatchingBox) {
  Join(WatchedRoom());
  EXPECT_TRUE(IsShown("WaitTable"));
  Tap("WaitTable/BtnTable");
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 1);

  StartsGame(Start({0, 1, 4}, true));
  EXPECT_TRUE(IsShown("WaitTable"));
  SomeSitDownPushMsg sits;
  *sits.mutable_user_info() = Me(kOwnSeat, USER_STATE_WAIT);
  Hear(SERVER_MSG_SAM_RSP_SITDOWN, sits);
  EXPECT_FALSE(IsShown("WaitTable"));
  EXPECT_EQ(Label("WaitGame"), _txt("请等待下一局开始！"));
  Shot("samgong-seated-waiting");

  // Seated for the game about to start, no box shows.
  HearStandUp(Player().playerId, kOwnSeat);
  EXPECT_TRUE(IsShown("WaitTable"));
  Readies();
  *sits.mutable_user_info() = Me(kOwnSeat, USER_STATE_READY);
  Hear(SERVER_MSG_SAM_RSP_SITDOWN, sits);
  EXPECT_FALSE(IsShown("WaitTable"));
  EXPECT_FALSE(IsShown("WaitGame"));
}

}  // namespace
}  // namespace meja
