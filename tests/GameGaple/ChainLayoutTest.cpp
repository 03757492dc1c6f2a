// Where the chain's tiles lie, from its lays alone.
#include "GameGaple/ChainLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>

namespace meja::gaple {
namespace {

constexpr int kHead = kHeadPlace;
constexpr int kTail = kTailPlace;

struct Step {
  int low;
  int high;
  int place;
  TileDir dir;
  Vec2 pos;
  int depth;
  Layout next;
  int open;
};

// A chain that passes the edge at both ends: the head turns up through a double, the tail turns
// down with a double as its corner.
const Step kBentChain[] = {
    {3, 5, 0, TileDir::A, {0, 0}, 100, Layout::A, 3},
    {1, 3, kHead, TileDir::A, {-68, 0}, 98, Layout::A, 1},
    {1, 1, kHead, TileDir::W, {-119, 0}, 96, Layout::A, 1},
    {1, 4, kHead, TileDir::D, {-170, 0}, 94, Layout::A, 4},
    {4, 6, kHead, TileDir::D, {-238, 0}, 92, Layout::AtoW, 6},
    {6, 6, kHead, TileDir::S, {-289, 17}, 90, Layout::W, 6},
    {2, 6, kHead, TileDir::W, {-289, 85}, 88, Layout::WtoD, 2},
    {2, 2, kHead, TileDir::A, {-238, 102}, 90, Layout::D, 2},
    {5, 5, kTail, TileDir::W, {51, 0}, 102, Layout::D, 5},
    {5, 6, kTail, TileDir::A, {102, 0}, 104, Layout::D, 6},
    {3, 6, kTail, TileDir::D, {170, 0}, 106, Layout::D, 3},
    {3, 3, kTail, TileDir::W, {221, -17}, 108, Layout::S, 3},
    {2, 3, kTail, TileDir::S, {221, -85}, 110, Layout::StoA, 2},
    {2, 4, kTail, TileDir::D, {170, -102}, 108, Layout::A, 4},
};

std::vector<ChainLay> LaysOf(const auto& steps) {
  std::vector<ChainLay> lays;
  for (const Step& step : steps) lays.push_back({TileCode(step.low, step.high), step.place});
  return lays;
}

void ExpectTilesAsSteps(const LaidOut& chain, std::span<const Step> steps) {
  ASSERT_EQ(chain.tiles.size(), steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(chain.tiles[i].pos, steps[i].pos) << i;
    EXPECT_EQ(chain.tiles[i].dir, steps[i].dir) << i;
  }
}

// Lays the steps one by one from the first, checking each against its row; the ends after them.
ChainEnds Walk(std::span<const Step> steps) {
  ChainEnds ends = FirstEnds({steps[0].low, steps[0].high});
  for (const Step& step : steps.subspan(1)) {
    SCOPED_TRACE(testing::Message() << step.low << "|" << step.high);
    const TilePips tile{step.low, step.high};
    ChainEnd& end = ends.At(step.place);
    EXPECT_TRUE(Fits(tile, end));
    const Follow follow = FollowAt(tile, end);
    EXPECT_EQ(follow.placement, (Placement{step.dir, step.pos, step.depth, step.place}));
    EXPECT_EQ(follow.next.layout, step.next);
    EXPECT_EQ(follow.next.value, step.open);
    end = follow.next;
  }
  return ends;
}

TEST(ChainLayout, EachLayFollowsItsEndAndTurnsAtTheEdge) {
  const ChainEnds first = FirstEnds({3, 5});
  EXPECT_EQ(FirstPlacement({3, 5}), (Placement{TileDir::A, {0, 0}, 100, kHead}));
  EXPECT_EQ(first.head.value, 3);
  EXPECT_EQ(first.tail.value, 5);
  EXPECT_EQ(first.tail.layout, Layout::D);
  // With the head one row up and the tail still in the middle row, then with both bent.
  EXPECT_EQ(CentredY(Walk(std::span(kBentChain).first(8))), -51);
  EXPECT_EQ(CentredY(Walk(kBentChain)), 0);
}

// Two more chains, worked out by hand from the rules: the head passes the left edge with a double
// across, climbs, runs right, passes the right edge and climbs again to run left on a third row;
// the tail turns down at the right, runs left and passes the left edge to turn down and right.
const Step kHeadClimbsTwice[] = {
    {6, 6, 0, TileDir::S, {0, 0}, 100, Layout::A, 6},
    {5, 6, kHead, TileDir::A, {-51, 0}, 98, Layout::A, 5},
    {5, 5, kHead, TileDir::W, {-102, 0}, 96, Layout::A, 5},
    {4, 5, kHead, TileDir::A, {-153, 0}, 94, Layout::A, 4},
    {4, 4, kHead, TileDir::W, {-204, 17}, 92, Layout::W, 4},
    {3, 4, kHead, TileDir::W, {-204, 85}, 90, Layout::WtoD, 3},
    {3, 3, kHead, TileDir::A, {-153, 102}, 92, Layout::D, 3},
    {2, 3, kHead, TileDir::D, {-85, 102}, 94, Layout::D, 2},
    {2, 6, kHead, TileDir::A, {-17, 102}, 96, Layout::D, 6},
    {1, 6, kHead, TileDir::D, {51, 102}, 98, Layout::D, 1},
    {1, 1, kHead, TileDir::W, {102, 102}, 100, Layout::D, 1},
    {0, 1, kHead, TileDir::D, {153, 102}, 102, Layout::D, 0},
    {0, 2, kHead, TileDir::A, {221, 102}, 104, Layout::DtoW, 2},
    {2, 2, kHead, TileDir::S, {272, 119}, 102, Layout::W, 2},
    {2, 4, kHead, TileDir::S, {272, 187}, 100, Layout::WtoA, 4},
    {4, 6, kHead, TileDir::D, {221, 204}, 98, Layout::A, 6},
    {0, 6, kHead, TileDir::A, {153, 204}, 96, Layout::A, 0},
};
const Step kTailTurnsAtBothEdges[] = {
    {0, 1, 0, TileDir::A, {0, 0}, 100, Layout::D, 1},
    {1, 2, kTail, TileDir::A, {68, 0}, 102, Layout::D, 2},
    {2, 3, kTail, TileDir::A, {136, 0}, 104, Layout::D, 3},
    {3, 4, kTail, TileDir::A, {204, 0}, 106, Layout::DtoS, 4},
    {4, 5, kTail, TileDir::W, {255, -17}, 108, Layout::S, 5},
    {5, 6, kTail, TileDir::W, {255, -85}, 110, Layout::StoA, 6},
    {6, 6, kTail, TileDir::D, {204, -102}, 108, Layout::A, 6},
    {0, 6, kTail, TileDir::A, {136, -102}, 106, Layout::A, 0},
    {0, 0, kTail, TileDir::W, {85, -102}, 104, Layout::A, 0},
    {0, 2, kTail, TileDir::D, {34, -102}, 102, Layout::A, 2},
    {2, 2, kTail, TileDir::W, {-17, -102}, 100, Layout::A, 2},
    {2, 4, kTail, TileDir::D, {-68, -102}, 98, Layout::A, 4},
    {4, 4, kTail, TileDir::W, {-119, -102}, 96, Layout::A, 4},
    {1, 4, kTail, TileDir::A, {-170, -102}, 94, Layout::A, 1},
    {1, 3, kTail, TileDir::D, {-238, -102}, 92, Layout::AtoS, 3},
    {3, 3, kTail, TileDir::W, {-289, -119}, 94, Layout::S, 3},
    {3, 5, kTail, TileDir::W, {-289, -187}, 96, Layout::StoD, 5},
    {5, 5, kTail, TileDir::A, {-238, -204}, 98, Layout::D, 5},
};

TEST(ChainLayout, EndsTurnAgainAndAgainAtEitherEdge) {
  const struct {
    const char* what;
    std::span<const Step> steps;
    double centredY;
  } chains[] = {
      {"the head climbs twice", kHeadClimbsTwice, -102},
      {"the tail turns at both edges", kTailTurnsAtBothEdges, 102},
  };
  for (const auto& [what, steps, centredY] : chains) {
    SCOPED_TRACE(what);
    const TilePips first{steps[0].low, steps[0].high};
    EXPECT_EQ(FirstPlacement(first).dir, steps[0].dir);
    const ChainEnds ends = Walk(steps);
    EXPECT_EQ(CentredY(ends), centredY);
    // A reconnection rebuilds the same chain from its lays.
    const LaidOut synced = LayOut(LaysOf(steps));
    EXPECT_EQ(synced.ends, ends);
    ExpectTilesAsSteps(synced, steps);
  }
}

TEST(ChainLayout, ASyncRebuildsABentChainAsItWasLaid) {
  const LaidOut chain = LayOut(LaysOf(kBentChain));
  ExpectTilesAsSteps(chain, kBentChain);
  EXPECT_EQ(chain.ends.head.pos, (Vec2{-238, 102}));
  EXPECT_EQ(chain.ends.head.layout, Layout::D);
  EXPECT_EQ(chain.ends.tail.value, 4);
  EXPECT_EQ(chain.ends.tail.layout, Layout::A);
}

TEST(ChainLayout, FirstTilesAndTheDoubleBlank) {
  // A double stands; the double blank is a tile like any other.
  EXPECT_EQ(FirstPlacement({0, 0}).dir, TileDir::S);
  const LaidOut chain = LayOut({{TileCode(0, 0), 5}, {TileCode(0, 4), kTail}});
  ASSERT_EQ(chain.tiles.size(), 2u);
  EXPECT_EQ(chain.tiles[1], (Placement{TileDir::A, {51, 0}, 102, kTail}));
  EXPECT_EQ(chain.ends.head.value, 0);
  EXPECT_EQ(chain.ends.tail.value, 4);
  // A tile whose halves both miss the end is laid as though its high half matched.
  const Follow odd = FollowAt({1, 2}, chain.ends.tail);
  EXPECT_EQ(odd.placement.dir, TileDir::D);
  EXPECT_EQ(odd.next.value, 1);
}

TEST(ChainLayout, BadListsLeaveOutWhatWouldUndoTheChain) {
  const int kTwoFive = TileCode(2, 5);
  const struct {
    const char* what;
    std::vector<ChainLay> lays;
    std::size_t tiles;
    int head;
    int tail;
  } cases[] = {
      {"an end lay on an empty chain is its first tile", {{kTwoFive, kHead}}, 1, 2, 5},
      {"a second first tile", {{kTwoFive, 0}, {TileCode(1, 1), 3}}, 1, 2, 5},
      {"codes that no set holds",
       {{7 * 256, 0}, {-1, 1}, {TileCode(4, 7), 2}, {kTwoFive, 0}},
       1,
       2,
       5},
      {"more than a set", std::vector<ChainLay>(40, {TileCode(5, 5), kTail}), 28, 2, 5},
  };
  for (const auto& [what, lays, tiles, head, tail] : cases) {
    SCOPED_TRACE(what);
    const LaidOut chain = LayOut(lays);
    EXPECT_EQ(chain.tiles.size(), tiles);
    if (tiles == 28) continue;
    EXPECT_EQ(chain.ends.head.value, head);
    EXPECT_EQ(chain.ends.tail.value, tail);
  }
}

std::vector<ChainLay> RunOf(int place, const std::vector<std::pair<int, int>>& steps) {
  std::vector<ChainLay> lays;
  for (const auto& [a, b] : steps)
    lays.push_back({TileCode(std::min(a, b), std::max(a, b)), place});
  return lays;
}

// The whole set in one game, at one end or at both: each end winds back row after row, 102 apart,
// and no two tiles lie on each other or off the table.
TEST(ChainLayout, TheWholeSetSnakesWithoutOverlapping) {
  const std::vector<std::pair<int, int>> round = {
      {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 5},
      {5, 5}, {5, 6}, {6, 6}, {6, 0}, {0, 2}, {2, 4}, {4, 6}, {6, 1}, {1, 3},
      {3, 5}, {5, 0}, {0, 3}, {3, 6}, {6, 2}, {2, 5}, {5, 1}, {1, 4}, {4, 0}};
  const ChainLay first{TileCode(0, 0), 0};
  std::vector<ChainLay> atTheTail{first};
  std::ranges::copy(RunOf(kTail, round), std::back_inserter(atTheTail));
  std::vector<ChainLay> atBothEnds{first};
  const std::vector<ChainLay> head = RunOf(kHead, {round.begin(), round.begin() + 13});
  const std::vector<ChainLay> tail = RunOf(kTail, {round.begin() + 13, round.end()});
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (i < head.size()) atBothEnds.push_back(head[i]);
    atBothEnds.push_back(tail[i]);
  }
  const struct {
    const char* what;
    std::vector<ChainLay> lays;
    std::set<double> rows;
  } cases[] = {
      {"at the tail", atTheTail, {0, -102, -204, -306}},
      {"at both ends", atBothEnds, {102, 0, -102}},
  };
  for (const auto& [what, lays, rows] : cases) {
    SCOPED_TRACE(what);
    const LaidOut chain = LayOut(lays);
    ASSERT_EQ(chain.tiles.size(), 28u);
    std::set<double> laidRows;
    for (std::size_t i = 0; i < chain.tiles.size(); ++i) {
      const Placement& a = chain.tiles[i];
      const bool aStands = a.dir == TileDir::W || a.dir == TileDir::S;
      // A corner stands beyond the row's last tile.
      EXPECT_LE(std::abs(a.pos.x), 200 + 68 + 51) << i;
      if (!aStands) laidRows.insert(a.pos.y);
      for (std::size_t j = 0; j < i; ++j) {
        const Placement& b = chain.tiles[j];
        const bool bStands = b.dir == TileDir::W || b.dir == TileDir::S;
        const double apartX =
            (aStands ? 17 : 34) + (bStands ? 17 : 34) - std::abs(a.pos.x - b.pos.x);
        const double apartY =
            (aStands ? 34 : 17) + (bStands ? 34 : 17) - std::abs(a.pos.y - b.pos.y);
        EXPECT_FALSE(apartX > 0.5 && apartY > 0.5) << "tiles " << j << " and " << i;
      }
    }
    EXPECT_EQ(laidRows, rows);
  }
}

}  // namespace
}  // namespace meja::gaple
