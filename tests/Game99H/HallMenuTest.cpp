// The hall's menu bar: the banker button's looks, and what the banker state and the player's bets
// make of leaving and changing tables.
#include "Game99H/ScriptedHall.h"

namespace meja {
namespace {

// Runs the menu entries and the banker button of each hall in BankerHalls, and checks captions,
// prompts and the requests that reach the server. Every test joins an empty room first. A room
// sync then brings the player's bets or seat, while BankerButton sets the banker state, and a menu
// entry is tapped only once both are in place, because its outcome depends on them together. Each
// test ends with a leave and a check that nothing stays behind.
template <class Hall>
class HallMenu : public ScriptedHall<Hall> {
 protected:
  using Base = ScriptedHall<Hall>;

  // A sync that leaves the player a bet on area 2, or none.
  void Sync(bool hasBets) {
    auto room = this->Room({}, Hall::TABLE_STATE_BETTING, 8);
    auto& area = *room.add_area_info();
    area.set_area_id(2);
    area.set_all_money(60'000);
    area.set_own_money(hasBets ? 10'000 : 0);
    this->Hear(Base::kCommands.loginSuccess, room);
    // The banker's notice goes first.
    this->Advance(2.5s);
  }
};

TYPED_TEST_SUITE(HallMenu, BankerHalls);

TYPED_TEST(HallMenu, TheBankerButtonFollowsTheBankerState) {
  this->Join(this->Room({}));
  // States 0 and 9 hide the button. State 1 comes last, so the loop also shows that a hidden
  // button returns with its caption.
  const std::pair<int, const char*> kLooks[] = {
      {2, "申请下庄"}, {3, "取消排队"}, {0, nullptr}, {9, nullptr}, {1, "申请上庄"}};
  for (const auto& [state, caption] : kLooks) {
    this->BankerButton(state);
    EXPECT_EQ(this->IsShown("BtnBanker"), caption != nullptr) << state;
    if (caption) {
      EXPECT_EQ(this->Label("BtnBanker/BtnLabel"), _txt(caption));
    }
  }
  this->Leave();
  this->ExpectNothingLeft();
}

TYPED_TEST(HallMenu, TheBankerStateDecidesWhetherToLeaveAskOrRefuse) {
  enum Outcome { Goes, Asks, Refuses };
  struct Case {
    int bankerState;
    bool hasBets;
    const char* entry;
    Outcome outcome;
    const char* text = nullptr;
  };
  // In state 1 the bets decide: without them both entries go, with them both ask. State 2 refuses
  // either entry. State 3 asks before leaving but lets a table change through despite bets, and
  // state 0 asks before leaving even without bets.
  const Case kCases[] = {
      {1, false, "BtnLeave", Goes},
      {1, false, "BtnTable", Goes},
      {1, true, "BtnLeave", Asks, "现在离开已下注的金币将不会返回\n是否退出?"},
      {1, true, "BtnTable", Asks, "您当前正在换桌，已下注的金币将不会返回。是否继续换桌？"},
      {2, true, "BtnLeave", Refuses, "您正在坐庄，当局结束后才能退出房间"},
      {2, false, "BtnTable", Refuses, "您当前正在坐庄，无法换桌"},
      {3, true, "BtnLeave", Asks, "您正在上庄排队中，退出后将取消上庄排队"},
      {3, true, "BtnTable", Goes},
      {0, false, "BtnLeave", Asks, "现在离开已下注的金币将不会返回\n是否退出?"},
      {0, true, "BtnTable", Goes},
  };
  this->Join(this->Room({}));
  for (const Case& test : kCases) {
    SCOPED_TRACE(Format("state %s, bets %s, %s", test.bankerState, test.hasBets, test.entry));
    this->Sync(test.hasBets);
    this->BankerButton(test.bankerState);
    const bool isLeave = std::string_view(test.entry) == "BtnLeave";
    const int command = isLeave ? TestFixture::kCommands.leave : GameServerCmd::Change_Table_Req;
    // The counts run on across the cases, so each case measures from its own start: going at once
    // or after the submit adds 1, a refusal adds 0.
    const int before = this->server.Count(command);
    this->TapInMenu(test.entry);
    if (test.text) {
      EXPECT_TRUE(this->Sees(_txt(test.text)));
    }
    // A refusal shows its text without a submit button, which tells it from a question.
    EXPECT_EQ(this->IsShown("BtnSubmit"), test.outcome == Asks);
    if (test.outcome == Asks) this->Choose("BtnSubmit");
    EXPECT_EQ(this->server.Count(command), before + (test.outcome == Refuses ? 0 : 1));
    // The server keeps the player; the toast goes.
    this->Advance(2.5s);
  }
  this->Leave();
  this->ExpectNothingLeft();
}

// Standing up needs a seat; the banker's seat counts, and the banker is asked first.
TYPED_TEST(HallMenu, OnlyTheSeatedStandUpAndTheBankerIsAskedFirst) {
  const int command = TestFixture::kCommands.standUp;
  this->Join(this->Room({}));
  this->Tap("BtnMenu");
  this->Advance(0.5s);
  EXPECT_FALSE(this->Widget("ListMenu/BtnStandup").IsEnabled());
  this->Back();
  this->Advance(0.5s);

  this->Hear(TestFixture::kCommands.loginSuccess, this->Room({this->Me(3)}));
  this->Advance(2.5s);
  this->TapInMenu("BtnStandup");
  EXPECT_EQ(this->server.Count(command), 1);

  this->Hear(TestFixture::kCommands.loginSuccess, this->Room({this->Me(0)}));
  this->Advance(2.5s);
  this->BankerButton(2);
  this->TapInMenu("BtnStandup");
  EXPECT_TRUE(this->Sees(_txt("您正在坐庄\n当局结束后才能站起")));
  // Still 1 from seat 3: the request waits for the submit, which makes it 2.
  EXPECT_EQ(this->server.Count(command), 1);
  this->Choose("BtnSubmit");
  EXPECT_EQ(this->server.Count(command), 2);
  // State 2 refuses the leave entry, so it has to end before the test can leave.
  this->BankerButton(1);
  this->Leave();
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
