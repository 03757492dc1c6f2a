// The stand-in's Gaple rooms, played over their commands with no client.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Net/Proto/RoomServerGaple.pb.h"
#include "StandInPeer.h"
#include "standin/Tables/GapleRoom.h"

namespace meja::standin {
namespace {

using namespace gaple;

// Lays the given tiles in order on an empty chain. A lay that doesn't fit is reported by
// EXPECT_TRUE, and the rest still go on, because a function that returns a value can't use the
// ASSERT macros.
GapleChain ChainOf(const std::vector<GapleLay>& lays) {
  GapleChain chain;
  for (const GapleLay& lay : lays) EXPECT_TRUE(chain.Lay(lay.tile, lay.place));
  return chain;
}

TEST(GapleChainRules, OpensTheEndsAndTellsHowTheLastTileEnds) {
  // Each case gives the lays that build a chain, the tile that ends the game and the end it makes.
  // With 3-5 alone the ends are 3 and 5: 1-3 fits one end, a single; 5-5 is a double at one end;
  // 3-5 fits both, a triple. A double that fits both ends is a quartet.
  const struct {
    std::vector<GapleLay> chain;
    int last;
    int end;
  } kCases[] = {
      {{{Tile(3, 5), kFirstPlace}}, Tile(1, 3), kSingleEnd},
      {{{Tile(3, 5), kFirstPlace}}, Tile(5, 5), kDoubleEnd},
      {{{Tile(3, 5), kFirstPlace}}, Tile(3, 5), kTripleEnd},
      // Both ends show four pips.
      {{{Tile(1, 4), kFirstPlace}, {Tile(1, 2), kHead}, {Tile(2, 4), kHead}},
       Tile(4, 6),
       kTripleEnd},
      {{{Tile(1, 4), kFirstPlace}, {Tile(1, 2), kHead}, {Tile(2, 4), kHead}},
       Tile(4, 4),
       kQuartetEnd},
      // The double blank is tile 0.
      {{{Tile(0, 1), kFirstPlace}, {Tile(1, 6), kTail}}, Tile(0, 0), kDoubleEnd},
      {{{Tile(0, 1), kFirstPlace}, {Tile(1, 3), kTail}, {Tile(0, 3), kTail}},
       Tile(0, 0),
       kQuartetEnd},
  };
  for (const auto& [lays, last, end] : kCases) {
    // The end is asked of the chain as it stands before the last tile is laid.
    const GapleChain chain = ChainOf(lays);
    EXPECT_EQ(EndOf(chain, last), end) << last;
    // Lay changes the chain, so it works on a copy of the const one. The at(0) throws, and so
    // fails the test, if the tile has no place at all.
    EXPECT_TRUE(GapleChain(chain).Lay(last, chain.PlacesFor(last).at(0))) << last;
  }
  // Zero is a real tile, so "no tile" has to be a negative number. The messages below use it for a
  // pass and for a tile that is face down.
  EXPECT_EQ(Tile(0, 0), 0);
  EXPECT_EQ(EndMultiple(kQuartetEnd), 4);
  EXPECT_EQ(EndMultiple(kDeadEnd), 1);
}

TEST(GapleChainRules, LaysOnlyWhereATileFits) {
  GapleChain chain;
  EXPECT_EQ(chain.PlacesFor(Tile(2, 6)), std::vector<int>{kFirstPlace});
  EXPECT_TRUE(chain.Lay(Tile(2, 6), kHead));  // The first tile, whatever the place asked.
  EXPECT_EQ(chain.lays().back(), (GapleLay{Tile(2, 6), kFirstPlace}));
  EXPECT_EQ(chain.head(), 2);
  EXPECT_EQ(chain.tail(), 6);
  // The ends are 2 and 6, so 1-6 fits only the tail and 1-3 fits nowhere. A refused lay must leave
  // the chain as it was, which the size of one shows.
  EXPECT_FALSE(chain.Lay(Tile(1, 6), kHead));
  EXPECT_FALSE(chain.Lay(Tile(1, 3), kTail));
  EXPECT_EQ(chain.lays().size(), 1u);
  // The 6 joins the 6 and the other half becomes the new tail, so the ends are now 2 and 1.
  EXPECT_TRUE(chain.Lay(Tile(1, 6), kTail));
  EXPECT_EQ(chain.tail(), 1);
  // A tile that fits both ends lists the head first, and PlayMyTurns takes the first of these
  // places.
  EXPECT_EQ(chain.PlacesFor(Tile(1, 2)), (std::vector<int>{kHead, kTail}));
  // The playable tiles keep the order of the hand: 0-2 fits the 2 and 0-1 the 1, while 3-4 and 5-5
  // match neither end.
  EXPECT_EQ(PlayableTiles(chain, {Tile(3, 4), Tile(0, 2), Tile(5, 5), Tile(0, 1)}),
            (std::vector<int>{Tile(0, 2), Tile(0, 1)}));
  // Seen: the two-six and the one-six on the table, the double six and the one-three in the hand.
  const auto unseen = UnseenPips(chain, {Tile(6, 6), Tile(1, 3)});
  // Each number of pips is on seven tiles, and a double counts once for its number. Three sixes
  // are seen (2-6, 1-6 and 6-6), which leaves 4; two ones (1-6 and 1-3) leave 5; the 2 and the 3
  // are each seen once, which leaves 6.
  EXPECT_EQ(unseen, (std::array<int, 7>{7, 5, 6, 6, 7, 7, 4}));
  EXPECT_EQ(HandPips({Tile(6, 6), Tile(1, 3), Tile(0, 0)}), 16);
}

// Adds to the room fixture what a Gaple player does: sending a choice, answering the turns and
// waiting for a seat's turn. Tests set the script before Enter, then either let PlayMyTurns answer
// or wait with AwaitTurnOf and choose for themselves.
class StandInGaple : public StandInRoomTest<GapleRoom> {
 protected:
  StandInGaple() {
    // Off by default, so that no prop thrown by a bot moves coins while a test counts them. The
    // test of chat and props turns it on.
    script.chatter = false;
    script.thinkSeconds = 1;
  }

