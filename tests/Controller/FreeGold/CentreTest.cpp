#include "Controller/Dialog/FreeGold/FreeGoldCtrl.h"
#include "FreeGoldTest.h"

namespace meja {
namespace {

using Centre = FreeGoldTest;

TEST_F(Centre, OpensFromTheMenuOnTheFirstTabWithADotAndShowsEachTab) {
  EXPECT_TRUE(Widget("BtnFreeGold").IsEnabled());
  Tap("BtnFreeGold");
  Advance(1s);
  EXPECT_EQ(Module<FreeGoldCtrl>().currentTab(), FreeGoldCtrl::LogInReward);
  Shot("freegold-timed");
  for (const auto& [tab, name] :
       {std::pair{1, "signin"}, {2, "tasks"}, {4, "playgift"}, {5, "videos"}}) {
    SelectTab(tab);
    Shot(std::string("freegold-") + name);
  }
  CloseCentre();
  EXPECT_FALSE(IsShown("FreeGoldView"));
}

}  // namespace
}  // namespace meja
