/*
 * Claims prizes from the drawn rows of the records and checks what reaches the server, the
 * player's gold and the row. In an entry from Drawn, a second argument of 1 is an unclaimed win,
 * and the third picks the path: 1 claims at the tap, while 3 and 4 go through the claim form. On
 * the form a choice is checked first, then put as a question in a ConfirmBox, and the claim leaves
 * with Confirm. ScriptClaim has to come before that, and its first argument is the player's whole
 * gold after the claim, not the gain.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Common/SoundName.h"
#include "RecordTest.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

TEST_F(LotteryRecords, AGoldPrizeIsClaimedAtOnceAndTheRowTurnsClaimed) {
  Config().reddottips.Set("onetreasure", 1);
  // The handler shares ownership of the list, so the list lives as long as the handler does.
  auto dots = std::make_shared<std::vector<int>>();
  Navigate().Register<IndianaRecordDotStep>(
      [dots](const auto& step) { dots->push_back(step.flag); });
  OpenDrawn({Drawn(105, 1, 1)});
  // The delay holds the answer back long enough to see the wait and to tap a second time while the
  // claim is out.
  server.Delay(kClaim, 1s);
  ScriptClaim(Player().money + 500'000'000, 500'000'000);
  Tap(Row(2, 1) + "/BtnAward");
  Advance(100ms);
  EXPECT_TRUE(IsShown(Format("%s/ClaimWait", kView)));
  // A second tap while the claim is out sends nothing.
  Tap(Row(2, 1) + "/BtnAward");
  Advance(100ms);
  EXPECT_EQ(server.Calls(kClaim), 1);
  const Json asked = server.LastParams(kClaim);
  EXPECT_EQ(asked["gid"].Int(), 605);
  EXPECT_EQ(asked["bid"].Int(), 1235);
  EXPECT_EQ(asked["pos"].Int(), 9105);
  // A claim straight from the row sends 0, as goods from the form do, but without a phone.
  EXPECT_EQ(asked["ex_t"].Int(), 0);
  EXPECT_FALSE(asked.Has("phone"));
  // Only 200 ms of the one second delay have passed, so this is still the gold before the claim.
  const int64_t before = Player().money;

  Advance(1s);
  EXPECT_EQ(Player().money, before + 500'000'000);
  EXPECT_TRUE(IsShown("RewardEffectView"));
  EXPECT_FALSE(IsShown(Format("%s/ClaimWait", kView)));
  EXPECT_EQ(Config().reddottips.Get("onetreasure"), 0);
  // Exactly one step is announced, with the flag 0 that also clears the red dot tip.
  EXPECT_EQ(*dots, std::vector<int>{0});
  EXPECT_FALSE(IsShown(Format("%s/Tab_2/Reddot", kView)));
  Advance(1500ms);
  EXPECT_EQ(Label(Row(2, 1) + "/BtnAward"), _txt("中奖已领取"));
  EXPECT_FALSE(Widget(Row(2, 1) + "/BtnAward").IsEnabled());
  EXPECT_FALSE(IsShown(Row(2, 1) + "/Highlight"));
  // The wait after this tap gives a wrongly sent claim time to be counted.
  EXPECT_FALSE(TryTap(Widget(Row(2, 1) + "/BtnAward")));
  Advance(1s);
  EXPECT_EQ(server.Calls(kClaim), 1);
  Shot("Lottery-records-claimed");
}

// The gold and the red dot tip belong to the player, not to the dialog, so the answer must be
// applied without the view. The back key comes 100 ms after the tap and the answer at 2 s; only
// the reward effect is dropped.
TEST_F(LotteryRecords, AClaimAnsweredAfterTheCloseStillCreditsTheGold) {
  OpenDrawn({Drawn(105, 1, 1)});
  server.Delay(kClaim, 2s);
  ScriptClaim(Player().money + 7'000, 7'000, 1);
  const int64_t before = Player().money;
  Tap(Row(2, 1) + "/BtnAward");
  Advance(100ms);
  Back();
  Advance(3s);
  EXPECT_EQ(Player().money, before + 7'000);
  EXPECT_EQ(Config().reddottips.Get("onetreasure"), 1);
  EXPECT_FALSE(IsShown("RewardEffectView"));
  ExpectNothingLeft();
}

TEST_F(LotteryRecords, TheFormOffersOnlyTheFormsOfThePrize) {
  // The first argument of Option is the form that the claim later names in ex_t: 0 goods, 1 gold,
  // 2 phone credit. With option 1 alone, the other two buttons stay grey.
  OpenDrawn({Drawn(104, 1, 3, Json::List({Option(1, 2'500'000)}))});
  OpenForm(1);
  ASSERT_TRUE(IsShown(kForm));
  EXPECT_TRUE(Widget("ClaimForm/BtnGold").IsEnabled());
  EXPECT_EQ(Label("ClaimForm/BtnGold"), Figures("( 2,500,000 )"));
  EXPECT_FALSE(Widget("ClaimForm/BtnBill").IsEnabled());
  EXPECT_FALSE(Widget("ClaimForm/BtnReward").IsEnabled());
  EXPECT_EQ(Widget("ClaimForm/BtnBill").Get("look").Text(), "grey");
  Shot("Lottery-records-form-gold-only");

  // Gold is taken from the form without a phone, after the question.
  ScriptClaim(Player().money + 2'500'000, 0);
  Tap("ClaimForm/BtnGold");
  Advance(500ms);
  EXPECT_TRUE(Sees(Format(_txt("您是否确定将奖励 [eb9437]%s[-] 兑换成 [eb9437]%s[-] 金币?"),
                          TitleOf(104), Figures("2,500,000"))));
  const int64_t before = Player().money;
  Confirm();
  const Json asked = server.LastParams(kClaim);
  EXPECT_EQ(asked["ex_t"].Int(), 1);
  EXPECT_FALSE(asked.Has("phone"));
  EXPECT_EQ(Player().money, before + 2'500'000);
  EXPECT_TRUE(IsShown("RewardEffectView"));
  // The form goes after the pop-up, with the tap of its close button.
  const auto heard = HeardSounds::Listen();
  Advance(2s);
  EXPECT_FALSE(IsShown(kForm));
  // Listening starts after Confirm and nothing is tapped since, so the one touch sound comes from
  // the form closing by itself.
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Touch), 1);
  EXPECT_EQ(Label(Row(2, 1) + "/BtnAward"), _txt("中奖已领取"));
}

TEST_F(LotteryRecords, PhoneCreditIsClaimedWithAPhoneOfEightToThirteenDigits) {
  OpenDrawn({Drawn(104, 1, 3, AllOptions())});
  OpenForm(1);
  EXPECT_EQ(Label("ClaimForm/BtnBill"), "( Rp 50.000 )");
  Shot("Lottery-records-form");
  // No digits, 7 and 14: the last two lie just outside the range of 8 to 13.
  for (const char* refused : {"", "0812345", "08123456789012"}) {
    Type("ClaimForm/InputTelephone", refused);
    Tap("ClaimForm/BtnBill");
    Advance(600ms);
    EXPECT_TRUE(Sees(_txt("请输入正确的电话号码"))) << refused;
    EXPECT_FALSE(IsShown("ConfirmBox")) << refused;
    // The notice needs time to go, or the next turn could find the old one and pass on it.
    Advance(2s);
  }
  Type("ClaimForm/InputTelephone", "081234567890");
  Tap("ClaimForm/BtnBill");
  Advance(600ms);
  ASSERT_TRUE(IsShown("ConfirmBox"));
  Shot("Lottery-records-form-question");
  // Phone credit pays no gold, so the scripted total is the gold the player already has.
  ScriptClaim(Player().money, 0);
  Confirm();
  const Json asked = server.LastParams(kClaim);
  EXPECT_EQ(asked["ex_t"].Int(), 2);
  EXPECT_EQ(asked["phone"].Text(), "081234567890");
  EXPECT_FALSE(asked.Has("name"));
  EXPECT_FALSE(asked.Has("detail"));
  EXPECT_TRUE(IsShown("AlertBox"));
  EXPECT_TRUE(Sees(
      Format(_txt("您已成功兑换话费 [eb9437]%s[-] ,工作人员将会在7个工作日内进行发货,请耐心等候"),
             "Rp 50.000")));
  // The back key dismisses the alert; the prize stays claimed all the same.
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("AlertBox"));
  EXPECT_FALSE(IsShown(kForm));
  EXPECT_EQ(Label(Row(2, 1) + "/BtnAward"), _txt("中奖已领取"));
  EXPECT_FALSE(Widget(Row(2, 1) + "/BtnAward").IsEnabled());
}

TEST_F(LotteryRecords, GoodsSentToAnAddressNeedThePhoneTheAddressAndTheName) {
  // For a prize of kind 4 the form asks for the missing fields one at a time, the address before
  // the name. The test fills one field after each refusal, so every tap gets one step further.
  Json prize = Drawn(102, 1, 4, Json::List({Option(0, ""), Option(2, "Rp 100.000")}));
  // Square brackets are markup in labels, as in [eb9437], so a title holding [b] shows whether the
  // name is escaped.
  prize.Set("title", "Samsung [b]A15");
  OpenDrawn({prize});
  OpenForm(1);
  Type("ClaimForm/InputTelephone", "0812345678");
  Tap("ClaimForm/BtnReward");
  Advance(300ms);
  EXPECT_TRUE(Sees(_txt("请输入您的地址")));
  Shot("Lottery-records-form-refused");
  Advance(2s);
  Type("ClaimForm/InputAddress", "Jl. Mawar 5, Bandung");
  Tap("ClaimForm/BtnReward");
  Advance(300ms);
  EXPECT_TRUE(Sees(_txt("请输入您的名字")));
  Advance(2s);
  Type("ClaimForm/InputName", "Sari Wulandari");
  Tap("ClaimForm/BtnReward");
  Advance(600ms);
  // The prize's name is shown as it was written, brackets and all.
  EXPECT_NE(Label("ConfirmBox/LbMessage").find("Samsung [b]A15"), std::string::npos);
  ScriptClaim(Player().money, 0);
  Confirm();
  const Json asked = server.LastParams(kClaim);
  EXPECT_EQ(asked["ex_t"].Int(), 0);
  EXPECT_EQ(asked["phone"].Text(), "0812345678");
  EXPECT_EQ(asked["detail"].Text(), "Jl. Mawar 5, Bandung");
  EXPECT_EQ(asked["name"].Text(), "Sari Wulandari");
  DismissAlert();
  EXPECT_FALSE(IsShown(kForm));
  EXPECT_EQ(Label(Row(2, 1) + "/BtnAward"), _txt("中奖已领取"));
}

TEST_F(LotteryRecords, TwoQuickTapsOnAChoiceAskOnceAndCancellingSendsNothing) {
  OpenDrawn({Drawn(104, 1, 3, AllOptions())});
  OpenForm(1);
  Tap("ClaimForm/BtnGold");
  Advance(100ms);
  TryTap(Widget("ClaimForm/BtnGold"));
  Advance(600ms);
  Tap("ConfirmBox/BtnCancel");
  Advance(600ms);
  // One cancel must be enough: a second question opened by the quick tap would still be on screen
  // here.
  EXPECT_FALSE(IsShown("ConfirmBox"));
  EXPECT_EQ(server.Calls(kClaim), 0);
  EXPECT_TRUE(IsShown(kForm));
}

TEST_F(LotteryRecords, ARefusedClaimKeepsTheFormAndTheRow) {
  OpenDrawn({Drawn(104, 1, 3, AllOptions())});
  OpenForm(1);
  Type("ClaimForm/InputTelephone", "081234567890");
  server.Refuse(kClaim, 50001, "Prize already taken.");
  // A prize of kind 3 gets to the question with the phone alone, unlike kind 4, which also wants
  // an address and a name.
  Tap("ClaimForm/BtnReward");
  Advance(600ms);
  Confirm();
  DismissAlert();
  EXPECT_TRUE(IsShown(kForm));
  EXPECT_FALSE(IsShown(Format("%s/ClaimWait", kView)));
  // The button must stay enabled, since a refused prize is still unclaimed and can be tried again.
  EXPECT_TRUE(Widget(Row(2, 1) + "/BtnAward").IsEnabled());
  // The typed text stays for the next use of the form.
  Tap("ClaimForm/BtnFormClose");
  Advance(1s);
  OpenForm(1);
  EXPECT_EQ(Widget("ClaimForm/InputTelephone").Input(), "081234567890");
}

TEST_F(LotteryRecords, TheBackKeyClosesTheFormFirstThenTheDialog) {
  OpenDrawn({Drawn(104, 1, 4, AllOptions())});
  OpenForm(1);
  ASSERT_TRUE(IsShown(kForm));
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown(kForm));
  EXPECT_TRUE(IsShown(kView));
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown(kView));
  // Leaving the form by the back key must not count as a choice.
  EXPECT_EQ(server.Calls(kClaim), 0);
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
