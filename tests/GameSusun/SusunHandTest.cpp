// The record of a hand: the panel and the seat change it, and both draw it as it stands.
#include "GameSusun/SusunHand.h"

#include "GameSusun/HandReaders.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace meja::susun {
namespace {

using Values = std::array<int, kHandSize>;

// Thirteen different codes: the ranks 2 to the ace of suit 1, and of suit 3 for the other set.
Values Codes(int suit) {
  Values codes{};
  // Codes(1) runs from 258 to 270 and Codes(3) from 770 to 782, rising with the position. No code
  // repeats, so any card out of place shows up in a comparison.
  for (int i = 0; i < kHandSize; ++i) codes[static_cast<size_t>(i)] = suit * 256 + 2 + i;
  return codes;
}

// Without `bust` the record says nothing about the flag, which is not the same as false: the hand
// then keeps the flag it had.
HandData Data(const Values& codes, int special = 0, std::optional<bool> bust = std::nullopt) {
  return {.codes = {codes.begin(), codes.end()},
          .specialType = special,
          .groups = {{2, 1, 0}, {3, -1, 0}, {6, 0, 0}},
          .isBust = bust};
}

// What a view heard, one word per change.
struct Heard : HandWatcher {
  // The log only grows, so a test clears it after its setup to see just the step it checks.
  std::string log;
  void OnCardDealt(int position) override { log += "dealt " + std::to_string(position) + ";"; }
  void OnHandSynced() override { log += "synced;"; }
  void OnCardsSwapped(int a, int b) override {
    log += "swapped " + std::to_string(a) + "," + std::to_string(b) + ";";
  }
  void OnRowOpened(int row) override { log += "opened " + std::to_string(row) + ";"; }
  void OnHandCleared() override { log += "cleared;"; }
};

class SusunHandTest : public testing::Test {
 protected:
  void SetUp() override { hand.AddWatcher(heard); }
  // `heard` is declared after `hand` and so is destroyed first; it has to leave before that, or
  // the hand would hold a watcher that is gone.
  void TearDown() override { hand.RemoveWatcher(heard); }

  // Each card stands where the record says, and the views read the same codes.
  void ExpectConsistent() const {
    // Positions count from 1, card numbers and the ToValues array from 0. PositionOf must undo
    // CardAt at every position, which fails if a swap updates only one of the two directions.
    for (int position = 1; position <= kHandSize; ++position) {
      EXPECT_EQ(hand.PositionOf(hand.CardAt(position)), position);
      EXPECT_EQ(hand.ToValues()[static_cast<size_t>(position - 1)], hand.CodeAt(position));
    }
  }