  // Tile and place go into the message only for a throw. With any other choice, a tile given here
  // just labels the test case and isn't sent.
  void Choose(int opera, int tile = 0, int place = 0) {
    UserChoiceReqMsg choice;
    choice.set_opera_info(opera);
    if (opera == OPERA_TYPE_THROW) {
      choice.set_poker_data(tile);
      choice.set_poker_pos(place);
    }
    Ask(CLIENT_MSGGAPLE_REQ_CHOICE, choice);
  }

  // Answers each of the player's turns that came since the last call: the first tile offered, at
  // the first end it fits (1 on an empty chain), or a pass.
  void PlayMyTurns() {
    auto& turns = heard[SERVER_MSGGAPLE_NEXT_USERCHOICE];
    // The size is read anew each round, because Choose can bring further turns into this same list
    // before it returns. An ASSERT that fails here leaves only this method, and the calling test
    // goes on.
    for (; answered_ < turns.size(); ++answered_) {
      TurnChoicePushMsg turn;
      ASSERT_TRUE(turn.ParseFromString(turns[answered_]));
      if (turn.opera_info().opera_seatid() != mySeat()) continue;
      // Only the newest turn can still be open. An older one of his has already been ended, by his
      // time running out for instance, and answering it would send a choice out of turn.
      if (answered_ + 1 < turns.size()) continue;  // Not the turn under way.
      const auto& offered = turn.opera_info().recommend_poker();
      if (offered.empty()) {
        EXPECT_EQ(turn.opera_info().btn_info(), OPERA_TYPE_PASS);
        Choose(OPERA_TYPE_PASS);
        continue;
      }
      EXPECT_EQ(turn.opera_info().btn_info(), OPERA_TYPE_THROW);
      const int tile = offered[0];
      const auto places = room()->chain().PlacesFor(tile);
      ASSERT_FALSE(places.empty());
      // PlacesFor gives kFirstPlace on an empty chain, but the player sends kHead there. The room
      // must put the tile at the first place by itself.
      Choose(OPERA_TYPE_THROW, tile, room()->chain().empty() ? kHead : places[0]);
    }
  }

  // Plays until the next game over, and answers it.
  GameOverPushMsg PlayAGame() {
    // Counted beforehand, so that the result of an earlier game isn't taken for this one.
    const std::size_t overs = Heard(SERVER_MSGGAPLE_GAME_OVER);
    RunUntil([&] {
      // Runs at each check of the condition, so the player's turns are answered while time goes
      // on. Without it they would run out and the room would play for him.
      PlayMyTurns();
      return Heard(SERVER_MSGGAPLE_GAME_OVER) > overs;
    });
    return Last<GameOverPushMsg>(SERVER_MSGGAPLE_GAME_OVER);
  }

  // The lays and passes heard from this one on.
  std::vector<UserThrowPokerPushMsg> LaysFrom(std::size_t first) {
    return HeardFrom<UserThrowPokerPushMsg>(SERVER_MSGGAPLE_USER_THROW_CARDS, first);
  }

  // The next turn of this seat, whoever plays between.
  TurnChoicePushMsg AwaitTurnOf(int seat) {
    RunUntil([&] {
      const auto& turns = heard[SERVER_MSGGAPLE_NEXT_USERCHOICE];
      if (turns.size() <= seen_) return false;
      seen_ = turns.size();
      return Last<TurnChoicePushMsg>(SERVER_MSGGAPLE_NEXT_USERCHOICE).opera_info().opera_seatid() ==
             seat;
    });
    return Last<TurnChoicePushMsg>(SERVER_MSGGAPLE_NEXT_USERCHOICE);
  }

  // A reference into the server's own state, which the room reads as it plays. It also uses it up:
  // scripted lays are gone from the list once the bots have laid them.
  GapleScript& script = server.State<GapleScript>();
  // Two separate positions in the same list of turns: PlayMyTurns moves answered_, AwaitTurnOf
  // moves seen_. Neither knows of the other, so a turn handled through one still looks new to the
  // other.
  std::size_t answered_ = 0;
  std::size_t seen_ = 0;
};

TEST_F(StandInGaple, DealsAndPlaysAWholeGameWithEveryCoinKept) {
  script.playerSeat = 2;
  script.banker = 1;
  Enter(GameType::GameGaple);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSGGAPLE_LOGINROOM_SUCCESS);
  ExpectEnteredAt(sync, 9, 2);
  EXPECT_EQ(sync.note_data_size(), 0);
  EXPECT_GT(sync.room_info().count_down(), 0);
  const int64_t total = AllGold();

