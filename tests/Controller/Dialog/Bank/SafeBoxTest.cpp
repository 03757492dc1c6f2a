/*
 * Plays a signed-in player's visits to the bank: the VIP check at the door, the password, and gold
 * moving between cash and the safe box. The three aliases share one fixture and merely group the
 * tests by name. A test shapes the server's account, signs in, opens the bank and taps its way
 * through, then compares labels, the client's player and the calls that the server counted. What
 * changes in the account after the sign-in reaches the client with a later answer.
 */
#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Social.h"
#include "Controller/Dialog/Bank/BankTest.h"
#include "Host/Io/Encoding.h"
#include "Support/FakePlatform.h"
#include "Support/Window.h"

namespace meja {
namespace {

using BankEntry = BankTest;
using BankPassword = BankTest;
using BankSafeBox = BankTest;

TEST_F(BankEntry, InvitesANewcomerToTheStoreAndKeepsTheBankShut) {
  // vipMax decides the wording: with both at 0 the button offers to become VIP, while a vip of 0
  // under a vipMax of 5, as in the next test, offers to restore it.
  server.account().vip = server.account().vipMax = 0;
  Enter();
  OpenBank();
  EXPECT_EQ(Label("BtnSubmit"), _txt("成为VIP>>"));
  Shot("bank-become-vip");
  BackAndSettle();
  EXPECT_TRUE(storeScenes.empty());

  OpenBank();
  TapAndSettle("BtnSubmit");
  EXPECT_EQ(storeScenes, std::vector{PaymentScene::Store_BankBeVip});
  EXPECT_FALSE(IsBankOpen());
}

TEST_F(BankEntry, LetsALapsedVipTakeGoldOutButNotPutItIn) {
  server.account().vip = 0;
  server.account().bankMoney = 500;
  Enter();
  OpenBank();
  EXPECT_EQ(Label("BtnSubmit"), _txt("恢复VIP>>"));
  BackAndSettle();
  Settle();
  Tap("TabSafeBox");
  // The 7 is typed once. The refused deposit keeps it and it carries over to the other side, so
  // 500 - 7 = 493 stay in the box.
  Keys("7");
  TapAndSettle("BtnMove");
  EXPECT_TRUE(Sees(_txt("充值任意金额恢复VIP，就能继续存钱了哦")));
  EXPECT_EQ(server.Calls("Bank.saveMoney"), 0);

  Tap("TabTake");
  TapAndSettle("BtnMove");
  EXPECT_EQ(Player().bankMoney, 493);
}

TEST_F(BankEntry, OpensFromTheLobbyAndClosesAtALogout) {
  Enter();
  TapAndSettle("BtnBank");
  EXPECT_TRUE(IsShown("PasswordPanel"));
  // No time passes between the logout and the check, so the bank has to vanish at once.
  Navigate().Open(LogoutStep{});
  EXPECT_FALSE(IsShown("BankView"));
}

TEST_F(BankPassword, IsSetThenAskedForThenChangedAndNeverLogged) {
  Enter();
  platform().settings.isDebug = true;
  OpenBank();
  EXPECT_EQ(Label("BtnSetPassword"), _txt("设置密码"));
  Keys("9");  // No field has the focus yet.
  Tap("NewPassword");
  // A field holds six digits: the final 2 is dropped and 481516 remains, which the five digits
  // typed below cannot match yet.
  Keys("4815162");
  Tap("ConfirmPassword");
  Keys("48151");
  Shot("bank-password");
  Tap("BtnSetPassword");
  ExpectNotice(_txt("密码填写不正确"));
  // Now six digits stand there, but 481510 is still wrong; deleting the 0 and typing 6 makes the
  // two fields equal.
  Keys("0");
  EXPECT_EQ(Widget("ConfirmPassword/Mark").Sprite(), "mark_wrong");
  Tap("KeyDelete");
  Keys("6");
  EXPECT_EQ(Widget("ConfirmPassword/Mark").Sprite(), "mark_right");
  Tap("BtnSetPassword");
  ExpectNotice(_txt("设置密码成功"));
  EXPECT_EQ(server.LastParams("Bank.setPassword")["password"].Text(), Md5(""));
  EXPECT_EQ(server.account().bankPassword, Md5("481516"));
  EXPECT_EQ(Label("NewPassword/LbText"), _txt("输入6位数字密码"));

  // The new password holds for the rest of this visit.
  Tap("TabSafeBox");
  Keys("5");
  TapAndSettle("BtnMove");
  EXPECT_EQ(Player().bankMoney, 5);

  BackAndSettle();
  OpenBank();
  Keys("4815");
  Shot("bank-check");
  // The sixth digit sends the check by itself, with no button to tap.
  Keys("16");
  Advance(1s);
  EXPECT_TRUE(IsShown("SafeBoxPanel"));
  Tap("TabPassword");
  EXPECT_EQ(Label("BtnSetPassword"), _txt("重置密码"));
  for (const char* field : {"NewPassword", "ConfirmPassword"}) {
    Tap(field);
    Keys("902713");
  }
  TapAndSettle("BtnSetPassword");
  EXPECT_EQ(server.account().bankPassword, Md5("902713"));

  // With no debug lines at all, the loop below would pass without having checked anything.
  ASSERT_FALSE(debugLines().empty());
  for (const std::string& line : debugLines()) {
    for (const std::string password : {"481516", "902713"}) {
      EXPECT_EQ(line.find(password), line.npos) << line;
      EXPECT_EQ(line.find(Md5(password)), line.npos) << line;
    }
  }
}

TEST_F(BankPassword, AWrongOneStaysInTheSlotsUntilItIsCorrected) {
  server.account().bankPassword = Md5("123456");
  Enter();
  // Set after the sign-in, so the 7,000 seen at the end must have come with a later answer.
  server.account().bankMoney = 7'000;
  OpenBank();
  Keys("123450");
  Settle();
  TapAndSettle("BtnSubmit");
  // All six slots are taken, so this digit is ignored; the count of one check shows that 123450 is
  // not sent a second time either.
  Keys("6");
  EXPECT_TRUE(IsShown("Slot6/Star"));
  EXPECT_FALSE(IsShown("OperateView"));
  EXPECT_EQ(server.Calls("Bank.checkPassword"), 1);

  Tap("KeyDelete");
  EXPECT_FALSE(IsShown("Slot6/Star"));
  Keys("6");
  Advance(1s);
  EXPECT_EQ(Label("Target/LbBalance"), Figures("7,000"));
}

// On a desktop: "<" is Backspace.
void PressKeys(std::string_view keys) {
  // Qt numbers its digit keys consecutively, so '7' becomes Qt::Key_0 + 7, which is Qt::Key_7.
  for (const char key : keys)
    window::PressKey(key == '<' ? Qt::Key_Backspace : Qt::Key_0 + (key - '0'));
  window::Settle();
}

TEST_F(BankPassword, TheKeyboardsDigitsAndBackspaceTypeAsThePadDoes) {
  server.account().bankPassword = Md5("123456");
  Enter();
  server.account().bankMoney = 7'000;
  OpenBank();
  PressKeys("12349");
  EXPECT_TRUE(IsShown("Slot5/Star"));
  PressKeys("<");
  EXPECT_FALSE(IsShown("Slot5/Star"));
  PressKeys("56");
  Advance(1s);
  ASSERT_TRUE(IsShown("SafeBoxPanel"));
  EXPECT_EQ(server.LastParams("Bank.checkPassword")["password"].Text(), Md5("123456"));

  // 45009 without its last digit is 4,500, and 7,000 + 4,500 = 11,500 in the box.
  PressKeys("45009<");
  EXPECT_EQ(Label("LbAmount"), numberExact(4'500));
  TapAndSettle("BtnMove");
  EXPECT_EQ(Player().bankMoney, 11'500);
  // And the other way.
  Tap("TabTake");
  PressKeys("7");
  EXPECT_EQ(Label("LbAmount"), "7");
}

TEST_F(BankPassword, TheCheckIsLeftByTheLinkOrTheBackKeyEvenWhileItCloses) {
  server.account().bankPassword = Md5("123456");
  Enter();
  std::optional<FeedbackScreen::Topic> topic;
  Navigate().Register<FeedbackScreen>([&](const FeedbackScreen& help) { topic = help.tabId; });
  OpenBank();
  TapAndSettle("BtnForgot");
  EXPECT_FALSE(IsBankOpen());
  EXPECT_EQ(topic, FeedbackScreen::Topic::ElseRoot);

  OpenBank();
  Keys("123456");
  // Just 100 ms after the last digit the correct password is still being dealt with; going back at
  // this moment must not leave the bank on screen.
  Advance(100ms);
  Back();
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("BankView"));
}

TEST(BankDeposit, LeavesTheRemainLimit) {
  struct Case {
    int64_t cash;
    int64_t wanted;
    std::optional<int64_t> sent;
  };
  // With a limit of 20, a wish that leaves at least 20 goes through as it is. Otherwise it is cut
  // by the limit: 90 of 100 would leave 10, so 90 - 20 = 70 is sent. If the cut leaves nothing, as
  // for 20 of 30, there is no value.
  const Case cases[] = {{100, 50, 50}, {100, 80, 80}, {100, 90, 70}, {100, 100, 80}, {30, 10, 10},
                        {30, 25, 5},   {30, 20, {}},  {30, 15, {}},  {20, 1, {}}};
  for (const auto& [cash, wanted, sent] : cases) {
    EXPECT_EQ(AllowedDeposit(wanted, cash, 20), sent) << wanted << " of " << cash;
  }
}

TEST_F(BankSafeBox, MovesGoldInAndOutOnceATap) {
  Enter();
  OpenBank({.tab = BankTab::SafeBox});
  Tap("BtnMove");
  ExpectNotice(_txt("金币不能为空"));

  Keys("45000000");
  EXPECT_EQ(Label("LbAmount"), "45M");
  Tap("BtnMove");
  // The button is locked until the answer comes, so an impatient second tap cannot deposit twice.
  EXPECT_FALSE(TryTap(Widget("BtnMove")));
  Settle();
  EXPECT_EQ(server.Calls("Bank.saveMoney"), 1);
  EXPECT_EQ(Label("Source/LbBalance"), Figures("75,000,000"));
  EXPECT_EQ(Label("Target/LbBalance"), Figures("45,000,000"));
  EXPECT_EQ(Label("LbAmount"), "0");
  Keys("60000001");
  EXPECT_EQ(Label("LbAmount"), Figures("60,000,001"));
  Shot("bank-deposit");

  Tap("TabTake");
  // 60,000,001 was typed, but the box holds 45,000,000, so the amount is capped on the way to this
  // side.
  EXPECT_EQ(Label("LbAmount"), "45M");
  EXPECT_FALSE(IsShown("LbLimit"));
  // Deleting a digit turns 45,000,000 into 4,500,000: cash becomes 75M + 4.5M = 79.5M and the box
  // 45M - 4.5M = 40.5M, together still 120M.
  Tap("KeyDelete");
  Shot("bank-withdraw");
  TapAndSettle("BtnMove");
  EXPECT_EQ(Player().money, 79'500'000);
  EXPECT_EQ(server.gold(), 79'500'000);
  EXPECT_EQ(Label("Source/LbBalance"), Figures("40,500,000"));
  EXPECT_TRUE(Sees(Figures("120,000,000")));
}

TEST_F(BankSafeBox, TakesFifteenDigitsAndRefusesADepositAtTheLimit) {
  server.account().gold.Set(server.account().remainLimit);
  // Far more than fifteen digits can express, so the balance does not cap the amount before the
  // digit limit does.
  server.account().bankMoney = INT64_MAX / 2;
  Enter();
  OpenBank({.tab = BankTab::SafeBox, .side = SafeBoxSide::Take});
  Keys(std::string(22, '9'));
  EXPECT_EQ(Label("LbAmount"), Figures("999,999,999,999,999"));

  Tap("TabDeposit");
  Tap("BtnMove");
  ExpectNotice(Format(_txt("您的账户剩余现金必须多于%s"), Figures("1,000,000")));
  EXPECT_EQ(Label("LbAmount"), "0");
  EXPECT_EQ(server.Calls("Bank.saveMoney"), 0);
}

TEST_F(BankSafeBox, AnAnswerAfterTheCloseStillMovesTheGold) {
  Enter();
  // The answer outlives the dialog that asked: it arrives during the second opening, which must
  // show 2,000 in the box, with 120,000,000 - 2,000 left as cash.
  server.Delay("Bank.saveMoney", 3s);
  OpenBank({.tab = BankTab::SafeBox});
  Keys("2000");
  Tap("BtnMove");
  BackAndSettle();
  ASSERT_FALSE(IsBankOpen());

  OpenBank({.tab = BankTab::SafeBox});
  Advance(3s);
  EXPECT_EQ(Player().money, 119'998'000);
  EXPECT_EQ(Label("Target/LbBalance"), Figures("2,000"));
}

}  // namespace

}  // namespace meja
