/*
 * Checks the card game in which a player pays for a card and the server decides the prize. The
 * prices come with the opening, the cards can be bought once they are shuffled, and the result
 * arrives as a broadcast that may come at a bad moment. The tests therefore push results before,
 * during and after the shuffle and watch two things: a result is shown on its card or reported in
 * a box, and the player's money changes together with it.
 */
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Promotions/PestaRules.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/BroadcastType.h"
#include "Support/StoreTest.h"

namespace meja {
namespace {

constexpr auto kIndex = "PayPoker.index";
constexpr auto kReset = "PayPoker.reset";

TEST(CardFlipRules, RankThePrizesAndGiveTheBonus) {
  const PestaPrizes prizes{{{200}, {500}, {100}, {200}}};
  // A rank equals the number of prizes not above the amount, and at least 1. Of 100, 200, 200 and
  // 500, three are not above 200, which gives 3; for 7 there are none, which gives 1.
  for (const auto& [amount, rank] : {std::pair{100, 1}, {200, 3}, {500, 4}, {7, 1}}) {
    EXPECT_EQ(RankOf(prizes, amount), rank) << amount;
  }
  // The bonus is how far the top prize exceeds the amount, in whole percent: 500 / 200 = 2.5 gives
  // 150, and 500 / 300 = 1.66 gives 66, cut and not rounded. An amount of 0 gives 0 instead of a
  // division by it.
  EXPECT_EQ(BonusPercent(prizes, 200), 150);
  EXPECT_EQ(BonusPercent(prizes, 300), 66);
  EXPECT_EQ(BonusPercent(prizes, 0), 0);
}

class CardFlip : public StoreTest {
 protected:
  // The seasoned player, past a newcomer's rewards and offers.
  CardFlip() { server.MakeSeasoned(); }

  void SetUp() override {
    StoreTest::SetUp();
    EnterLobbyWithPrices();
  }