  const auto start = Await<StartGamePushMsg>(SERVER_MSGGAPLE_GAME_START);
  EXPECT_EQ(start.room_info().bank_seatid(), 1);
  ASSERT_EQ(start.player_info_size(), 4);
  for (const PlayerInfo& seated : start.player_info()) {
    const auto& tiles = seated.poker_data().poker_data();
    ASSERT_EQ(tiles.size(), 7);
    const bool isMine = seated.uid() == player.id;
    // The other players' tiles come as seven negative numbers, so the client learns how many they
    // hold but not which.
    EXPECT_EQ(std::ranges::count_if(tiles, [](int tile) { return tile >= 0; }), isMine ? 7 : 0);
  }
  // No lay before the client has dealt.
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSGGAPLE_NEXT_USERCHOICE) > 0; }), 5.3);
  EXPECT_EQ(Last<TurnChoicePushMsg>(SERVER_MSGGAPLE_NEXT_USERCHOICE).opera_info().opera_seatid(),
            1);

  // Taken before anyone has laid or passed, so the difference at the end covers both the passes
  // and the final payment.
  const int64_t before = player.gold.balance();
  const auto over = PlayAGame();
  // Payments for passes are made during the game and aren't part of cur_addmoney, so they are
  // added up apart. If he passes once and is paid for two passes, this ends at plus one ante.
  int64_t passes = 0;
  const auto& lays = heard[SERVER_MSGGAPLE_USER_THROW_CARDS];
  for (std::size_t i = 0; i < lays.size(); ++i) {
    UserThrowPokerPushMsg lay;
    ASSERT_TRUE(lay.ParseFromString(lays[i]));
    if (i == 0) {
      // Any tile can open an empty chain, so the first message is a lay, and its place must not be
      // the number of either end.
      EXPECT_TRUE(lay.poker_pos() != 1 && lay.poker_pos() != 2);
    }
    // A negative tile marks a pass: seat_id pays add_money and sub_seatid receives it.
    if (lay.poker_data() >= 0) continue;
    if (lay.seat_id() == mySeat()) passes -= lay.add_money();
    if (lay.sub_seatid() == mySeat()) passes += lay.add_money();
  }
  EXPECT_GE(over.over_type(), 1);
  EXPECT_LE(over.over_type(), 5);
  EXPECT_EQ(over.show_time(), kGapleShowSeconds);
  EXPECT_EQ(over.mutiple(), EndMultiple(over.over_type()));
  ASSERT_EQ(over.player_info_size(), 4);
  int winners = 0;
  for (const PlayerInfo& seated : over.player_info()) {
    if (seated.uid() != player.id) continue;
    // The account's change must be exactly what the messages told the client, with nothing paid
    // silently.
    EXPECT_EQ(player.gold.balance() - before, passes + seated.money_info().cur_addmoney());
    EXPECT_EQ(seated.money_info().user_money(), player.gold.balance());
  }
  // The is_win of a winner is 1, so the sum counts the winners.
  for (const WinInfo& won : over.win_info()) winners += won.is_win();
  EXPECT_EQ(winners, 1);
  EXPECT_EQ(AllGold(), total);
}

// Every zero is laid and both ends show zero: nobody can lay, and the fewest pips win.
TEST_F(StandInGaple, EndsDeadWhenNobodyCanLayAndTheFewestPipsWin) {
  script.playerSeat = 1;
  script.banker = 0;
  // The hands name just the tiles that the planned game needs. The points are therefore worked out
  // from the result below, not written as numbers.
  script.hands.push_back({{0, {Tile(0, 0), Tile(5, 6), Tile(1, 2)}},
                          {1, {Tile(0, 4), Tile(0, 3), Tile(0, 1)}},
                          {2, {Tile(0, 5), Tile(0, 6)}},
                          {3, {Tile(3, 4), Tile(0, 2)}}});
  // The bots' lays in order, with the player's three between them. The head goes 0, 4 (0-4), 3
  // (3-4), 0 (0-3), 2 (0-2), 1 (1-2), 0 (0-1); the tail goes 0, 5 (0-5), 6 (5-6), 0 (0-6). The
  // tiles named in hands must cover these lays, and changing one breaks those after it.
  script.lays = {{Tile(0, 0), kFirstPlace}, {Tile(0, 5), kTail}, {Tile(3, 4), kHead},
                 {Tile(5, 6), kTail},       {Tile(0, 6), kTail}, {Tile(0, 2), kHead},
                 {Tile(1, 2), kHead}};
  Enter(GameType::GameGaple);
  const int64_t total = AllGold();
  for (const int mine : {Tile(0, 4), Tile(0, 3), Tile(0, 1)}) {
    const auto turn = AwaitTurnOf(1);
    EXPECT_EQ(std::ranges::count(turn.opera_info().recommend_poker(), mine), 1);
    Choose(OPERA_TYPE_THROW, mine, kHead);
  }
  // Read without waiting: the player's 0-1 is the last tile with a zero, so the game must end
  // within that same choice.
  const auto over = Last<GameOverPushMsg>(SERVER_MSGGAPLE_GAME_OVER);
  EXPECT_TRUE(script.lays.empty());
  // Seven lays by the bots and three by the player.
  EXPECT_EQ(room()->chain().lays().size(), 10u);
  EXPECT_EQ(room()->chain().head(), 0);
  EXPECT_EQ(room()->chain().tail(), 0);
  EXPECT_EQ(over.over_type(), kDeadEnd);
  ASSERT_EQ(over.player_info_size(), 4);
  int fewest = 100;
  for (const PlayerInfo& seated : over.player_info()) {
    fewest = std::min(fewest, seated.poker_data().poker_point());
    // The hands lie open at the end. Points that match the tiles also prove that no tile was sent
    // as -1.
    EXPECT_EQ(seated.poker_data().poker_point(),
              HandPips({seated.poker_data().poker_data().begin(),
                        seated.poker_data().poker_data().end()}));
  }
  // Each loser pays his pips beyond the winner's, or one ante when they are as many.
  EXPECT_EQ(over.mutiple(), 1);
  int64_t won = 0;
  int64_t lost = 0;
  for (int i = 0; i < 4; ++i) {
    const PlayerInfo& seated = over.player_info(i);
    const bool isWinner = over.win_info(i).is_win() == 1;
    EXPECT_EQ(over.win_info(i).uid(), seated.uid());
    if (isWinner) {
      EXPECT_EQ(seated.poker_data().poker_point(), fewest);
      won = seated.money_info().cur_addmoney();
    } else {
      // If the winner holds 9 pips, a loser with 14 pays 5 antes, and one who also holds 9 pays 1
      // rather than nothing.
      const int beyond = std::max(seated.poker_data().poker_point() - fewest, 1);
      EXPECT_EQ(seated.money_info().cur_addmoney(), -beyond * room()->ante());
      lost += seated.money_info().cur_addmoney();
    }
  }
  EXPECT_EQ(won, -lost);
  EXPECT_EQ(AllGold(), total);
}

