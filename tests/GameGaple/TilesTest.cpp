// The tiles at the Gaple table: the heap and the deal, the player's hand and its playable tiles,
// laying by two taps or a drag, the chain as the server confirms it, and a sync's chain.
#include <limits>

#include "Common/Functions.h"
#include "GameGaple/ChainLayout.h"
#include "GameGaple/PokerControl.h"
#include "GameGaple/ScriptedGaple.h"

namespace meja {
namespace {

using gaple::kHeadPlace;
using gaple::kTailPlace;
using Codes = std::vector<int>;

class GapleTiles : public ScriptedGaple {
 protected:
  // The server seat of each screen place, with the player at seat 2.
  static constexpr int kSeatAt[] = {kOwnSeat, 3, 0, 1};

  gaple::PokerControl& tiles() { return game().poker(); }

  Codes CodesAt(int place) {
    Codes codes;
    for (const DominoTile* tile : tiles().GetHandPoker(place).pokers()) {
      codes.push_back(tile->value());
    }
    return codes;
  }

  DominoTile& OwnTile(int code) {
    for (DominoTile* tile : tiles().ownHand().pokers()) {
      if (tile->value() == code) return *tile;
    }
    ADD_FAILURE() << "no own tile " << code;
    return *tiles().ownHand().pokers().front();
  }

  Codes Playable() {
    Codes codes;
    for (const DominoTile* tile : tiles().ownHand().pokers()) {
      if (tile->active()) codes.push_back(tile->value());
    }
    return codes;
  }

  int LaysSent() { return server.Count(gaple::CLIENT_MSGGAPLE_REQ_CHOICE); }
  gaple::UserChoiceReqMsg LastLay() {
    return server.Last<gaple::UserChoiceReqMsg>(gaple::CLIENT_MSGGAPLE_REQ_CHOICE);
  }

  // Seated and playing, the player with `own` and the others with `others` hidden tiles each, on
  // a chain of these lays; the player's turn with these tiles playable.
  void JoinGame(const Codes& own, int others, const std::vector<gaple::ChainLay>& chain,
                const Codes& playable) {
    const auto at = [&](int seatId) { return Other(seatId, seatId == emptySeat ? 0 : others); };
    gaple::LoginRoomSuccessRepMsg room = Room({at(0), at(1), Me(kOwnSeat, own), at(3)},
                                              GameType::GameGaple, gaple::TABLE_STATE_DEALCARDS);
    for (const auto& [code, place] : chain) {
      gaple::TablePoker& lay = *room.mutable_room_info()->add_table_poker();
      lay.set_poker_data(code);
      lay.set_poker_pos(place);
    }
    *room.mutable_opera_info() = Turn(kOwnSeat, playable);
    Join(room);
    Advance(1s);
  }

  void Confirms(int seatId, int code, int place) {
    ScriptedGaple::Lays(seatId, code, place,
                        seatId == kOwnSeat ? Player().playerId : UidAt(seatId));
  }

  Vec2 OnChain(const DominoTile& tile) { return tile.card().LocalPosition(); }

