/*
 * Checks the result list of a hall: a whole list replaces the rows, single games are added at the
 * front, and the oldest rows fall off at the maximum. Games builds numbered outcomes from oldest
 * to newest, and Ids reads the rows back in the order they are kept. An added game counts only
 * after a first Replace, so the tests call that before they expect Add to succeed.
 */
#include "GameBase/Hall/AreaHistory.h"

#include <gtest/gtest.h>

#include <string>

#include "GameBase/Hall/AreaBetRules.h"

namespace meja {
namespace {

std::vector<WinningAreas> Games(int first, int count) {
  std::vector<WinningAreas> games;
  for (int id = first; id < first + count; ++id)
    games.push_back({{1, 0, 0, 1}, std::to_string(id)});
  return games;
}

std::vector<std::string> Ids(const AreaHistory<WinningAreas>& history) {
  std::vector<std::string> ids;
  for (const WinningAreas& row : history.rows()) ids.push_back(row.gamblingId);
  return ids;
}

TEST(AreaHistory, KeepsTheNewestFirstWithinTheServersMaximum) {
  AreaHistory<WinningAreas> history;
  // The list arrives oldest first and is kept reversed. With no maximum given, 30 of the 45 games
  // stay: 45 down to 16.
  history.Replace(Games(1, 45), {});
  ASSERT_EQ(history.rows().size(), 30);
  EXPECT_EQ(history.rows().front().gamblingId, "45");
  EXPECT_EQ(history.rows().back().gamblingId, "16");

  history.Replace(Games(1, 4), 10);
  EXPECT_EQ(Ids(history), (std::vector<std::string>{"4", "3", "2", "1"}));
  for (const WinningAreas& game : Games(5, 6)) EXPECT_TRUE(history.Add(game));
  EXPECT_EQ(history.rows().size(), 10);
  // Four games and six more fill the maximum of 10, so game 11 pushes out game 1 and game 2
  // becomes the last row.
  EXPECT_TRUE(history.Add(Games(11, 1)[0]));
  EXPECT_EQ(history.rows().size(), 10);
  EXPECT_EQ(history.rows().front().gamblingId, "11");
  EXPECT_EQ(history.rows().back().gamblingId, "2");
}

TEST(AreaHistory, AddsNothingBeforeTheListOrTwice) {
  AreaHistory<WinningAreas> history;
  EXPECT_FALSE(history.Add(Games(1, 1)[0]));
  EXPECT_FALSE(history.IsKnown());
  // An empty list still makes the history known, which is what lets the next Add through.
  history.Replace({}, {});
  EXPECT_TRUE(history.Add(Games(7, 1)[0]));
  EXPECT_FALSE(history.Add(Games(7, 1)[0]));
  EXPECT_EQ(history.rows().size(), 1);

  // A maximum of 0 keeps nothing, even from a later Add.
  history.Replace(Games(1, 3), 0);
  history.Add(Games(9, 1)[0]);
  EXPECT_TRUE(history.rows().empty());
}

TEST(AreaHistory, AnAreaWinsOnlyWithOne) {
  // Areas count from 1. A value of 2, as in area 4, is no win, and areas 0 and 9 lie outside the
  // outcome.
  const WinningAreas outcome{{1, 0, 1, 2}, "1"};
  EXPECT_TRUE(outcome.Won(1));
  EXPECT_FALSE(outcome.Won(2));
  EXPECT_TRUE(outcome.Won(3));
  EXPECT_FALSE(outcome.Won(4));
  EXPECT_FALSE(outcome.Won(9));
  EXPECT_FALSE(outcome.Won(0));
}

}  // namespace
}  // namespace meja
