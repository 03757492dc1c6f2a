// The card-compare table's settlement box: every player's net result with the player's own first,
// its win or loss look, and continue, back and the back key, which leave only when they must.
#include <algorithm>

#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Game4A/Game4AAccountView.h"
#include "Game4A/ScriptedGame4A.h"
#include "Http/Data/GameConfig.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

// Plays on a scripted table: a game is started and ended with a chosen result, the box is read
// through its node paths, and the leave messages the server got are counted. Each test ends by
// answering the leave request and checking that nothing is left.
class Game4AAccount : public ScriptedGame4A {
 protected:
  // Rows count from 1, and row 1 is the player's own. Row(2, "WinMoney") gives
  // Account4A/Player_2/WinMoney; without a part the path is the row itself.
  static std::string Row(int number, std::string_view part = {}) {
    std::string path = "Account4A/Player_" + std::to_string(number);
    return part.empty() ? path : path + "/" + std::string(part);
  }

  long Heard(std::string_view sound) const { return std::ranges::count(heard->effects, sound); }

  // Plays a game to its end, with the player's own net result, and waits for the box.
  void PlaysToTheBox(int64_t ownGain, int caller = 0) {
    StartsGame();
    Advance(6s);
    EndsGame(Result(caller, 12, UsualSeats(), ownGain));
    // Despite its name, GetIsHideView is true while the box is up and turns false once it begins
    // to close. A failed ASSERT returns from this helper only, and the calling test runs on.
    ASSERT_TRUE(AdvanceUntil([this] { return game().account().GetIsHideView(); }, 12s));
    Advance(0.5s);
  }

  void ExpectOnlyOwnResult(const char* shown) {
    for (const char* label : {"WinMoney", "LoseMoney"}) {
      // The string_view makes this a comparison of text; two const char pointers would be compared
      // by address. Given "LoseMoney", that label must show and WinMoney must not.
      EXPECT_EQ(IsShown(Row(1, label)), std::string_view(label) == shown) << label;
    }
  }

  void SetUp() override {
    ScriptedGame4A::SetUp();
    heard = HeardSounds::Listen();
  }

  std::shared_ptr<HeardSounds> heard;
};

TEST_F(Game4AAccount, ALossShowsThePlayerFirstAndTheOthersInTheirOrder) {
  Join();
  PlaysToTheBox(-kAnte);
  EXPECT_EQ(Label(Row(1, "PlayerName")), Player().name);
  EXPECT_EQ(Label(Row(1, "LoseMoney")), Figures("-1,000"));
  ExpectOnlyOwnResult("LoseMoney");
  const char* others[] = {"Dewi", "Budi", "Agus"};
  for (int number = 2; number <= 4; ++number) {
    EXPECT_EQ(Label(Row(number, "PlayerName")), others[number - 2]);
  }
  EXPECT_EQ(Label(Row(2, "WinMoney")), Figures("+3,000"));
  EXPECT_FALSE(IsShown(Row(2, "LoseMoney")));
  EXPECT_EQ(Label(Row(3, "LoseMoney")), Figures("-1,000"));
  EXPECT_FALSE(IsShown(Row(5))) << "four players";

  EXPECT_EQ(Widget("SpriteTitle").Sprite(), "title_back_lose");
  EXPECT_TRUE(IsShown("SpriteTitle/LabelLose"));
  EXPECT_FALSE(IsShown("SpriteTitle/LabelWin"));
  EXPECT_EQ(Widget("ImagePig").Sprite(), "pig_cry_3");
  EXPECT_FALSE(IsShown("LightImage")) << "no light behind a loss";
  EXPECT_EQ(Heard(SoundName::AccountLose4K), 1);
  EXPECT_EQ(Heard(SoundName::AccountWin4K), 0);
  Shot("Game4A-account-loss");
  Tap("BtnBack");
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 1) << "back leaves, money or not";
  HearLeaveReply(game4a::SERVER_MSG4A_REP_LEAVE_ROOM);
  ExpectNothingLeft();
}

TEST_F(Game4AAccount, ANetResultOfNothingIsAWinAndContinueStays) {
  Join();
  PlaysToTheBox(0, /*caller=*/-1);
  EXPECT_EQ(Label(Row(1, "WinMoney")), "+0");
  ExpectOnlyOwnResult("WinMoney");
  EXPECT_EQ(Widget("SpriteTitle").Sprite(), "title_back_win");
  EXPECT_TRUE(IsShown("SpriteTitle/LabelWin"));
  EXPECT_FALSE(IsShown("SpriteTitle/LabelLose"));
  EXPECT_EQ(Widget("ImagePig").Sprite(), "pig_happy_2");
  EXPECT_TRUE(IsShown("LightImage"));
  EXPECT_EQ(Heard(SoundName::AccountWin4K), 1);
  Shot("Game4A-account-win");

  // Taken before the tap because the list keeps every sound heard since SetUp.
  const long touches = Heard(SoundName::Touch);
  Tap("BtnGoon");
  EXPECT_FALSE(game().account().GetIsHideView());
  EXPECT_EQ(Heard(SoundName::Touch), touches + 1);
  // A second tap while the box closes counts for nothing.
  game().account().view()->OnGoonClick();
  // Back is refused as well while the box closes: the touch count stays where it was and no leave
  // message goes out.
  game().account().view()->OnBackClick();
  EXPECT_EQ(Heard(SoundName::Touch), touches + 1);
  Advance(1s);
  EXPECT_FALSE(IsShown(Row(1)));
  EXPECT_FALSE(IsShown("Account4A"));
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 0) << "enough money to stay";
  EXPECT_TRUE(game().IsReady());

  // The next game reuses the box.
  PlaysToTheBox(-kAnte);
  // The first game's win look has to be undone, both the pig and the WinMoney label that showed
  // +0.
  EXPECT_EQ(Widget("ImagePig").Sprite(), "pig_cry_3");
  EXPECT_FALSE(IsShown(Row(1, "WinMoney")));
  Tap("BtnBack");
  HearLeaveReply(game4a::SERVER_MSG4A_REP_LEAVE_ROOM);
  ExpectNothingLeft();
}