TEST_F(StandInGaple, RefusesWhatBreaksTheRulesAndLaysNothing) {
  script.playerSeat = 0;
  script.banker = 0;
  script.hands.push_back(
      {{0, {Tile(6, 6), Tile(2, 3), Tile(1, 1), Tile(0, 4), Tile(0, 5), Tile(4, 5), Tile(3, 3)}}});
  Enter(GameType::GameGaple);
  // Out of turn, the table ignores a choice.
  Choose(OPERA_TYPE_THROW, Tile(6, 6), kHead);
  auto turn = AwaitTurnOf(0);
  // On an empty chain the whole hand can be laid.
  EXPECT_EQ(turn.opera_info().recommend_poker_size(), 7);
  EXPECT_TRUE(heard[GameServerCmd::Error_Message_Push].empty());
  const struct {
    int opera;
    int tile;
    int error;
  } kCases[] = {
      {OPERA_TYPE_PASS, 0, ERROR_INVALID_DATA},                  // With tiles to lay.
      {OPERA_TYPE_THROW, Tile(5, 5), ERROR_INVALID_POKER_DATA},  // Not in the hand.
      {OPERA_TYPE_THROW, -1, ERROR_INVALID_POKER_DATA},
      {OPERA_TYPE_HIDE, Tile(6, 6), ERROR_INVALID_POKER_DATA},
  };
  for (const auto& [opera, tile, error] : kCases) {
    // Every refusal has to send the turn again, or the client would be left with no turn to
    // answer. These repeats lie beyond seen_, so an AwaitTurnOf added after the loop would return
    // one of them at once.
    const std::size_t turns = Heard(SERVER_MSGGAPLE_NEXT_USERCHOICE);
    Choose(opera, tile, kHead);
    EXPECT_EQ(LastError(), error) << opera << " " << tile;
    EXPECT_EQ(Heard(SERVER_MSGGAPLE_NEXT_USERCHOICE), turns + 1);  // The turn again.
  }
  EXPECT_TRUE(heard[SERVER_MSGGAPLE_USER_THROW_CARDS].empty());
  // The turn has outlived all four refusals: a proper lay is still taken, and it is the first one
  // the table hears of.
  Choose(OPERA_TYPE_THROW, Tile(2, 3), kHead);
  const auto first = Last<UserThrowPokerPushMsg>(SERVER_MSGGAPLE_USER_THROW_CARDS);
  EXPECT_EQ(first.poker_data(), Tile(2, 3));
  EXPECT_EQ(first.poker_pos(), kFirstPlace);
  EXPECT_EQ(first.user_poker_size(), 6);
  EXPECT_EQ(room()->HandOf(0).size(), 6u);
}

