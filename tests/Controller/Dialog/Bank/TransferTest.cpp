/*
 * Plays transfers to friends and the lists of past movements, on an account that already has both.
 * A payment runs from choosing a friend, through typing an amount, to one request, after which the
 * client's cash, the receiver's gold and the form are compared. Canned answers replace the friends
 * or records where a test needs an empty, long or odd list. They have to be set before the window
 * that asks for them opens.
 */
#include "Common/LogEvent.h"
#include "Controller/Dialog/Bank/BankTest.h"
#include "Http/Data/GameConfig.h"
#include "Support/FakePlatform.h"

namespace meja {
namespace {

// These ids belong to the friends shown left and right in the first row of the list, so they must
// agree with the seasoned account.
constexpr int kBudi = 200'001;
constexpr int kSiti = 200'002;

class BankTransfer : public BankTest {
 protected:
  // The seasoned player, for his friends of old to pay.
  BankTransfer() { server.MakeSeasoned(); }

  void OpenTransfers() {
    Enter();
    OpenBank({.tab = BankTab::Transfer});
  }

  // Needs the transfer tab in front and the account's own friends, because the row is found by
  // position, not by name.
  void ChooseBudi() {
    TapAndSettle("BtnFriend");
    Tap("Row_1/Left");
    TapAndSettle("BtnConfirm");
  }

