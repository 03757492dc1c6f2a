// The show after a game begins at the step that the server names: the steps before it pass at one
// hundredth of their time.
#include "GameSusun/ShowRates.h"

#include <gtest/gtest.h>

namespace meja::susun {
namespace {

TEST(SusunShowRates, StepsBeforeTheNamedOnePassQuickly) {
  constexpr double kQuick = kPassedStepRate;
  struct Case {
    int calcuProcess;
    ShowRates rates;
  };
  const Case cases[] = {
      {VS_PROCESS_UNKNOWN, {1, 1, 1, 1, 1, 1}},
      {VS_PROCESS_BUST_FLUSH, {1, 1, 1, 1, 1, 1}},
      {VS_PROCESS_GROUP3, {kQuick, kQuick, kQuick, 1, 1, 1}},
      {VS_PROCESS_MONEY_FLUSH, {kQuick, kQuick, kQuick, kQuick, kQuick, kQuick}},
      {-5, {1, 1, 1, 1, 1, 1}},
      {99, {kQuick, kQuick, kQuick, kQuick, kQuick, kQuick}},
  };
  for (const Case& c : cases) {
    const ShowRates rates = ShowRates::From(c.calcuProcess);
    EXPECT_EQ(rates.bust, c.rates.bust) << c.calcuProcess;
    EXPECT_EQ(rates.group1, c.rates.group1) << c.calcuProcess;
    EXPECT_EQ(rates.group2, c.rates.group2) << c.calcuProcess;
    EXPECT_EQ(rates.group3, c.rates.group3) << c.calcuProcess;
    EXPECT_EQ(rates.shot, c.rates.shot) << c.calcuProcess;
    EXPECT_EQ(rates.special, c.rates.special) << c.calcuProcess;
  }
}

}  // namespace
}  // namespace meja::susun
