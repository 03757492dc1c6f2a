/*
 * Redeems gift codes through the dialog and checks the field, the messages, the pop-up and the
 * gold. A code is first checked for length on the client, then sent as a claim, and the server's
 * answer decides between paying and refusing. The tests share one rhythm: a sent code blocks the
 * button for three seconds, so time is advanced before the next one. Gold is compared with the
 * server's ledger, which also holds when the dialog was closed before the answer.
 */
#include "Common/EventMessage.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "SettingsTest.h"
#include "standin/GiftCodes.h"

namespace meja {
namespace {

constexpr auto kClaim = "Base.getMoneyReward";

class GiftCode : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    EnterLobby();
    OpenGiftCode();
  }
  std::string Field() { return Widget("CdkeyInput").Input(); }
  // The pop-up tells of the gold and goes.
  void SeeTheGold() {
    EXPECT_TRUE(AdvanceUntil([&] { return IsShown("RewardEffectView"); }, 2s));
    AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
  }
};

// The code was redeemed in small letters and counts as used in capitals too, so case makes no
// difference. After a refusal the text stays in the field for the player to correct, whereas
// success empties it.
TEST_F(GiftCode, AGoodCodePaysOnceAndAUsedOrUnknownOneStaysToBeMended) {
  const int64_t before = server.gold();
  Shot("gift-code");
  Redeem("meja2026");
  EXPECT_EQ(server.LastParams(kClaim)["type"].Text(), "fanscode");
  EXPECT_EQ(server.LastParams(kClaim)["code"].Text(), "meja2026");
  SeeTheGold();
  EXPECT_EQ(server.gold(), before + 50'000);
  EXPECT_EQ(Field(), "");
  ExpectGoldIsTheLedgers();

  const struct {
    std::string_view code;
    std::string_view refusal;
  } refused[] = {{"MEJA2026", "This gift code has been used."},
                 {"LUCKY7", "This gift code has been used."},
                 {"NOSUCHCODE", "There is no such gift code."}};
  for (const auto& [code, refusal] : refused) {
    // Waits out the pause after the last sent code; without it the tap would be swallowed and no
    // refusal would appear.
    Advance(3s);
    Redeem(code);
    Advance(500ms);
    EXPECT_TRUE(Sees(Served(refusal))) << code;
    if (code == "NOSUCHCODE") Shot("gift-code-refused");
    DismissAlert();
    EXPECT_EQ(Field(), code);
    EXPECT_FALSE(IsShown("RewardEffectView"));
  }
  EXPECT_EQ(server.gold(), before + 50'000);
  ExpectGoldIsTheLedgers();

  Tap("BtnFBBBS");
  EXPECT_EQ(platform().social.openedPages, std::vector{Config().fansUrl});
}

// The length counts bytes: two Thai letters are six. Only a code that is sent holds back the next
// tap for three seconds.
TEST_F(GiftCode, ShortCodesAreRefusedHereAndOnlySentOnesHoldBackTheNext) {
  // The limit lies between three and four bytes: "abc" is refused and "abcd" is sent. "ab" follows
  // a sent code to show that the local check works again after it.
  const struct {
    std::string_view code;
    std::string_view toast;  // Empty when it is sent.
  } entries[] = {{"", "请输入兑换码"},
                 {"abc", "请输入正确的兑换码"},
                 {"abcd", ""},
                 {"ab", "请输入正确的兑换码"},
                 {"กข", ""}};
  // Grows only for entries that are sent, so a refused one that reached the server would upset the
  // next comparison.
  int sent = 0;
  for (const auto& [code, toast] : entries) {
    Redeem(code);
    Advance(500ms);
    if (!toast.empty()) {
      EXPECT_TRUE(Sees(_txt(toast))) << code;
      // Lets the message fade, so that it cannot be taken for the next entry's.
      Advance(2500ms);
    } else {
      EXPECT_EQ(server.Calls(kClaim), ++sent) << code;
      DismissAlert();
      Redeem(code);
      EXPECT_EQ(server.Calls(kClaim), sent) << "a second tap within 3 s";
      Advance(3s);
    }
  }
  EXPECT_EQ(server.LastParams(kClaim)["code"].Text(), "กข");
}

TEST_F(GiftCode, TheGoldArrivesAfterAClosedDialogOrALostAnswerChangesNothing) {
  // The request fails as a whole. The same code is accepted further down, so the failed try has
  // not used it up.
  server.Fail(kClaim);
  Redeem("MEJA2026");
  Advance(500ms);
  EXPECT_TRUE(Sees(_txt("网络错误，请检查网络后重试!")));
  DismissAlert();
  EXPECT_EQ(Field(), "MEJA2026");
  server.Restore(kClaim);

  int updates = 0;
  Scope listening;
  Bus().Listen(listening, EventMessage::Update_Player, [&updates] { ++updates; });
  server.Delay(kClaim, 2s);
  // The failed try was sent as well and holds the button back like any other.
  Advance(3s);
  Redeem("MEJA2026");
  // Both dialogs are closed before the two seconds are over, so the answer finds no view to report
  // to. The gold and the update event must come all the same, without a pop-up.
  Tap("CdkeyView/BtnClose");
  Advance(500ms);
  Tap("SettingsView/BtnClose");
  Advance(3s);
  EXPECT_FALSE(IsShown("CdkeyView") || IsShown("RewardEffectView"));
  EXPECT_GE(updates, 1);
  ExpectGoldIsTheLedgers();

  // A new opening starts with an empty field and is not touched by the late answer of another.
  server.Delay(kClaim, 2s);
  OpenGiftCode();
  Redeem("FANSWEEK");
  Tap("CdkeyView/BtnClose");
  Advance(500ms);
  // The settings are still open beneath, so the code dialog is opened anew from there while the
  // first answer is pending. That answer may neither clear the new text nor show its reward here.
  Tap("SettingsView/BtnCdkey");
  Advance(500ms);
  Type("CdkeyInput", "typed anew");
  Advance(3s);
  EXPECT_EQ(Field(), "typed anew");
  EXPECT_FALSE(IsShown("RewardEffectView"));
  ExpectGoldIsTheLedgers();
}

// The server may write its numbers as text; a code that brings nothing keeps its field.
TEST_F(GiftCode, ReadsTheAnswersNumbersAsNumbersOrText) {
  const struct {
    Json reward;
    Json money;
    bool showsReward;
  } answers[] = {{5'000, 1'234'567, true},
                 {"5000", "7654321", true},
                 {0, 2'000'000, false},
                 {"0", "3000000", false}};
  for (const auto& [reward, money, showsReward] : answers) {
    server.Answer(kClaim, {{"reward", reward}, {"money", money}});
    Redeem("ANYCODE1");
    // Money is the new total and is taken over even when the reward is 0; only the pop-up and the
    // clearing of the field depend on the reward.
    AdvanceUntil([&] { return Player().money == money.Int64(); }, 2s);
    Advance(200ms);
    EXPECT_EQ(IsShown("RewardEffectView"), showsReward) << reward.Dump();
    EXPECT_EQ(Field(), showsReward ? "" : "ANYCODE1") << reward.Dump();
    if (showsReward) {
      EXPECT_TRUE(Sees(Figures("5,000")));
    }
    // Long enough for the pop-up to go and for the three-second pause to end.
    Advance(4s);
  }
}

}  // namespace
}  // namespace meja