  SusunHand hand;
  Heard heard;
};

TEST_F(SusunHandTest, TheDealPutsTheServersCodesOnTheCardsOneByOne) {
  const Values own = Codes(1);
  hand.SetPokerData(Data(own));
  EXPECT_EQ(hand.ToValues(), Values{}) << "the codes wait for the deal";
  for (int position = 1; position <= kHandSize; ++position) hand.DealCard(position);
  EXPECT_EQ(hand.ToValues(), own);
  EXPECT_TRUE(hand.IsKnown());
  // Each of the first two words is 8 characters long, hence 16. That the log starts with them also
  // shows that SetPokerData told the watchers nothing.
  EXPECT_EQ(heard.log.substr(0, 16), "dealt 1;dealt 2;");

  // Another player's hand is dealt backs; a short list counts its missing codes as 0.
  SusunHand other;
  // Two codes for thirteen positions: cards 3 to 13 are dealt as backs, and two open cards do not
  // make the hand known.
  other.SetPokerData({.codes = {own[0], own[1]}});
  for (int position = 1; position <= kHandSize; ++position) other.DealCard(position);
  EXPECT_EQ(other.CodeAt(1), own[0]);
  EXPECT_EQ(other.CodeAt(3), kHiddenCode);
  EXPECT_FALSE(other.IsKnown());
  // Positions run from 1 to 13, so both of these are ignored. The search below is not fooled by
  // position 10, since "dealt 10" does not contain "dealt 0".
  hand.DealCard(0);
  hand.DealCard(14);
  EXPECT_EQ(heard.log.find("dealt 0"), std::string::npos);
}

TEST_F(SusunHandTest, SwapsMoveTheCardsAndReportTheCodesAsTheyStoodBefore) {
  const Values own = Codes(1);
  hand.SetPokerData(Data(own));
  hand.SyncHandCard();
  heard.log.clear();

  // The call counts positions from 1, the Exchange from 0, and its codes are those from before the
  // move: swapping 3 and 9 reports {260, 2, 266, 8}.
  EXPECT_EQ(hand.SwapPoker(3, 9), (Exchange{own[2], 2, own[8], 8}));
  EXPECT_EQ(hand.CodeAt(3), own[8]);
  EXPECT_EQ(hand.CodeAt(9), own[2]);
  EXPECT_EQ(hand.CardAt(3), 8) << "the card keeps its number and its code";
  EXPECT_EQ(hand.CodeOf(8), own[8]);
  EXPECT_EQ(heard.log, "swapped 3,9;");
  ExpectConsistent();

  // The row switch: five swaps in order, each reported as it stood.
  const std::vector<Exchange> switched = hand.SwitchRows();
  // Stops the test before the loop below indexes five entries.
  ASSERT_EQ(switched.size(), 5u);
  // Counted from 0 as in an Exchange: each card of the middle row with the one at the same place
  // in the back row.
  const std::pair<int, int> pairs[] = {{3, 8}, {4, 9}, {5, 10}, {6, 11}, {7, 12}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(switched[i].startPos, pairs[i].first);
    EXPECT_EQ(switched[i].endPos, pairs[i].second);
  }
  EXPECT_EQ(switched[0], (Exchange{own[3], 3, own[2], 8})) << "position 9 held the front card";
  // Replays the same swaps on a plain array, the first one included, because the row switch
  // started from the hand as that swap had left it.
  Values expected = own;
  std::swap(expected[2], expected[8]);
  for (const auto& [a, b] : pairs) std::swap(expected[static_cast<size_t>(a)], expected[b]);
  EXPECT_EQ(hand.ToValues(), expected);
  ExpectConsistent();

  // The server's list is as it sent it; a sync puts it back on the positions.
  EXPECT_EQ(hand.pokerValues(), std::vector<int>(own.begin(), own.end()));
  hand.SyncHandCard();
  EXPECT_EQ(hand.ToValues(), own);
  ExpectConsistent();

  heard.log.clear();
  // A position below 1 or above 13 on either side, or the same one twice, gives no Exchange, moves
  // nothing and tells no watcher.
  for (const auto& [a, b] : {std::pair{0, 3}, {3, 14}, {5, 5}, {-1, 2}}) {
    EXPECT_EQ(hand.SwapPoker(a, b), std::nullopt) << a << "," << b;
  }
  EXPECT_EQ(heard.log, "");
  EXPECT_EQ(hand.ToValues(), own);
}

TEST_F(SusunHandTest, ASuggestionReplacesTheCodesWhereTheCardsStand) {
  hand.SetPokerData(Data(Codes(1), 0, true));
  hand.SyncHandCard();
  // Puts card 12 at position 1. With the cards still in their first order, codes written by card
  // number and codes written by position would look the same.
  hand.SwapPoker(1, 13);
  const int cardAtOne = hand.CardAt(1);
  heard.log.clear();

  const Values suggested = Codes(3);
  HandData suggestion = Data(suggested, 5);
  // Differs from what Data fills in, so the GroupOf check below proves that the suggestion's
  // groups replaced the old ones. GroupOf counts rows from 1.
  suggestion.groups = {{1, 0, 0}, {5, 0, 0}, {6, 0, 0}};
  hand.ApplySuggestion(suggestion);
  EXPECT_EQ(hand.ToValues(), suggested);
  EXPECT_EQ(hand.CardAt(1), cardAtOne) << "no card moves";
  EXPECT_EQ(hand.specialType(), 5);
  EXPECT_EQ(hand.GroupOf(2), (RowResult{5, 0, 0}));
  EXPECT_TRUE(hand.isBust()) << "a suggestion leaves the bust flag as it was";
  EXPECT_EQ(heard.log, "synced;");
  ExpectConsistent();
}

TEST_F(SusunHandTest, AnOpenedRowTakesTheServersCodesByPosition) {
  // Another player's hand: dealt backs, then the game over sends its rows.
  for (int position = 1; position <= kHandSize; ++position) hand.DealCard(position);
  // Moves card 9 to position 4, so that the row opened below can tell positions from card numbers:
  // position 4 must show shown[3], which is 517, whatever card lies there.
  hand.SwapPoker(4, 10);
  const Values shown = Codes(2);
  hand.SetPokerData(Data(shown, 0, false));
  hand.OpenRow(2);
  for (int position = 1; position <= kHandSize; ++position) {
    const bool middle = position >= 4 && position <= 8;
    EXPECT_EQ(hand.CodeAt(position), middle ? shown[position - 1] : kHiddenCode) << position;
  }
  EXPECT_EQ(hand.GroupOf(2), (RowResult{3, -1, 0}));
  EXPECT_FALSE(hand.GroupOf(2)->Won());
  EXPECT_TRUE(hand.GroupOf(1)->Won());
  // Rows run from 1 to 3; the two beside them must open nothing and stay out of the log.
  hand.OpenRow(0);
  hand.OpenRow(4);
  EXPECT_EQ(heard.log.find("opened 0"), std::string::npos);
  EXPECT_EQ(heard.log.find("opened 4"), std::string::npos);
}

TEST_F(SusunHandTest, RecyclingEmptiesEverythingTheServerSaid) {
  hand.SetPokerData(Data(Codes(1), 7, true));
  hand.SetCalcuInfo(
      {.allShot = {{1, 6, -6}}, .shotList = {{2, 3, -3}}, .specialList = {{0, 1, 2}}});
  hand.SyncHandCard();
  // Disturbs the order, so that the check of CardAt below proves that Recycle also puts every card
  // back to its first position.
  hand.SwapPoker(2, 12);
  hand.Recycle();
  EXPECT_FALSE(hand.HasCodes());
  EXPECT_EQ(hand.ToValues(), Values{});
  EXPECT_EQ(hand.specialType(), 0);
  EXPECT_EQ(hand.GroupOf(1), std::nullopt);
  EXPECT_FALSE(hand.isBust());
  EXPECT_TRUE(hand.settleLists().allShot.empty() && hand.settleLists().shotList.empty() &&
              hand.settleLists().specialList.empty());
  for (int position = 1; position <= kHandSize; ++position) {
    EXPECT_EQ(hand.CardAt(position), position - 1);
  }
  heard.log.clear();
  hand.SyncHandCard();
  EXPECT_EQ(heard.log, "") << "a hand without codes ignores a sync";
  // A record without the bust flag keeps the one before.
  hand.SetPokerData(Data(Codes(1), 0, true));
  // This record carries no bust flag, so the true from the line before survives. Only Recycle,
  // above, took the flag back to false.
  hand.SetPokerData(Data(Codes(1)));
  EXPECT_TRUE(hand.isBust());
}

TEST_F(SusunHandTest, TheRowCheckReadsTheCardsAsTheyStand) {
  // Front 2 3 4, middle 5-9 (a straight flush), back 10-ace (a straight flush): in order.
  hand.SetPokerData(Data(Codes(1)));
  hand.SyncHandCard();
  EXPECT_TRUE(hand.Verify().InOrder());
  hand.SwitchRows();
  const RowVerdict switched = hand.Verify();
  // Both long rows are straight flushes, before and after the switch, so the type cannot decide:
  // the ace-high row now in the middle beats the nine-high one behind it.
  EXPECT_EQ(switched.types[1], PokerType::StraightFlush);
  EXPECT_FALSE(switched.InOrder()) << "the ace-high row stands in the middle now";
}

TEST_F(SusunHandTest, AWatcherMayLeaveWhileItHears) {
  struct Leaving : HandWatcher {
    SusunHand* hand = nullptr;
    HandWatcher* next = nullptr;
    // Takes the next watcher out while the hand is still going through its watchers, so the hand
    // must cope with its list changing under the loop.
    void OnHandSynced() override { hand->RemoveWatcher(*next); }
  } leaving;
  Heard later;
  hand.RemoveWatcher(heard);
  leaving.hand = &hand;
  leaving.next = &later;
  // The order of adding matters: `leaving` has to hear the sync first to remove `later` before its
  // turn.
  hand.AddWatcher(leaving);
  hand.AddWatcher(later);
  hand.SetPokerData(Data(Codes(1)));
  hand.SyncHandCard();
  EXPECT_EQ(later.log, "") << "a watcher removed before its turn hears nothing";
  // `leaving` is local and ends before TearDown runs, so it must leave here. TearDown then removes
  // `heard` a second time, which RemoveWatcher has to accept.
  hand.RemoveWatcher(leaving);
}

TEST(SusunHandReaders, ReadWhatTheServerSentAndNoMore) {
  PokerData sent;
  sent.add_poker_data(782);
  sent.add_poker_data(258);
  // Only the type is set; the two scores are absent and must read as 0, giving {2, 0, 0}.
  sent.add_poker_group()->set_poker_type(2);
  PokerGroup& middle = *sent.add_poker_group();
  middle.set_poker_type(0);
  middle.set_scores1(-2);
  middle.set_scores2(-1);
  HandData read = ReadHandData(sent);
  // The reader passes on the two codes as sent and does not fill the list up to thirteen.
  EXPECT_EQ(read.codes, (std::vector<int>{782, 258}));
  EXPECT_EQ(read.specialType, 0);
  EXPECT_EQ(read.groups, (std::vector<RowResult>{{2, 0, 0}, {0, -2, -1}}));
  EXPECT_EQ(read.isBust, std::nullopt) << "an absent bust flag keeps the hand's own";
  // A flag sent as false must arrive as false, not as absent, or a hand once marked bust could not
  // be cleared by a record.
  sent.set_is_bust(false);
  sent.set_special_type(999);
  read = ReadHandData(sent);
  EXPECT_EQ(read.isBust, false);
  EXPECT_EQ(read.specialType, 999);

  PlayerInfo player;
  EXPECT_EQ(ReadPlayerHand(player), std::nullopt);
  EXPECT_EQ(ReadPlayerCalcu(player), std::nullopt);
  // Asking for the mutable submessage creates it, so the player now has lists: the one filled here
  // and others that are present but empty.
  ScoresInfo& shot = *player.mutable_caclu_info()->add_shot_list();
  shot.set_seat_id(3);
  shot.set_shot_score_a(6);
  const std::optional<SettleLists> lists = ReadPlayerCalcu(player);
  ASSERT_TRUE(lists);
  EXPECT_EQ(lists->shotList, (std::vector<ScoreEntry>{{3, 6, 0}}));
  EXPECT_TRUE(lists->allShot.empty());

  // The request keeps the order of the swaps and passes their positions on unchanged, still
  // counted from 0.
  const Exchange swaps[] = {{258, 2, 782, 8}, {300, 3, 400, 9}};
  const UserExchangPosReqMsg request = ExchangeRequest(swaps);
  ASSERT_EQ(request.exchange_poker_size(), 2);
  EXPECT_EQ(request.exchange_poker(0).start_poker(), 258);
  EXPECT_EQ(request.exchange_poker(0).start_pos(), 2);
  EXPECT_EQ(request.exchange_poker(0).end_data(), 782);
  EXPECT_EQ(request.exchange_poker(1).end_pos(), 9);
}

}  // namespace
}  // namespace meja::susun