TEST_F(StandInGaple, PlaysForAPlayerWhoseTimeRanOutUntilHeTakesItBack) {
  script.playerSeat = 0;
  script.banker = 0;
  Enter(GameType::GameGaple);
  // The comma makes the wait come first, so the hand is read after the deal. It is copied because
  // the room takes the tile out of its own hand when it lays.
  const std::vector<int> hand = (AwaitTurnOf(0), room()->HandOf(0));
  // RunUntil returns the seconds that passed. The half second is slack for the part of the turn
  // that was gone before the measuring began.
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSGGAPLE_SYS_MANAGED_FLAG) > 0; }),
            script.turnSeconds - 0.5);
  const auto flag = Last<ChangeManageredStatusPushMsg>(SERVER_MSGGAPLE_SYS_MANAGED_FLAG);
  EXPECT_EQ(flag.uid(), player.id);
  EXPECT_EQ(flag.status(), 1);
  const auto first = Last<UserThrowPokerPushMsg>(SERVER_MSGGAPLE_USER_THROW_CARDS);
  EXPECT_EQ(first.seat_id(), 0);
  EXPECT_EQ(std::ranges::count(hand, first.poker_data()), 1);
  EXPECT_TRUE(room()->IsManaged(0));

  // In hosted play the server lays at once.
  const auto layOfMine = [&] {
    AwaitTurnOf(0);
    const double took = AwaitAnother(SERVER_MSGGAPLE_USER_THROW_CARDS);
    EXPECT_EQ(Last<UserThrowPokerPushMsg>(SERVER_MSGGAPLE_USER_THROW_CARDS).seat_id(), 0);
    return took;
  };
  EXPECT_LE(layOfMine(), kManagedSeconds + 0.25);

  // The client's sync turns hosted play off, so the flag follows it.
  const std::size_t flags = Heard(SERVER_MSGGAPLE_SYS_MANAGED_FLAG);
  Enter(GameType::GameGaple, room()->id());
  EXPECT_EQ(
      Last<LoginRoomSuccessRepMsg>(SERVER_MSGGAPLE_LOGINROOM_SUCCESS).room_info().login_type(),
      LOGIN_TYPE_CONNECT_BACK);
  // The room sends exactly one more flag after the sync, still with status 1: coming back doesn't
  // by itself end hosted play.
  ASSERT_EQ(Heard(SERVER_MSGGAPLE_SYS_MANAGED_FLAG), flags + 1);
  EXPECT_EQ(Last<ChangeManageredStatusPushMsg>(SERVER_MSGGAPLE_SYS_MANAGED_FLAG).status(), 1);

  Ask(CLIENT_MSGGAPLE_CANCLE_SYS_MANAGED);
  // Status 2 means that hosted play is off, and 1 that it is on.
  EXPECT_EQ(Last<ChangeManageredStatusPushMsg>(SERVER_MSGGAPLE_SYS_MANAGED_FLAG).status(), 2);
  EXPECT_FALSE(room()->IsManaged(0));
  // His next turn gets its full time again. As he doesn't answer it, the room lays for him and he
  // is back in hosted play.
  EXPECT_GE(layOfMine(), script.turnSeconds - 0.5);
  EXPECT_TRUE(room()->IsManaged(0));
}

// Taking his hands back during his own turn gives him the rest of it as a turn, which alone lights
// his tiles on the client.
TEST_F(StandInGaple, ACancelDuringHisOwnTurnOffersTheRestOfIt) {
  script.playerSeat = 0;
  script.banker = 0;
  Enter(GameType::GameGaple);
  AwaitTurnOf(0);
  const auto turn = TakeBackDuring<TurnChoicePushMsg>(
                        [&] { AwaitTurnOf(0); }, SERVER_MSGGAPLE_SYS_MANAGED_FLAG,
                        CLIENT_MSGGAPLE_CANCLE_SYS_MANAGED, SERVER_MSGGAPLE_NEXT_USERCHOICE)
                        .opera_info();
  EXPECT_EQ(turn.opera_seatid(), 0);
  EXPECT_GT(turn.count_down(), 0);
  // The deal isn't scripted, so he may or may not have a tile that fits. The button must offer a
  // throw exactly when tiles are offered with it.
  EXPECT_EQ(turn.btn_info() == OPERA_TYPE_THROW, !turn.recommend_poker().empty());
  for (const int tile : turn.recommend_poker()) {
    EXPECT_EQ(std::ranges::count(room()->HandOf(0), tile), 1);
  }
}

TEST_F(StandInGaple, CountsTheUnseenTilesWithOneCounterAGame) {
  script.playerSeat = 0;
  player.gapleNotes = 1;
  // Orders the counts by pips. A number that wasn't sent stays -1 and so can't pass for a real
  // count, and one above 6 makes at() throw.
  const auto unseen = [&](const auto& counts) {
    std::vector<int> shown(7, -1);
    for (const NoteCard& card : counts) shown.at(card.poker_point()) = card.poker_count();
    return shown;
  };
  // Works out the counts afresh from the player's hand and the table, without UnseenPips. The hand
  // is copied first, so adding the table's tiles leaves the room's own hand alone.
  const auto expected = [&] {
    std::vector<int> counts(7, 7);
    std::vector<int> seen = room()->HandOf(0);
    for (const GapleLay& lay : room()->chain().lays()) seen.push_back(lay.tile);
    for (int pips = 0; pips < 7; ++pips) {
      counts[pips] -= static_cast<int>(
          std::ranges::count_if(seen, [&](int tile) { return HasPips(tile, pips); }));
    }
    return counts;
  };
  Enter(GameType::GameGaple);
  // No tiles have been dealt yet, so the request is refused and the counter must not be spent.
  Ask(CLIENT_MSGGAPLE_REQ_NOTE_TIP);
  EXPECT_EQ(LastError(), ERROR_GAME_HAS_OVER);
  EXPECT_EQ(player.gapleNotes, 1);

  Await<StartGamePushMsg>(SERVER_MSGGAPLE_GAME_START);
  RunUntil([&] {
    PlayMyTurns();
    return room()->chain().lays().size() >= 5;
  });
  for (int ask = 0; ask < 2; ++ask) {  // The second costs nothing.
    Ask(CLIENT_MSGGAPLE_REQ_NOTE_TIP);
    const auto reply = Last<NoteCardsRspMsg>(SERVER_MSGGAPLE_REP_NOTE_TIP);
    EXPECT_EQ(reply.note_count(), 0);
    EXPECT_EQ(unseen(reply.note_data()), expected());
    EXPECT_EQ(player.gapleNotes, 0);
  }
  RunUntil([&] {
    PlayMyTurns();
    return room()->chain().lays().size() >= 8;
  });
  // More tiles lie on the table now. The sync has to carry counts that are up to date, without
  // being asked and without another counter.
  Enter(GameType::GameGaple, room()->id());
  EXPECT_EQ(unseen(Last<LoginRoomSuccessRepMsg>(SERVER_MSGGAPLE_LOGINROOM_SUCCESS).note_data()),
            expected());

  PlayAGame();
  Await<StartGamePushMsg>(SERVER_MSGGAPLE_GAME_START);
  Enter(GameType::GameGaple, room()->id());
  // The counter was good for one game only. In the next the sync has no counts, and a request with
  // none left is refused without going below zero.
  EXPECT_EQ(Last<LoginRoomSuccessRepMsg>(SERVER_MSGGAPLE_LOGINROOM_SUCCESS).note_data_size(), 0);
  Ask(CLIENT_MSGGAPLE_REQ_NOTE_TIP);
  EXPECT_EQ(LastError(), ERROR_LESS_PROP);
  EXPECT_EQ(player.gapleNotes, 0);
}