TEST_F(Game4AAccount, ThePigComesAliveOnlyOnceTheBoxStandsOpen) {
  Join();
  StartsGame();
  Advance(6s);
  EndsGame(Result(0, 12, UsualSeats(), kAnte));
  ASSERT_TRUE(AdvanceUntil([this] { return game().account().GetIsHideView(); }, 12s));
  // The pig is read 0.2 s and then 0.6 s after the box reports itself up, once on either side of
  // the end of its opening.
  Advance(0.2s);
  EXPECT_EQ(Widget("ImagePig").Scale(), 1) << "still opening";
  Advance(0.4s);
  EXPECT_GT(Widget("ImagePig").Scale(), 1);
  Tap("BtnBack");
  HearLeaveReply(game4a::SERVER_MSG4A_REP_LEAVE_ROOM);
  ExpectNothingLeft();
}

// The whole application, with its lobby, whose after-game chain makes the offer.
class Game4AAccountFromTheLobby : public Game4AAccount {
 protected:
  void SetUp() override {
    // Goes straight to OnlineTest, past the SetUp of both nearer bases, and enters the lobby
    // instead. The listener that Game4AAccount::SetUp would have made must therefore be made here,
    // or heard stays null.
    OnlineTest::SetUp();
    EnterLobby();
    heard = HeardSounds::Listen();
  }
};

TEST_F(Game4AAccountFromTheLobby, TheBackKeyContinuesAndBelowTheLeastTheLobbyOffersQuickPay) {
  // Watched from before the first game, so that the checks for no offer cover everything up to
  // them.
  const auto offers = Watch<QuickPayScreen>();
  Join();
  PlaysToTheBox(-kAnte);
  Back();
  EXPECT_FALSE(game().account().GetIsHideView()) << "the back key takes the continue path";
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 0);
  Back();
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 1) << "with the box gone, the menu's";
  HearLeaveReply(game4a::SERVER_MSG4A_REP_LEAVE_ROOM);
  EXPECT_TRUE(offers->empty()) << "enough money";
  ExpectNothingLeft();

  // Below the room's least the continue path leaves, and the lobby offers the quick pay.
  Join();
  PlaysToTheBox(-kAnte);
  // The ledger too, which the lobby reads again.
  server.account().gold.Set(kMinMoney - 1);
  Player().money = kMinMoney - 1;
  Back();
  // The count runs through the whole test: one leave from the first game and one from this one.
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 2);
  EXPECT_TRUE(offers->empty()) << "the table offers nothing itself";
  LeaveRoomRepMsg reply;
  // The offer is still absent before this reply and is awaited only after it, once the player is
  // on the way back to the lobby.
  reply.set_money(kMinMoney - 1);
  Hear(game4a::SERVER_MSG4A_REP_LEAVE_ROOM, reply);
  ASSERT_TRUE(AdvanceUntil([&] { return !offers->empty(); }, 5s));
  EXPECT_EQ(offers->front().scene, PaymentScene::Fastpay_LogoutGame);
  ExpectNothingLeft();
}

TEST_F(Game4AAccount, ABoxLeftOpenClosesWithTheShowThroughTheMoneyCheck) {
  Join();
  PlaysToTheBox(-kAnte);
  // The money drops only after the box is up, and the leave still goes out, so the amount that
  // decides is the one held at closing. Nothing is tapped here; the box goes by itself.
  Player().money = kMinMoney - 1;
  ASSERT_TRUE(AdvanceUntil([this] { return !game().account().GetIsHideView(); }, 12s));
  EXPECT_EQ(server.Count(game4a::CLIENT_MSG4A_LEAVE_ROOM), 1);
  HearLeaveReply(game4a::SERVER_MSG4A_REP_LEAVE_ROOM);
  ExpectNothingLeft();
}

TEST_F(Game4AAccount, OnlySeatsThatHoldAPlayerTakeARow) {
  Join();
  // Six ids give three rows. Those that hold no player are skipped without leaving a gap, and the
  // own seat, fifth in the list, moves to row 1.
  game().account().Show({.seatIds = {4, -1, 9, 0, kOwnSeat, 3}});
  Advance(0.5s);
  EXPECT_EQ(Label(Row(1, "PlayerName")), Player().name);
  EXPECT_EQ(Label(Row(2, "PlayerName")), "Dewi");
  EXPECT_EQ(Label(Row(3, "PlayerName")), "Agus");
  EXPECT_FALSE(IsShown(Row(4)));
  Tap("BtnBack");
  HearLeaveReply(game4a::SERVER_MSG4A_REP_LEAVE_ROOM);
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
