// Both banker halls against the stand-in's: rounds go by, and the player leaves with his gold.
#include "Game99H/ScriptedHall.h"

namespace meja {
namespace {

template <class Hall>
class HallPlay : public TableTest {
 protected:
  using Phase = typename Hall::Ctrl::Phase;

  typename Hall::Ctrl& hall() { return Module<typename Hall::Ctrl>(); }
  void AwaitPhase(Phase phase) {
    EXPECT_TRUE(AdvanceUntil([&] { return hall().phase() == phase; })) << static_cast<int>(phase);
  }
};

TYPED_TEST_SUITE(HallPlay, BankerHalls);

TYPED_TEST(HallPlay, WatchesARoundAndLeavesWithTheGold) {
  this->Enter(TypeParam::kGame);
  for (const auto phase : {TestFixture::Phase::Result, TestFixture::Phase::Start,
                           TestFixture::Phase::Bet, TestFixture::Phase::Result}) {
    this->AwaitPhase(phase);
  }
  this->Advance(1s);
  this->Shot(Format("hall-%s-standin-result", GameCode(TypeParam::kGame)));
  this->AwaitPhase(TestFixture::Phase::Start);
  this->TapInMenu("BtnLeave");
  if (this->IsShown("BtnSubmit")) this->Choose("BtnSubmit");
  this->AdvanceUntil([] { return !Games().GetCurrentGame(); });
  EXPECT_EQ(Player().money, this->server.account().gold.balance());
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