// The chain of a sync, laid again in its order, is the table's; a change of table starts afresh.
TEST_F(StandInGaple, SyncsALongChainInTheOrderLaidAndChangesTable) {
  Enter(GameType::GameGaple);
  RunUntil([&] {
    PlayMyTurns();
    // The phase is checked too, so that the sync falls in the middle of a game and not just after
    // one that ended on a long chain.
    return room()->chain().lays().size() >= 14 && room()->phase() == GapleRoom::Phase::Playing;
  });
  const int roomId = room()->id();
  Enter(GameType::GameGaple, roomId);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSGGAPLE_LOGINROOM_SUCCESS);
  GapleChain chain;
  for (const TablePoker& laid : sync.room_info().table_poker()) {
    // Read before the lay, which makes the chain no longer empty. Only the first tile may have a
    // place other than head or tail.
    const bool isFirst = chain.empty();
    EXPECT_EQ(isFirst, laid.poker_pos() != kHead && laid.poker_pos() != kTail);
    EXPECT_TRUE(chain.Lay(laid.poker_data(), laid.poker_pos()));
  }
  EXPECT_EQ(chain.lays(), room()->chain().lays());
  EXPECT_EQ(chain.head(), room()->chain().head());
  EXPECT_EQ(chain.tail(), room()->chain().tail());
  for (const PlayerInfo& seated : sync.player_info()) {
    const std::vector<int> tiles(seated.poker_data().poker_data().begin(),
                                 seated.poker_data().poker_data().end());
    const std::vector<int>& hand = room()->HandOf(seated.seat_id());
    if (seated.uid() == player.id) {
      EXPECT_EQ(tiles, hand);
    } else {
      // Another player's hand comes as one -1 for each tile he still holds, so its size must
      // shrink as he lays.
      EXPECT_EQ(tiles, std::vector<int>(hand.size(), -1));
    }
  }
  // When it is nobody's turn, turn() is kNotSeated, and the sync must then leave the turn out
  // rather than name a seat.
  EXPECT_EQ(sync.has_opera_info(), room()->turn() != kNotSeated);
  if (sync.has_opera_info()) {
    EXPECT_EQ(sync.opera_info().opera_seatid(), room()->turn());
  }

  ChangeRoomReqMsg change;
  change.set_game_id(GameId(GameType::GameGaple));
  Ask(GameServerCmd::Change_Table_Req, change);
  const auto fresh = Last<LoginRoomSuccessRepMsg>(SERVER_MSGGAPLE_LOGINROOM_SUCCESS);
  EXPECT_EQ(fresh.room_info().login_type(), LOGIN_TYPE_CHANGE_ROOM);
  // Another table at the same level, with nothing laid and four players seated.
  EXPECT_NE(fresh.room_config().room_id(), roomId);
  EXPECT_EQ(fresh.room_config().room_lvl(), sync.room_config().room_lvl());
  EXPECT_EQ(fresh.room_info().table_poker_size(), 0);
  EXPECT_EQ(fresh.player_info_size(), 4);

  Ask(CLIENT_MSGGAPLE_LEAVE_ROOM);
  EXPECT_EQ(Last<LeaveRoomRepMsg>(SERVER_MSGGAPLE_REP_LEAVE_ROOM).money(), player.gold.balance());
  EXPECT_EQ(room(), nullptr);
  Ask(CLIENT_MSGGAPLE_LEAVE_ROOM);  // Answered still.
  EXPECT_EQ(Heard(SERVER_MSGGAPLE_REP_LEAVE_ROOM), 2u);
}

