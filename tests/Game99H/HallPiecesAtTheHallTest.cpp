// The hands, the hit pool, the rules and the banker queue at both banker halls.
#include "Common/Functions.h"
#include "Game99H/Desc99HControl.h"
#include "Game99H/ScriptedHall.h"
#include "GameBase/BankerHall/BankerQueue.h"
#include "GameBase/BankerHall/HallHands.h"
#include "GameSakongH/DescSakongHControl.h"
#include "Host/Scene/GameManager.h"

namespace meja {
namespace {

// Plays scripted rounds in both banker halls and checks the hands, the hit pool, the rules pages
// and the banker queue against the clock. A test joins a room, feeds it server messages such as a
// game start or a round's result, and advances time to the moments between animation steps. The
// waits therefore add up: changing one shifts each later check in the same test. Hands are read
// through Badge, which turns the widgets of one hand into a short text, and Unknown gives the text
// of a hand not yet opened.
template <class Hall>
class HallPieces : public ScriptedHall<Hall> {
 protected:
  using Base = ScriptedHall<Hall>;
  static constexpr bool kIsQiuQiu = Hall::kGame == GameType::Game99H;

  static typename Base::Lottery ResultWithHands() {
    typename Base::Lottery result = Base::Result();
    Base::DealsHands(result);
    return result;
  }

  // Gives "" while the hand has no score badge, else "win " or "lose " and the label's text.
  // Whatever does not show PointWin is read as a loss, so a dealt but unopened hand reads "lose "
  // plus Unknown().
  std::string Badge(int hand) {
    const std::string path = Format("PokerMark/Poker_%d/PokerScore", hand);
    if (!this->IsShown(path)) return "";
    const bool wins = this->IsShown(path + "/PointWin");
    return (wins ? "win " : "lose ") + this->Label(path + (wins ? "/PointWin" : "/PointLose"));
  }

  // The placeholder differs by hall: two question marks around a colon in one, a single one before
  // the points sign in the other.
  std::string Unknown() {
    return kIsQiuQiu ? Format(_txt("%s : %s"), "?", "?") : Format(_txt("%s点"), "?");
  }
};

TYPED_TEST_SUITE(HallPieces, BankerHalls);

TYPED_TEST(HallPieces, TheHandsAreDealtAndOpenedOneByOne) {
  this->Join(this->Room({this->Other(2), this->Other(5)}, TypeParam::TABLE_STATE_WAITING, 3));
  EXPECT_EQ(this->Badge(0), "");  // A sync without hands shows none.
  this->StartsGame();
  this->Advance(2.5s);
  for (int hand = 0; hand < 5; ++hand) EXPECT_EQ(this->Badge(hand), "lose " + this->Unknown());
  this->StartsBetting();
  this->Advance(10s);
  this->EndsRound(this->ResultWithHands());
  this->Advance(1s);
  // Hand 0 opens first. Just the prefix is compared, which leaves the points themselves out of the
  // check.
  EXPECT_EQ(this->Badge(0).substr(0, 4), "win ");
  EXPECT_EQ(this->Badge(1), "lose " + this->Unknown());
  this->Advance(0.6s);  // Area 1's hand is turning up: its result line waits for its badge.
  EXPECT_FALSE(this->IsShown("ChipsTotal_1/MyAccount"));
  this->Advance(0.5s);
  // 2.1s after the round's end (1 + 0.6 + 0.5) the badge has changed, and the result line is there
  // with it.
  EXPECT_NE(this->Badge(1), "lose " + this->Unknown());
  EXPECT_TRUE(this->IsShown("ChipsTotal_1/MyAccount"));
  this->Advance(3.9s);
  // Hand 2 shows its Special widget instead of a score badge, so Badge gives "" although the hand
  // is open.
  EXPECT_TRUE(this->IsShown("PokerMark/Poker_2/Special"));
  EXPECT_EQ(this->Badge(2), "");
  this->Advance(0.7s);
  EXPECT_EQ(this->Badge(4).substr(0, 4), "win ");  // Area 4 beat the banker.
  this->Shot(Format("hall-%s-hands", GameCode(TypeParam::kGame)));
  this->Advance(7s);  // The result's popup comes, after the legs, and goes.
  this->Leave();
  this->ExpectNothingLeft();
}

TYPED_TEST(HallPieces, AGameStartCutsTheOpeningShortAndDealsAfresh) {
  this->Join(this->Room({}, TypeParam::TABLE_STATE_BETTING, 2));
  this->EndsRound(this->ResultWithHands());
  this->Advance(3s);
  EXPECT_NE(this->Badge(1), "");
  // The player joined during betting and no hands were dealt on screen, so an unopened hand has no
  // badge at all here, not the unknown one.
  EXPECT_EQ(this->Badge(3), "");  // Not open yet.
  this->StartsGame();
  this->Advance(0.05s);
  for (int hand = 1; hand < 5; ++hand) EXPECT_EQ(this->Badge(hand), "") << hand;
  // By now 11.05s have passed since the result. In the test above hand 4 was open after 6.7s, so
  // an opening that had run on would have replaced hand 3's unknown badge.
  this->Advance(8s);
  EXPECT_EQ(this->Badge(3), "lose " + this->Unknown());
  this->Leave();
  this->ExpectNothingLeft();
}

TYPED_TEST(HallPieces, TheHitPoolCountsToEachAmountAndOpensItsPage) {
  this->Join(this->Room({}, TypeParam::TABLE_STATE_BETTING, 2));
  EXPECT_EQ(this->Label("hitPool/hitLabel"), Figures("8,800,000"));
  auto result = this->ResultWithHands();
  // The label takes two steps: from the 8,800,000 of the join to the area's 6,000,000 once the
  // pool has paid, then to the result's own 6,100,000. The two amounts differ so that each step
  // can be told apart.
  auto& pot = *result.mutable_hit_pot()->add_pot_info();
  pot.set_area_id(2);
  pot.set_pot_chips(6'000'000);
  result.set_pot_chips(6'100'000);
  this->EndsRound(result);
  this->Advance(2.9s);
  EXPECT_TRUE(this->IsShown("hitPool/hitLight1"));  // The pool paid out on area 2.
  this->Advance(1.5s);
  EXPECT_EQ(this->Label("hitPool/hitLabel"), Figures("6,000,000"));
  this->Advance(10s);  // And the result's popup has come and gone.
  EXPECT_EQ(this->Label("hitPool/hitLabel"), Figures("6,100,000"));

  this->Tap("hitPool");
  this->Advance(0.5s);
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.potInfo), 1);
  // The page is up before its figures: the rules text is looked for only after the reply with the
  // ratios.
  EXPECT_TRUE(this->IsShown(TestFixture::kIsQiuQiu ? "HitPoolHelpView" : "PokerDesc_3"));
  typename TypeParam::BigPotInfo info;
  info.add_pot_ratio(70);
  info.add_pot_ratio(30);
  this->Hear(TestFixture::kCommands.potInfoReply, info);
  EXPECT_TRUE(this->Sees(Format(_txt(PoolRulesKey()), 4, 2)));
  this->Shot(Format("hall-%s-hitpool", GameCode(TypeParam::kGame)));
  this->Back();
  this->Advance(0.5s);
  this->TapInMenu("BtnPokers");
  this->Advance(0.5s);
  EXPECT_TRUE(this->IsShown(TestFixture::kIsQiuQiu ? "CompareRule" : "PokerDesc_1"));
  this->Back();
  this->Advance(0.5s);
  this->Leave();
  this->ExpectNothingLeft();
  // Both games' description controls are checked in either hall, so a page opened through the
  // wrong one would show up too.
  EXPECT_FALSE(Module<game99h::Desc99HControl>().IsOpen());
  EXPECT_FALSE(Module<sakongh::DescSakongHControl>().IsOpen());
}