  // Needs the friends window open. It returns without letting time pass, so a caller that expects
  // a notice has to wait for it.
  void Search(int playerId) {
    Type("InputId", std::to_string(playerId));
    Tap("BtnSearch");
  }
};

using BankRecords = BankTransfer;

TEST_F(BankTransfer, PaysTheFriendOnceAndChargesTheFee) {
  OpenTransfers();
  // A reference into the server's account, so the balance read after the transfer is the current
  // one.
  const auto& budi = server.accounts().Find(kBudi)->gold;
  const int64_t before = budi.balance();
  TapAndSettle("BtnFriend");
  Tap("Row_1/Left");
  Shot("bank-friends");
  TapAndSettle("BtnConfirm");
  Keys("10000000");
  EXPECT_TRUE(Sees(Format(_txt("[b99167]手续费[7780e9]%s%%[-]:%s[-]"), 5, Figures("500,000"))));
  Shot("bank-transfer");

  Tap("BtnTransfer");
  EXPECT_FALSE(TryTap(Widget("BtnTransfer")));
  Settle();
  EXPECT_EQ(budi.balance(), before + 10'000'000);
  // The sender bears the fee: 5% of 10,000,000 is 500,000, so 120,000,000 - 10,500,000 remains,
  // while the friend gets the full 10,000,000.
  EXPECT_EQ(Player().money, 109'500'000);
  EXPECT_EQ(Label("Cash/LbBalance"), Figures("109,500,000"));
  EXPECT_EQ(Label("LbFriend"), "Budi");
  EXPECT_EQ(Label("LbAmount"), "0");
}

TEST_F(BankTransfer, TheButtonShowsWhomItPaysEvenWithoutAConfirm) {
  OpenTransfers();
  ChooseBudi();
  TapAndSettle("BtnFriend");
  Tap("Row_1/Right");
  EXPECT_TRUE(IsShown("Row_1/Right/Mark") && !IsShown("Row_1/Left/Mark"));
  // Leaving with the back key keeps the tapped friend just as a confirm would, and the request
  // below must name the same person as the button.
  BackAndSettle();
  EXPECT_EQ(Label("LbFriend"), "Siti");
  // The smallest amount that is accepted; 99,999 is refused in a later test.
  Keys("100000");
  TapAndSettle("BtnTransfer");
  EXPECT_EQ(server.LastParams("Bank.transfer")["tomid"].Int(), kSiti);

  TapAndSettle("BtnFriend");
  Search(kBudi);
  Shot("bank-friend-found");
  Tap("BtnAllFriends");
  EXPECT_FALSE(IsShown("Row_1/Right/Mark"));
  TapAndSettle("FriendsView/BtnClose");
  EXPECT_EQ(Label("LbFriend"), "Budi");
  // The window was opened three times, yet the friends were fetched once.
  EXPECT_EQ(server.Calls("Friend.friends"), 1);
}

TEST_F(BankTransfer, OnlyAChoiceBySearchOutlastsAChangeOfTab) {
  OpenTransfers();
  ChooseBudi();
  Tap("TabSafeBox");
  Tap("TabTransfer");
  EXPECT_EQ(Label("LbFriend"), _txt("选择用户"));

  TapAndSettle("BtnFriend");
  Tap("Row_1/Left");
  // The second tap on the same friend takes the choice back, which is why the confirm finds
  // nobody.
  Tap("Row_1/Left");
  Tap("BtnConfirm");
  ExpectNotice(_txt("请选择一位好友"));
  Search(42);
  ExpectNotice(_txt("你没有该好友"));
  Search(kSiti);
  // Going back to the whole list does not undo a choice made by search; it lasts until the bank is
  // closed.
  Tap("BtnAllFriends");
  EXPECT_TRUE(IsShown("FriendList"));
  TapAndSettle("BtnConfirm");
  Tap("TabSafeBox");
  Tap("TabTransfer");
  EXPECT_EQ(Label("LbFriend"), "Siti");

  BackAndSettle();
  OpenBank({.tab = BankTab::Transfer});
  EXPECT_EQ(Label("LbFriend"), _txt("选择用户"));
}

TEST_F(BankTransfer, TheMarkFollowsItsFriendThroughALongList) {
  OpenTransfers();
  // The first entry has no usable id and must be dropped. Then 25 friends fill the rows in pairs:
  // twelve full ones and a thirteenth with the last friend alone on the left. Counting the broken
  // entry would move him to the right.
  Json friends = Json::List({Json::List({"no id"})});
  for (int id = 1; id <= 25; ++id) friends.Push(Json::List({id, Format("[b]%s", id), 0, "", -1}));
  server.Answer("Friend.friends", {{"list", friends}});
  TapAndSettle("BtnFriend");
  Tap("Row_1/Left");
  for (int drag = 0; drag < 4; ++drag) Drag("FriendList", {0, 300});
  // Friend 1 is still chosen but scrolled away, so no row now in view may carry his mark.
  EXPECT_FALSE(IsShown("Mark"));
  EXPECT_FALSE(IsShown("Row_13/Right"));
  EXPECT_EQ(Label("LbFriend"), "[b]1");
  Tap("Row_13/Left");
  EXPECT_EQ(Label("LbFriend"), "[b]25");
}

TEST_F(BankTransfer, SendsNothingThatItCanRefuseItself) {
  OpenTransfers();
  Tap("BtnTransfer");
  ExpectNotice(_txt("您需要先选择一位好友"));
  ChooseBudi();
  Tap("BtnTransfer");
  ExpectNotice(_txt("金币不能为空"));
  Keys("99999");
  // 5% of 99,999 is 4,999.95: the fee line keeps the fraction.
  EXPECT_TRUE(Sees(Figures("4,999.95")));
  Tap("BtnTransfer");
  ExpectNotice(Format(_txt("输入金币不足%s"), Figures("100,000")));

  // The digits are appended to the 99999 already there, giving 9,999,999.
  Keys("99");
  // Cash now equals the amount that must remain. The first tap merely cuts the wish to the 1M at
  // hand; the second finds that none of it may leave and clears the amount.
  Player().money = Player().remainLimit;
  Tap("BtnTransfer");
  EXPECT_EQ(Label("LbAmount"), "1M");
  Tap("BtnTransfer");
  ExpectNotice(Format(_txt("您的账户剩余现金必须多于%s"), Figures("1,000,000")));
  EXPECT_EQ(Label("LbAmount"), "0");
  EXPECT_EQ(server.Calls("Bank.transfer"), 0);
}

TEST_F(BankTransfer, ARefusalLeavesTheCashAndTheChoice) {
  OpenTransfers();
  ChooseBudi();
  Keys("100000000");
  TapAndSettle("BtnTransfer");
  TapAndSettle("BtnSubmit");
  EXPECT_FALSE(IsShown("BankLoading"));
  // Server and client are compared separately, since the client must not book a payment that was
  // turned down.
  EXPECT_EQ(server.gold(), 120'000'000);
  EXPECT_EQ(Player().money, 120'000'000);
  EXPECT_EQ(Label("LbFriend"), "Budi");
}

TEST_F(BankTransfer, ExplainsItsRulesAndSendsALowVipToTheStore) {
  // The fee table starts at VIP 4, so at level 3 there is no fee to show, though the rules can
  // still be read.
  server.account().vip = 3;
  OpenTransfers();
  EXPECT_FALSE(IsShown("FeeLine"));
  TapAndSettle("BtnHelp");
  EXPECT_TRUE(Sees("VIP4-6%,VIP5-5%,VIP6-4%,VIP7-3%,VIP8-2%,VIP9-1%,"));
  Shot("bank-help");
  BackAndSettle();
  EXPECT_FALSE(IsShown("HelpView"));

  TapAndSettle("BtnTransfer");
  Shot("bank-upgrade-vip");
  TapAndSettle("BtnSubmit");
  EXPECT_FALSE(IsBankOpen());
  EXPECT_EQ(storeScenes, std::vector{PaymentScene::Store_BankUpVip});
}

TEST_F(BankTransfer, APlayerWithoutFriendsCanShareTheGame) {
  OpenTransfers();
  server.Answer("Friend.friends", {{"list", Json::List()}});
  TapAndSettle("BtnFriend");
  EXPECT_FALSE(IsShown("BtnConfirm"));
  Shot("bank-no-friends");
  FakeSocial& social = platform().social;
  Tap("BtnShare");
  // The test answers for the platform. A failed login ends the attempt, and the single link and
  // single event counted below show that it left neither behind.
  social.answerLogin({.ok = false});
  ExpectNotice(_txt("登陆FaceBook失败!"));

  Tap("BtnShare");
  social.answerLogin({.ok = true});
  social.answerShare(true);
  Settle();
  EXPECT_EQ(social.sharedLinks, std::vector{Config().appUrl});
  EXPECT_EQ(platform().analytics.Named(LogEvent::Event_FBShare).size(), 1);
  EXPECT_TRUE(Sees(_txt("分享成功！")));
}

TEST_F(BankRecords, AreAskedForAgainOnlyAfterGoldHasMoved) {
  OpenTransfers();
  TapAndSettle("TabRecords");
  TapAndSettle("TabTransferRecords");
  TapAndSettle("TabSafeBoxRecords");
  // Each of the two lists was fetched on its first showing; returning to the first one costs no
  // request.
  EXPECT_EQ(server.Calls("Bank.detail"), 2);

  Tap("TabSafeBox");
  Keys("500");
  TapAndSettle("BtnMove");
  Tap("TabTransfer");
  ChooseBudi();
  Keys("300000");
  TapAndSettle("BtnTransfer");
  TapAndSettle("TabRecords");
  // Records made by this test carry this time; the rows dated earlier were in the account before.
  const std::string now = "2024-05-15 12:00";
  EXPECT_TRUE(Sees(Format(_txt("%s %s %s 金币"), now, _txt("存入"), 500)));
  EXPECT_TRUE(
      Sees(Format(_txt("%s %s %s 金币"), "2024-05-14 10:00", _txt("取出"), Figures("25,000,000"))));
  Shot("bank-records");
  TapAndSettle("TabTransferRecords");
  EXPECT_TRUE(
      Sees(Format(_txt("%s 您转给 %s(%s) %s 金币"), now, "Budi", kBudi, Figures("300,000"))));
  EXPECT_TRUE(Sees(Format(_txt("%s %s(%s) 转给您 %s 金币"), "2024-05-10 11:00", "Dewi Lestari",
                          200'004, Figures("8,000,000"))));
  Shot("bank-transfer-records");
}

TEST_F(BankRecords, ShowTheHintWhileEmptyAndStartAtTheTopAfterAReload) {
  OpenTransfers();
  server.Answer("Bank.detail", {{"list", Json::List()}});
  TapAndSettle("TabRecords");
  EXPECT_TRUE(IsShown("NoRecords"));
  Shot("bank-no-records");

  // Thirty records with nothing but a zero amount: the missing fields must not stop a row from
  // being drawn, and it gets the deposit icon.
  server.Answer("Bank.detail", {{"list", Json::List(std::vector(30, Json{{"money", 0}}))}});
  TapAndSettle("TabSafeBoxRecords");
  EXPECT_FALSE(IsShown("NoRecords"));
  EXPECT_EQ(Widget("SafeBoxRecords/Row_1/Icon").Sprite(), "record_deposit");
  Drag("SafeBoxRecords", {0, 300});
  EXPECT_FALSE(IsShown("SafeBoxRecords/Row_1"));
  // This tab is already in front; tapping it again brings the scrolled list back to its first row.
  TapAndSettle("TabSafeBoxRecords");
  EXPECT_TRUE(IsShown("SafeBoxRecords/Row_1"));
}

}  // namespace

}  // namespace meja