// The multiple Gaple doubles every payment. Each game's lays fit the chain as it lay, a pass pays
// whoever laid last, the end type is the last tile's, and the banker moves on a seat.
TEST_F(StandInGaple, PaysEveryGameOfTheMultipleGapleByItsEndThroughTheLedgers) {
  // Nobody answers the player's turns in this test, so each runs out or is played in hosted play.
  // A short turn keeps the eight games from dragging on.
  script.turnSeconds = 3;
  Enter(GameType::GameGapleNew);
  EXPECT_EQ(
      Last<LoginRoomSuccessRepMsg>(SERVER_MSGGAPLE_LOGINROOM_SUCCESS).room_config().slot_min(), 0);
  const int64_t total = AllGold();
  const int64_t ante = room()->ante();
  int banker = -1;
  int passes = 0;
  std::set<int> ends;
  for (int game = 0; game < 8; ++game) {
    SCOPED_TRACE(game);
    AwaitNextGame<StartGamePushMsg>(SERVER_MSGGAPLE_GAME_START, game, kGapleBetweenSeconds, banker);
    // Taken after the start and before the first lay, so LaysFrom gives this game's lays alone.
    const std::size_t firstLay = Heard(SERVER_MSGGAPLE_USER_THROW_CARDS);
    const auto over = Await<GameOverPushMsg>(SERVER_MSGGAPLE_GAME_OVER);
    EXPECT_EQ(over.mutiple(), EndMultiple(over.over_type()) * 2);
    EXPECT_EQ(over.count_down(), kGapleBetweenSeconds);
    ends.insert(over.over_type());

    GapleChain chain;
    // Stays one tile behind chain, so that after the loop it is the chain on which the last tile
    // was laid.
    GapleChain before;
    int lastLayer = -1;
    for (const UserThrowPokerPushMsg& lay : LaysFrom(firstLay)) {
      if (lay.poker_data() < 0) {
        // A pass doesn't change lastLayer: if two players pass in a row, both pay the same seat.
        EXPECT_EQ(lay.sub_seatid(), lastLayer);
        EXPECT_EQ(lay.add_money(), ante);
        ++passes;
        continue;
      }
      before = chain;
      EXPECT_TRUE(chain.Lay(lay.poker_data(), lay.poker_pos()));
      EXPECT_EQ(chain.lays().back().place, lay.poker_pos());
      lastLayer = lay.seat_id();
    }
    const int lastTile = chain.lays().back().tile;
    // A dead game ends because nobody can lay, so its type doesn't come from the last tile.
    if (over.over_type() != kDeadEnd) {
      EXPECT_EQ(over.over_type(), EndOf(before, lastTile));
    }
    // Found in a loop of its own, because the losers' payments depend on it and the winner can be
    // anywhere in the list.
    int winnerPips = 0;
    for (int i = 0; i < over.player_info_size(); ++i) {
      if (over.win_info(i).is_win() == 1)
        winnerPips = over.player_info(i).poker_data().poker_point();
    }
    int64_t paid = 0;
    for (int i = 0; i < over.player_info_size(); ++i) {
      const bool won = over.win_info(i).is_win() == 1;
      // After a quartet the multiple here is 4 * 2 = 8. Against a winner with no tiles, a loser
      // with 5 pips pays 40 antes, and one left with just the double blank pays 8, as the least is
      // one ante before the multiple.
      const int beyond = std::max(over.player_info(i).poker_data().poker_point() - winnerPips, 1);
      if (!won) {
        EXPECT_EQ(over.player_info(i).money_info().cur_addmoney(), -beyond * ante * over.mutiple());
        paid -= over.player_info(i).money_info().cur_addmoney();
      }
    }
    // A second loop, since paid is complete only once every loser has been counted.
    for (int i = 0; i < over.player_info_size(); ++i) {
      const bool won = over.win_info(i).is_win() == 1;
      if (won) {
        EXPECT_EQ(over.player_info(i).money_info().cur_addmoney(), paid);
      }
      if (over.over_type() != kDeadEnd) {
        EXPECT_EQ(won, over.player_info(i).poker_data().poker_data_size() == 0);
      }
    }
    EXPECT_EQ(AllGold(), total);
  }
  // Makes sure the checks above had something to check: at least two kinds of end and one pass in
  // the eight games.
  EXPECT_GE(ends.size(), 2u);
  EXPECT_GT(passes, 0);
}

TEST_F(StandInGaple, ChatsAndThrowsPropsWithoutTipsThroughTheRoomsLedger) {
  script.playerSeat = 0;
  script.chatter = true;
  Enter(GameType::GameGaple);
  const int64_t total = AllGold();
  ChatMsgPushMsg line;
  line.set_chat_msg("{}");
  Ask(CLIENT_MSGGAPLE_USER_CHAT, line);
  EXPECT_EQ(Last<ChatMsgPushMsg>(CLIENT_MSGGAPLE_USER_CHAT).chat_msg(), "{}");

  // The player has seat 0, so seat 1 holds a bot.
  const Account& bot = *room()->seats().at(1);
  GivePropReqMsg prop;
  prop.set_prop_id(2);
  prop.set_prop_cnt(3);
  prop.set_dest_uid(bot.id);
  prop.set_dest_seatid(1);
  const int64_t before = player.gold.balance();
  Ask(CLIENT_MSGGAPLE_REQUEST_FACEPROP, prop);
  const auto flew = Last<UserGivePropPushMsg>(SERVER_MSGGAPLE_REP_FACEPROP);
  EXPECT_EQ(flew.src_seatid(), 0);
  EXPECT_EQ(flew.dest_seatid(), 1);
  EXPECT_EQ(flew.prop_cnt(), 3);
  // A prop costs half an ante. With an ante of 100, three cost 150.
  EXPECT_EQ(player.gold.balance(), before - 3 * room()->ante() / 2);
  EXPECT_EQ(flew.user_money(), player.gold.balance());
  // The house receives the whole price. AllGold counts the house too, which is why the total below
  // still holds.
  EXPECT_EQ(room()->house().balance(), 3 * room()->ante() / 2);
  prop.set_prop_id(99);
  Ask(CLIENT_MSGGAPLE_REQUEST_FACEPROP, prop);
  EXPECT_EQ(LastError(), ERROR_INVALID_DATA);

  // The bots talk and throw now and then, and never tip: the table has no dealer.
  const std::size_t lines = Heard(CLIENT_MSGGAPLE_USER_CHAT);
  const std::size_t props = Heard(SERVER_MSGGAPLE_REP_FACEPROP);
  RunUntil([&] {
    PlayMyTurns();
    return Heard(CLIENT_MSGGAPLE_USER_CHAT) > lines + 2 &&
           Heard(SERVER_MSGGAPLE_REP_FACEPROP) > props;
  });
  EXPECT_EQ(AllGold(), total);
}