TYPED_TEST(HallPieces, TheBankerButtonOpensTheQueueOnce) {
  this->Join(this->Room({this->Me(3)}, TypeParam::TABLE_STATE_BETTING, 20));
  this->Tap("BtnBanker");
  this->Tap("BtnBanker");
  // The second tap comes before the list has arrived and must not send another request.
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.bankerList), 1);
  typename TypeParam::BanerkListRepMsg list;
  list.set_min_money(3'000'000);
  list.set_max_banks(10);
  // Flag 2 in the list also sets the banker button: it gets the caption for stepping down without
  // a separate banker state.
  list.set_bank_show_flag(2);
  for (const auto& player : {this->HouseDealer(), this->Other(2), this->Me(3)}) {
    auto& entry = *list.add_bank_info();
    entry.set_uid(player.uid());
    entry.set_user_info(player.user_info());
    entry.set_user_money(player.user_money());
  }
  this->Hear(TestFixture::kCommands.bankerListReply, list);
  this->Advance(0.5s);
  EXPECT_EQ(this->Label("BtnBanker/BtnLabel"), _txt("申请下庄"));
  // The player was added to the list third, hence row 3.
  EXPECT_EQ(this->Widget("Banker3").Sprite(), "noseat_itembg1");
  this->Shot(Format("hall-%s-banker-queue", GameCode(TypeParam::kGame)));
  this->Tap("BtnSubmit");
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.beBanker), 1);
  this->Advance(2.5s);

  this->Tap("BtnBanker");  // No answer this time.
  // With no reply the queue gives up within 5.5s: it closes and reports a network error.
  this->Advance(5.5s);
  EXPECT_FALSE(Module<BankerControl>().IsOpen());
  EXPECT_TRUE(this->Sees(_txt("网络错误，请检查网络后重试!")));
  this->Tap("BtnBanker");
  // One request from the double tap, one that went unanswered and this one: after the failure the
  // button asks again.
  EXPECT_EQ(this->server.Count(TestFixture::kCommands.bankerList), 3);
  this->Leave();  // The queue that waits for its list closes with the hall.
  this->ExpectNothingLeft();
  EXPECT_FALSE(Module<BankerControl>().IsOpen());
}

}  // namespace
}  // namespace meja