  void Open() {
    Tap("BtnPesta");
    Advance(1s);
  }
  // The wait must outlast the shuffle, since cards refuse a tap until it ends.
  void OpenAndShuffle() {
    Open();
    Tap("BtnTurn");
    Advance(3200ms);
  }
  // The money is the new total after the prize, not the gain: a prize of 10 may come with 1010.
  void Win(int card, int64_t prize, int64_t money) {
    server.Broadcast(MsgType::GetPesta, {{"card_id", card}, {"poker", prize}, {"money", money}});
    Advance(100ms);
  }
  void EndReveal() {
    Tap("Won");
    Advance(1100ms);
  }
  // Closes the box after reading it, so that a second report can follow and be checked in turn.
  void ExpectReport(int64_t prize) {
    Advance(500ms);
    EXPECT_TRUE(Sees(
        Format(_txt("支付成功，你在【翻牌有奖】\n获得[FFEA00FF]%s[-]金币"), numberFormat(prize))));
    Tap("AlertBox/BtnSubmit");
    Advance(400ms);
  }
  // "F" for a face, "b" for a back.
  std::string Row() {
    std::string row;
    for (int card = 1; card <= kPestaCards; ++card) {
      row += IsShown(Format("Card_%s/Face", card)) ? 'F' : 'b';
    }
    return row;
  }
};

TEST_F(CardFlip, SellsACardRevealsItAndKeepsTheTurnUntilItIsReset) {
  const int64_t before = server.gold();
  Open();
  EXPECT_EQ(server.LastParams(kIndex)["mode_id"].Int(), Paymode::GooglePay);
  EXPECT_EQ(Label("LbBonus"), "+200%");
  EXPECT_EQ(Label("LbPrompt"), Format(_txt("单次开奖仅需%s，最多4次必中大奖"), "12K IDR"));
  // The open cards before the shuffle are a preview and cannot be bought.
  EXPECT_FALSE(TryTap(Widget("Card_1")));
  Shot("card-flip-preview");
  const Vec2 home = Widget("Card_4").Position();
  Tap("BtnTurn");
  Advance(2s);
  EXPECT_FALSE(TryTap(Widget("Card_4")) || IsShown("BtnTurn"));
  Advance(1700ms);
  EXPECT_EQ(Row(), "bbbb");
  Shot("card-flip-shuffled");

  Tap("Card_4");
  // A second card tapped while the first is being paid must not create another order.
  TryTap(Widget("Card_1"));
  Advance(100ms);
  EXPECT_EQ(server.Calls("Pay.createOrder"), 1);
  billing().Finish(PaymentCode::Success);
  AdvanceUntil([&] { return Row() == "bbbF"; });
  // The card has turned, but the gold is held back until the reveal gets that far, so the balance
  // does not give the prize away.
  EXPECT_EQ(Player().money, before);
  Advance(1600ms);
  EXPECT_EQ(Player().money, server.gold());
  const std::string prize = numberFormat(server.gold() - before);
  EXPECT_EQ(Label("Card_4/LbAmount"), prize);
  Shot("card-flip-won");
  EndReveal();
  EXPECT_EQ(Widget("Card_4").Position(), home);
  Shot("card-flip-turn");

  Back();
  Advance(400ms);
  Navigate().Open(PestaLotteryScreen{});
  Advance(1s);
  EXPECT_EQ(Row(), "bbbF");
  EXPECT_EQ(Label("Card_4/LbAmount"), prize);
  // With a card already won, the same button ends the turn: the remaining faces are shown and the
  // server is told to reset.
  Tap("BtnTurn");
  Advance(200ms);
  EXPECT_EQ(Row(), "FFFF");
  EXPECT_EQ(server.Calls(kReset), 1);
}

TEST_F(CardFlip, RevealsResultsOneAtATimeInTheOrderTheyCame) {
  Open();
  Win(2, 10, 1010);
  Advance(2s);
  // The result came before the shuffle, so it waits; there is no hidden card yet to turn.
  EXPECT_FALSE(IsShown("Won"));
  Tap("BtnTurn");
  Advance(1500ms);
  Win(1, 20, 1030);  // In the middle of the shuffle.
  Advance(10s);
  EXPECT_EQ(Row(), "bFbb");
  // Even after 10 s the second result stays in line, with its money, until the first reveal is
  // tapped away.
  EXPECT_EQ(Player().money, 1010);
  EndReveal();
  Advance(1300ms);
  EXPECT_EQ(Row(), "FFbb");
  EXPECT_EQ(Player().money, 1030);
  EndReveal();
  Tap("Card_3");
}

TEST_F(CardFlip, ReportsEveryResultThatNoCardShows) {
  // The dialog has not been opened at all, so the box is the one place to show this result.
  Win(1, 5, 1005);
  ExpectReport(5);
  EXPECT_EQ(Player().money, 1005);

  OpenAndShuffle();
  // There are four cards, so a result for card 9 has none to turn.
  Win(9, 7, 1012);
  ExpectReport(7);
  Win(1, 10, 1022);
  Win(2, 20, 1042);
  // Closing interrupts one reveal and drops one waiting result; both are reported, in the order in
  // which they came.
  Back();
  ExpectReport(10);
  ExpectReport(20);
  EXPECT_EQ(Player().money, 1042);

  OpenAndShuffle();
  Win(1, 10, 1052);
  Advance(1300ms);
  EndReveal();
  Win(2, 30, 1082);
  // Ending the turn takes the cards away from a result that has not been shown yet.
  Tap("BtnTurn");
  ExpectReport(30);
  EXPECT_EQ(Player().money, 1082);
}

TEST_F(CardFlip, SellsNothingWithoutItsPrizesOrItsOffer) {
  OpenAndShuffle();
  Back();
  Advance(400ms);
  EXPECT_EQ(server.Calls(kReset), 0);

  // A single prize at position 7 does not fill the four cards, so neither the shuffle nor a card
  // may be tapped.
  server.Answer(kIndex, Json::Parse(R"({"list": [{"money": 1, "pos": 7}]})"));
  Open();
  EXPECT_FALSE(TryTap(Widget("BtnTurn")) || TryTap(Widget("Card_1")));
  Back();
  Advance(400ms);

  Config().SetPaySceneData({});
  Open();
  EXPECT_FALSE(IsShown("PestaLotteryView"));
}

}  // namespace
}  // namespace meja