TEST_F(StandInGaple, SitsOutAPlayerWhoCannotPayAndDealsTheOthers) {
  script.playerSeat = 3;
  Enter(GameType::GameGaple);
  Await<StartGamePushMsg>(SERVER_MSGGAPLE_GAME_START);
  player.gold.Set(room()->leastMoney() - 1);
  // Taken after Set, which makes coins vanish without paying them to anyone.
  const int64_t total = AllGold();
  PlayAGame();
  const auto start = Await<StartGamePushMsg>(SERVER_MSGGAPLE_GAME_START);
  EXPECT_EQ(LastError(), ERROR_LOGIN_LESS_MONEY);
  // He is left out of this deal but keeps his seat, as the sync below shows.
  ASSERT_EQ(start.player_info_size(), 3);
  for (const PlayerInfo& seated : start.player_info()) {
    EXPECT_NE(seated.uid(), player.id);
    EXPECT_EQ(seated.poker_data().poker_data_size(), 7);
  }
  const std::size_t turns = Heard(SERVER_MSGGAPLE_NEXT_USERCHOICE);
  Enter(GameType::GameGaple, room()->id());
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSGGAPLE_LOGINROOM_SUCCESS);
  for (const PlayerInfo& seated : sync.player_info()) {
    if (seated.uid() == player.id) {
      EXPECT_EQ(seated.base_info().user_status(), USER_STATE_READY);
    }
  }
  const auto over = PlayAGame();
  EXPECT_EQ(over.player_info_size(), 3);
  const auto& heardTurns = heard[SERVER_MSGGAPLE_NEXT_USERCHOICE];
  // Starts from the turns heard before this game was played, and none of those after may call his
  // seat.
  for (std::size_t i = turns; i < heardTurns.size(); ++i) {
    TurnChoicePushMsg turn;
    ASSERT_TRUE(turn.ParseFromString(heardTurns[i]));
    EXPECT_NE(turn.opera_info().opera_seatid(), 3);
  }
  EXPECT_EQ(AllGold(), total);
}

// A second player takes a bot's seat between games and none during one; one who leaves in the
// middle of a game is played for to its end, and pays or wins by it.
TEST_F(StandInGaple, PlaysOnForAPlayerWhoLeavesDuringAGame) {
  script.playerSeat = 0;
  Enter(GameType::GameGaple);
  Account& other = server.accounts().LogInSocial("second", "Ayu", 0);
  Account& third = server.accounts().LogInSocial("third", "Nadia", 1);
  StandInPeer second(server, other);
  second.Enter(GameType::GameGaple, room()->id());
  const int otherSeat = room()->SeatOf(other);
  ASSERT_NE(otherSeat, kNotSeated);
  EXPECT_EQ(Last<SomeoneStandUpPushMsg>(SERVER_MSGGAPLE_SOMEONE_STANDUP).seat_id(), otherSeat);
  EXPECT_EQ(Last<SomeSitDownPushMsg>(SERVER_MSGGAPLE_USER_SITDOWN).player_info().uid(), other.id);
  // Taken only once the second player has replaced the bot.
  const int64_t total = AllGold();

  Await<StartGamePushMsg>(SERVER_MSGGAPLE_GAME_START);
  StandInPeer late(server, third);
  late.Enter(GameType::GameGaple, room()->id());
  EXPECT_EQ(late.LastError(), ERROR_ROOM_FULL_USERS);
  // The refusal must not leave the account tied to the room.
  EXPECT_EQ(GapleRoom::Of(server, third), nullptr);

  const int64_t before = other.gold.balance();
  second.Ask(CLIENT_MSGGAPLE_LEAVE_ROOM);
  // He is out of the room at once for the lookup by account, yet his seat stays his until the game
  // is over.
  EXPECT_EQ(GapleRoom::Of(server, other), nullptr);
  EXPECT_EQ(room()->SeatOf(other), otherSeat);
  const auto over = PlayAGame();
  int64_t passes = 0;
  // This is the test's first game, so every lay heard belongs to it. They are read from the player
  // who stayed.
  for (const UserThrowPokerPushMsg& lay : LaysFrom(0)) {
    if (lay.poker_data() >= 0) continue;
    if (lay.seat_id() == otherSeat) passes -= lay.add_money();
    if (lay.sub_seatid() == otherSeat) passes += lay.add_money();
  }
  ASSERT_EQ(over.player_info_size(), 4);
  for (const PlayerInfo& seated : over.player_info()) {
    if (seated.uid() == other.id) {
      EXPECT_EQ(other.gold.balance() - before, passes + seated.money_info().cur_addmoney());
    }
  }
  EXPECT_EQ(Last<SomeoneStandUpPushMsg>(SERVER_MSGGAPLE_SOMEONE_STANDUP).uid(), other.id);
  EXPECT_EQ(room()->SeatOf(other), kNotSeated);
  Await<StartGamePushMsg>(SERVER_MSGGAPLE_GAME_START);
  // By the next start the empty seat has been filled again.
  EXPECT_EQ(std::ranges::count(room()->seats(), nullptr), 0);
  EXPECT_EQ(AllGold(), total);
}

}  // namespace
}  // namespace meja::standin