  int emptySeat = kNoSeat;  // A seated player with no tiles.
};

TEST_F(GapleTiles, DealsSevenASeatFromTheBankerAndEnablesThePlayableAfterTheDeal) {
  Join(UsualRoom());
  const Codes hand = {Tile(6, 6), Tile(0, 1), Tile(3, 4), Tile(0, 0),
                      Tile(2, 5), Tile(1, 1), Tile(4, 6)};
  StartsGame(/*banker=*/3, hand);
  Advance(2s);
  int inTheHeap = 0;
  for (int number = 1; number <= 28; ++number) {
    const Node tile = Widget(Format("PokerLayer/Tile_%d", number));
    inTheHeap += tile.IsShown() && tile.Child("Body").Sprite() == "card_body_down";
  }
  // The deal's first tile has gone to the banker's seat, at screen place 1, and turns over.
  EXPECT_EQ(inTheHeap, 28);
  EXPECT_EQ(CodesAt(1).size(), 1u);
  EXPECT_TRUE(CodesAt(0).empty() && CodesAt(2).empty() && CodesAt(3).empty());
  Advance(0.15s);
  EXPECT_EQ(CodesAt(2).size(), 1u);
  Shot("gaple-deal");

  // A turn that comes during the deal waits for its end.
  Advance(0.8s);
  TurnOf(Turn(kOwnSeat, {Tile(0, 1), Tile(4, 6)}));
  Advance(2.2s);
  EXPECT_EQ(CodesAt(0).size(), 7u);
  EXPECT_TRUE(Playable().empty());
  EXPECT_FALSE(tiles().dealReady());
  Advance(0.2s);
  EXPECT_TRUE(tiles().dealReady());
  EXPECT_EQ(Playable(), (Codes{Tile(0, 1), Tile(4, 6)}));
  EXPECT_EQ(CodesAt(0), (Codes{Tile(0, 0), Tile(0, 1), Tile(1, 1), Tile(3, 4), Tile(2, 5),
                               Tile(4, 6), Tile(6, 6)}));
  for (int place = 1; place < 4; ++place) EXPECT_EQ(CodesAt(place), Codes(7, -1));
  EXPECT_EQ(Widget("PokerLayer/Poker_2/Shadow").Size().x, 266);
  EXPECT_FALSE(Widget("PokerLayer").Child("Poker_0/Shadow").IsActive());
  // The own row is 66 apart about its anchor; the greyed tiles take no tap.
  const std::vector<DominoTile*>& own = tiles().ownHand().pokers();
  EXPECT_EQ(own.back()->targetPos().x - own.front()->targetPos().x, 6 * 66);
  EXPECT_TRUE(own.front()->grey());
  EXPECT_FALSE(TryTap(own.front()->card()));
  Shot("gaple-own-turn");
}

// A banker seat that no table has still deals every seat its seven, from wherever it points.
TEST_F(GapleTiles, ABankerSeatOutOfRangeStillDeals) {
  Join(UsualRoom());
  for (const int banker :
       {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1, 9}) {
    SCOPED_TRACE(banker);
    StartsGame(banker);
    Advance(6s);
    for (int place = 0; place < 4; ++place) EXPECT_EQ(CodesAt(place).size(), 7u) << place;
  }
  Leave();
  ExpectNothingLeft();
}

TEST_F(GapleTiles, TwoTapsOrADragLayATileAtTheEndItFits) {
  // The chain is [3|5]: the head is open at 3, the tail at 5.
  JoinGame({Tile(1, 3), Tile(5, 5), Tile(2, 4)}, 7, {{Tile(3, 5), 0}}, {Tile(1, 3), Tile(5, 5)});
  EXPECT_EQ(tiles().tablePokers().size(), 1u);

  DominoTile& first = OwnTile(Tile(1, 3));
  const Vec2 slot = first.targetPos();
  Tap(first.card());
  Advance(0.3s);
  EXPECT_EQ(first.GetPosition(), (slot + Vec2{0, 25}));
  EXPECT_TRUE(IsShown("PokerTable/goHead"));
  EXPECT_FALSE(IsShown("PokerTable/goTail"));
  EXPECT_EQ(Widget("PokerTable/goHead").LocalPosition(), (Vec2{-68, 0}));
  Shot("gaple-raised");
  // A first tap on another tile lowers the first.
  Tap(OwnTile(Tile(5, 5)).card());
  Advance(0.3s);
  EXPECT_EQ(first.GetPosition(), slot);
  EXPECT_TRUE(IsShown("PokerTable/goTail"));
  EXPECT_FALSE(IsShown("PokerTable/goHead"));
  Tap(first.card());
  Advance(0.3s);
  Tap(first.card());
  EXPECT_EQ(LastLay().poker_data(), Tile(1, 3));
  EXPECT_EQ(LastLay().poker_pos(), kHeadPlace);
  Advance(0.6s);
  EXPECT_EQ(OnChain(first), (Vec2{-68, 0}));
  EXPECT_EQ(first.card().Scale(), 0.5);
  EXPECT_TRUE(Playable().empty());
  EXPECT_FALSE(IsShown("PokerTable/goHead"));
  Confirms(kOwnSeat, Tile(1, 3), kHeadPlace);
  EXPECT_EQ(tiles().ends().head.value, 1);
  EXPECT_EQ(tiles().tablePokers().front(), &first);

  // A drag that ends below the line goes back to the hand and sends nothing.
  TurnOf(Turn(kOwnSeat, {Tile(5, 5)}));
  DominoTile& dragged = OwnTile(Tile(5, 5));
  Advance(0.4s);
  const Vec2 rest = dragged.card().Position();
  Press(rest);
  SlideTo(rest + Vec2{0, 30});
  SlideTo(rest + Vec2{0, 60});
  EXPECT_TRUE(IsShown("PokerTable/goTail"));
  Release();
  Advance(0.4s);
  EXPECT_EQ(dragged.card().Position(), rest);
  EXPECT_EQ(LaysSent(), 1);
  EXPECT_FALSE(IsShown("PokerTable/goTail"));

  // One dropped on the table goes to the end that it fits.
  Press(rest);
  SlideTo(rest + Vec2{0, 100});
  SlideTo(Widget("PokerTable").Position() + Vec2{40, 0});
  EXPECT_TRUE(IsShown("PokerTable/goTail"));
  EXPECT_GT(dragged.GetPosition().y, -110);
  Release();
  EXPECT_EQ(LaysSent(), 2);
  EXPECT_EQ(LastLay().poker_data(), Tile(5, 5));
  EXPECT_EQ(LastLay().poker_pos(), kTailPlace);
  Advance(0.6s);
  EXPECT_EQ(OnChain(dragged), (Vec2{51, 0}));
  Confirms(kOwnSeat, Tile(5, 5), kTailPlace);
  Advance(0.4s);
  Shot("gaple-laid");
}

// The drop line lies at y -110 of the tile layer; a dragged tile is drawn above the others, flies
// above the chain and then takes its place in the chain's order.
TEST_F(GapleTiles, TheDropLineAndTheDrawOrderOfALay) {
  JoinGame({Tile(1, 3), Tile(3, 4), Tile(3, 6)}, 7, {{Tile(3, 5), 0}},
           {Tile(1, 3), Tile(3, 4), Tile(3, 6)});
  const Node layer = Widget("PokerLayer");
  DominoTile& tile = OwnTile(Tile(3, 4));
  const Vec2 rest = tile.card().Position();
  const auto dragTo = [&](double y) {
    const int resting = tile.depth();
    Press(rest);
    SlideTo(rest + Vec2{0, 30});
    SlideTo(layer.ToWorld({-20, y}));
    EXPECT_EQ(tile.depth(), resting + 100);
    EXPECT_EQ(tile.GetPosition().y, y);
    Release();
  };
  dragTo(-111);
  EXPECT_EQ(LaysSent(), 0);
  Advance(0.4s);
  EXPECT_EQ(tile.card().Position(), rest);
  dragTo(-110);
  EXPECT_EQ(LaysSent(), 1);
  EXPECT_EQ(LastLay().poker_data(), Tile(3, 4));
  EXPECT_EQ(LastLay().poker_pos(), kHeadPlace);
  Advance(0.2s);
  EXPECT_GT(tile.depth(), 200);
  Advance(0.4s);
  EXPECT_EQ(tile.depth(), 98);
  EXPECT_EQ(OnChain(tile), (Vec2{-68, 0}));

  // The server lays another: the middle tile comes back between the two that are left.
  Confirms(kOwnSeat, Tile(3, 6), kHeadPlace);
  Advance(0.6s);
  EXPECT_EQ(CodesAt(0), (Codes{Tile(1, 3), Tile(3, 4)}));
  EXPECT_EQ(tile.GetPosition(), (Widget("PokerLayer/Poker_0").LocalPosition() + Vec2{33, 0}));
  EXPECT_EQ(tiles().ends().head.value, 6);

  // A tile that fits neither end stays raised after the second tap, and a third lowers it.
  TurnOf(Turn(kOwnSeat, {Tile(1, 3)}));
  DominoTile& stray = OwnTile(Tile(1, 3));
  const Vec2 slot = stray.targetPos();
  for (const double raised : {25, 25, 0, 25}) {
    Tap(stray.card());
    Advance(0.4s);
    EXPECT_EQ(stray.GetPosition(), (slot + Vec2{0, raised}));
  }
  EXPECT_EQ(LaysSent(), 1);
}

// What the server confirms stands, even for the player's own tile already on its way: another
// tile, or the same at the other end (hosted play can race the player).
TEST_F(GapleTiles, TheOwnLayGoesWhereTheServerSays) {
  JoinGame({Tile(3, 5), Tile(1, 3), Tile(6, 6)}, 7, {{Tile(3, 5), 0}}, {Tile(3, 5), Tile(1, 3)});
  // Both ends fit [3|5]; two taps lay it at the nearer one.
  DominoTile& both = OwnTile(Tile(3, 5));
  Tap(both.card());
  EXPECT_TRUE(IsShown("PokerTable/goHead") && IsShown("PokerTable/goTail"));
  Advance(0.3s);
  Tap(both.card());
  // It lies in the middle of the hand, as far from one candidate as from the other.
  const int sentTo = LastLay().poker_pos();
  EXPECT_EQ(sentTo, kHeadPlace);
  const int other = sentTo == kHeadPlace ? kTailPlace : kHeadPlace;
  const gaple::ChainEnd untouched =
      sentTo == kHeadPlace ? tiles().ends().head : tiles().ends().tail;
  Advance(0.2s);
  Confirms(kOwnSeat, Tile(3, 5), other);
  Advance(0.6s);
  const gaple::Follow expected =
      gaple::FollowAt({3, 5}, gaple::LayOut({{Tile(3, 5), 0}}).ends.At(other));
  EXPECT_EQ(OnChain(both), expected.placement.pos);
  EXPECT_EQ(both.dirAt(), expected.placement.dir);
  EXPECT_EQ(sentTo == kHeadPlace ? tiles().ends().head : tiles().ends().tail, untouched);
  EXPECT_EQ(tiles().tablePokers().size(), 2u);
  EXPECT_EQ(CodesAt(0), (Codes{Tile(1, 3), Tile(6, 6)}));

  // Another tile confirmed: the laid one comes back, the named one leaves the hand.
  TurnOf(Turn(kOwnSeat, {Tile(1, 3)}));
  Advance(0.1s);
  DominoTile& laid = OwnTile(Tile(1, 3));
  const Vec2 slot = laid.targetPos();
  Tap(laid.card());
  Advance(0.3s);
  Tap(laid.card());
  Advance(0.2s);
  Confirms(kOwnSeat, Tile(6, 6), kTailPlace);
  Advance(0.6s);
  EXPECT_EQ(CodesAt(0), (Codes{Tile(1, 3)}));
  EXPECT_EQ(laid.dirAt(), TileDir::None);
  EXPECT_EQ(laid.GetPosition(), Widget("PokerLayer/Poker_0").LocalPosition());
  EXPECT_NE(slot, laid.GetPosition());  // One tile is left; it closes up to the middle.
  EXPECT_TRUE(laid.grey());
  EXPECT_EQ(tiles().tablePokers().size(), 3u);
  EXPECT_EQ(tiles().ends().At(other).value, 6);
}

// On an empty chain the marker stands at the centre; the first tile sets both ends as it is laid,
// so the place that its confirmation names does not move it.
TEST_F(GapleTiles, TheFirstTileGoesByItsMarkerAndStandsWhateverItsPlace) {
  JoinGame({Tile(2, 5), Tile(4, 4)}, 7, {}, {Tile(2, 5), Tile(4, 4)});
  DominoTile& first = OwnTile(Tile(2, 5));
  Tap(first.card());
  EXPECT_EQ(Widget("PokerTable/goHead").LocalPosition(), (Vec2{0, 0}));
  EXPECT_EQ(Widget("PokerTable/goHead").Rotation(), 90);
  EXPECT_FALSE(IsShown("PokerTable/goTail"));
  Tap("PokerTable/goHead");
  EXPECT_EQ(LastLay().poker_data(), Tile(2, 5));
  EXPECT_EQ(LastLay().poker_pos(), kHeadPlace);
  Advance(0.3s);
  Confirms(kOwnSeat, Tile(2, 5), 0);
  Advance(0.5s);
  EXPECT_EQ(OnChain(first), (Vec2{0, 0}));
  EXPECT_EQ(first.dirAt(), TileDir::A);
  EXPECT_EQ(tiles().tablePokers().size(), 1u);
  EXPECT_EQ(tiles().ends().head.value, 2);
  EXPECT_EQ(tiles().ends().tail.value, 5);
  EXPECT_EQ(CodesAt(0), (Codes{Tile(4, 4)}));
}

// Hosted play can race the player's first tile too: the server's choice becomes the first tile,
// whatever place it comes with, and the player's goes back into the hand.
TEST_F(GapleTiles, AnotherFirstTileConfirmedReplacesTheOwn) {
  for (const int place : {0, kHeadPlace}) {
    SCOPED_TRACE(place);
    JoinGame({Tile(2, 5), Tile(4, 4)}, 7, {}, {Tile(2, 5), Tile(4, 4)});
    DominoTile& mine = OwnTile(Tile(2, 5));
    Tap(mine.card());
    Tap("PokerTable/goHead");
    EXPECT_EQ(LastLay().poker_data(), Tile(2, 5));
    Advance(0.2s);
    Confirms(kOwnSeat, Tile(4, 4), place);
    Advance(0.6s);
    EXPECT_EQ(CodesAt(0), (Codes{Tile(2, 5)}));
    EXPECT_EQ(mine.dirAt(), TileDir::None);
    ASSERT_EQ(tiles().tablePokers().size(), 1u);
    const DominoTile& first = *tiles().tablePokers().front();
    EXPECT_EQ(first.value(), Tile(4, 4));
    EXPECT_EQ(first.dirAt(), TileDir::S);
    EXPECT_EQ(OnChain(first), (Vec2{0, 0}));
    EXPECT_EQ(tiles().ends(), gaple::LayOut({{Tile(4, 4), 0}}).ends);
  }
}

// Hosted play lays for the player while his finger still carries a tile: that tile goes back to
// its slot, sends nothing, and takes taps again on his next turn.
TEST_F(GapleTiles, ATileCarriedWhenTheTurnEndsGoesBack) {
  JoinGame({Tile(1, 3), Tile(3, 4), Tile(5, 6)}, 7, {{Tile(3, 5), 0}},
           {Tile(1, 3), Tile(3, 4), Tile(5, 6)});
  DominoTile& carried = OwnTile(Tile(1, 3));
  const Vec2 rest = carried.card().Position();
  Press(rest);
  SlideTo(rest + Vec2{0, 30});
  SlideTo(Widget("PokerTable").Position());
  Confirms(kOwnSeat, Tile(5, 6), kTailPlace);
  SlideTo(Widget("PokerTable").Position() + Vec2{-60, 0});
  Release();
  Advance(0.6s);
  EXPECT_EQ(LaysSent(), 0);
  EXPECT_EQ(carried.dirAt(), TileDir::None);
  EXPECT_EQ(carried.GetPosition(), carried.targetPos());
  EXPECT_FALSE(IsShown("PokerTable/goHead"));
  TurnOf(Turn(kOwnSeat, {Tile(1, 3)}));
  Tap(carried.card());
  Advance(0.3s);
  EXPECT_EQ(carried.GetPosition(), (carried.targetPos() + Vec2{0, 25}));
  EXPECT_TRUE(IsShown("PokerTable/goHead"));
}

TEST_F(GapleTiles, OthersLayAndPassAndNonsenseChangesNothing) {
  emptySeat = 3;
  JoinGame({Tile(2, 2), Tile(4, 4)}, 7, {}, {});
  // A head lay on an empty chain makes the first tile; the double blank is a tile like any other.
  Confirms(0, Tile(0, 0), kHeadPlace);
  ASSERT_FALSE(errors().empty());
  EXPECT_NE(errors().back().find("headArgs.poker is nil"), std::string::npos);
  Advance(0.6s);
  ASSERT_EQ(tiles().tablePokers().size(), 1u);
  const DominoTile& blank = *tiles().tablePokers().front();
  EXPECT_EQ(blank.dirAt(), TileDir::S);
  EXPECT_EQ(OnChain(blank), (Vec2{0, 0}));
  EXPECT_EQ(blank.card().Child("MinValue").Sprite(), "point_v_0");
  EXPECT_EQ(CodesAt(2).size(), 6u);
  EXPECT_EQ(Widget("PokerLayer/Poker_2/Shadow").Size().x, 228);

  // Seat 1 lays a tile that its hidden hand did not show: it turns face up on its way.
  Confirms(1, Tile(0, 4), kTailPlace);
  Advance(0.6s);
  const DominoTile& shown = *tiles().tablePokers().back();
  EXPECT_EQ(shown.card().Child("MaxValue").Sprite(), "point_v_4");
  EXPECT_EQ(OnChain(shown), (Vec2{51, 0}));
  EXPECT_EQ(CodesAt(3).size(), 6u);

  const std::size_t errorsBefore = errors().size();
  const struct {
    int seatId;
    int code;
    int place;
  } nonsense[] = {{3, 7 * 256, kHeadPlace}, {3, Tile(4, 6) + 1, kTailPlace},
                  {9, Tile(0, 1), 1},       {-1, Tile(0, 2), 1},
                  {3, Tile(4, 5), 5},       {3, Tile(4, 5), kTailPlace}};
  for (const auto& [seatId, code, place] : nonsense) Confirms(seatId, code, place);
  Advance(0.6s);
  EXPECT_EQ(tiles().tablePokers().size(), 2u);
  EXPECT_EQ(CodesAt(3), Codes(6, -1));
  EXPECT_TRUE(CodesAt(1).empty());
  EXPECT_EQ(errors().size(), errorsBefore + 3);

  // Another seat's pass leaves the own hand as it is.
  Passes(0);
  EXPECT_EQ(CodesAt(2).size(), 6u);
  TurnOf(Turn(kOwnSeat, {Tile(4, 4)}));
  Advance(0.1s);
  EXPECT_EQ(Playable(), (Codes{Tile(4, 4)}));
  Passes(kOwnSeat, 0, -1, Player().playerId);
  EXPECT_TRUE(Playable().empty());
  EXPECT_TRUE(OwnTile(Tile(4, 4)).grey());
  Shot("gaple-others-laid");
  Leave();
  ExpectNothingLeft();
}

TEST_F(GapleTiles, ASyncRebuildsABentChainAndNeverTakesMoreThanTheSet) {
  const std::vector<gaple::ChainLay> bent = {
      {Tile(3, 5), 0},          {Tile(1, 3), kHeadPlace}, {Tile(1, 1), kHeadPlace},
      {Tile(1, 4), kHeadPlace}, {Tile(4, 6), kHeadPlace}, {Tile(6, 6), kHeadPlace},
      {Tile(2, 6), kHeadPlace}, {Tile(2, 2), kHeadPlace}, {Tile(5, 5), kTailPlace},
      {Tile(5, 6), kTailPlace}, {Tile(3, 6), kTailPlace}, {Tile(3, 3), kTailPlace},
      {Tile(2, 3), kTailPlace}, {Tile(2, 4), kTailPlace}};
  JoinGame({Tile(0, 0), Tile(0, 4)}, 3, bent, {Tile(0, 4)});
  ASSERT_EQ(tiles().tablePokers().size(), bent.size());
  const gaple::LaidOut expected = gaple::LayOut(bent);
  std::vector<Vec2> positions;
  for (const DominoTile* tile : tiles().tablePokers()) positions.push_back(OnChain(*tile));
  // The chain lists the tiles from the head to the tail.
  EXPECT_EQ(positions.front(), (Vec2{-238, 102}));
  EXPECT_EQ(positions.back(), (Vec2{170, -102}));
  EXPECT_EQ(tiles().ends(), expected.ends);
  EXPECT_EQ(Widget("PokerTable").LocalPosition().y, 0);
  EXPECT_EQ(CodesAt(0), (Codes{Tile(0, 0), Tile(0, 4)}));
  EXPECT_EQ(Playable(), (Codes{Tile(0, 4)}));
  Shot("gaple-bent-chain");

  // The own tile fits the tail, which has turned back to the left.
  DominoTile& own = OwnTile(Tile(0, 4));
  Tap(own.card());
  Advance(0.3s);
  EXPECT_EQ(Widget("PokerTable/goTail").LocalPosition(), (Vec2{102, -102}));

  // Seven tiles a hand and a whole chain are more than a set holds.
  std::vector<gaple::ChainLay> tooMany = bent;
  tooMany.insert(tooMany.end(), 20, {Tile(4, 4), kTailPlace});
  JoinGame({Tile(0, 0), Tile(0, 1), Tile(0, 2), Tile(0, 3), Tile(0, 5), Tile(0, 6), Tile(1, 2)}, 7,
           tooMany, {});
  EXPECT_EQ(CodesAt(0).size(), 7u);
  EXPECT_TRUE(tiles().tablePokers().empty());

  // The whole set at the tail, winding down over four rows, centred on the table.
  std::vector<gaple::ChainLay> wholeSet = {{Tile(0, 0), 0}};
  int open = 0;
  for (const int next :
       {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 0, 2, 4, 6, 1, 3, 5, 0, 3, 6, 2, 5, 1, 4, 0}) {
    wholeSet.push_back({Tile(open, next), kTailPlace});
    open = next;
  }
  JoinGame({}, 0, wholeSet, {});
  EXPECT_EQ(tiles().tablePokers().size(), 28u);
  Advance(0.4s);
  EXPECT_EQ(Widget("PokerTable").LocalPosition().y, -gaple::LayOut(wholeSet).ends.tail.pos.y / 2);
  Shot("gaple-long-chain");
}

}  // namespace
}  // namespace meja
