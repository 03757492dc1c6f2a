// The cards at the Samgong table: a deal card by card against the house, a card push while the
// ring turns the player's seat to the bottom, and the hands opened and labelled at the end.
#include "Common/SoundName.h"
#include "GameSamgong/PokerControl.h"
#include "GameSamgong/ScriptedSamgong.h"
#include "Host/Scene/GameManager.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

class SamgongDeal : public ScriptedSamgong {
 protected:
  samgong::PokerHand& HandAt(int index) { return game().poker().GetHandPoker(index); }
  static int CardsShown(const samgong::PokerHand& hand) {
    int shown = 0;
    for (int n = 1; n <= samgong::kMostCards; ++n) shown += hand.card(n).sprite().IsActive();
    return shown;
  }
  static bool FaceUp(const samgong::PokerHand& hand, int n) {
    return hand.card(n).sprite().Get("faceUp").Bool();
  }
  int Heard(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(heard->effects, sound));
  }

  void SetUp() override {
    ScriptedSamgong::SetUp();
    heard = HeardSounds::Listen();
  }

  std::shared_ptr<HeardSounds> heard;
};

TEST_F(SamgongDeal, APushDuringTheTurnOfTheRingDealsNothingAndTheHandsShowWhenItEnds) {
  // The player sits at seat 2: the ring turns him to the bottom in 1 s.
  Join();
  StartsGame();
  Deals();
  Advance(0.3s);
  EXPECT_EQ(Heard(SoundName::PokerDeal), 0) << "no card flies while the seats travel";
  EXPECT_EQ(CardsShown(HandAt(0)), 0);

  Advance(1s);
  const samgong::PokerHand& own = HandAt(0);
  ASSERT_TRUE(own.IsSelf());
  EXPECT_EQ(CardsShown(own), 3);
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(FaceUp(own, n)) << n;
  EXPECT_EQ(own.card(1).code(), ScriptedSamgong::HandAt(kOwnSeat)[0]);
  EXPECT_TRUE(own.view().typeBox.IsActive()) << "the own hand of three names its type";
  EXPECT_EQ(Heard(SoundName::PokerDeal), 0);
  // The house hand shows again 1 s after the ring set off.
  EXPECT_EQ(CardsShown(HandAt(kHouse)), 3);
  Shot("samgong-cards-after-the-turn");

  Leave();
  ExpectNothingLeft();
}

TEST_F(SamgongDeal, ARoundDealsCardByCardThenOpensAndLabelsEveryHand) {
  Join();
  Advance(1.5s);
  StartsGame();
  Advance(1s);
  Deals();
  // Four seats and the house, three cards each, 0.1 s apart in the push's order: seat 0 first,
  // the player's own (seat 2) third, the house last.
  Advance(0.05s);
  EXPECT_EQ(CardsShown(*game().poker().HandOfSeat(0)), 1);
  EXPECT_EQ(CardsShown(HandAt(0)), 0);
  Advance(0.2s);
  EXPECT_EQ(CardsShown(HandAt(0)), 1);
  EXPECT_EQ(CardsShown(HandAt(kHouse)), 0);
  // The own third card comes at 1.2 s, its type 0.5 s later.
  Advance(1.35s);
  EXPECT_EQ(Heard(SoundName::PokerDeal), 15);
  EXPECT_EQ(CardsShown(HandAt(kHouse)), 3);
  EXPECT_FALSE(FaceUp(HandAt(kHouse), 1)) << "the house's cards are hidden";
  EXPECT_FALSE(HandAt(0).view().typeBox.IsActive());
  Advance(0.2s);
  EXPECT_TRUE(HandAt(0).view().typeBox.IsActive());
  Shot("samgong-cards-dealt");

  Finishes(kOwnSeat);
  EXPECT_TRUE(HandAt(0).view().completed.IsActive()) << "the player has stood";
  Shot("samgong-cards-stood");
  EndsGame(Result(2'000));
  Advance(4s);
  EXPECT_TRUE(FaceUp(HandAt(kHouse), 1)) << "the showdown turns the house's cards";
  EXPECT_TRUE(HandAt(kHouse).view().typeBox.IsActive());
  EXPECT_EQ(HandAt(0).view().typeBox.Sprite(), "pokertype_winbg");
  EXPECT_EQ(HandAt(kHouse).view().typeBox.Sprite(), "pokertype_losebg");
  Shot("samgong-cards-showdown");

  // The result show ends with the hands empty.
  Advance(std::chrono::seconds(kShowSeconds));
  EXPECT_EQ(CardsShown(HandAt(0)) + CardsShown(HandAt(kHouse)), 0);
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
