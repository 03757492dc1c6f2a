// The item page's detail: its states, its countdown and the sold count that broadcasts keep.
#include "Controller/Dialog/Lottery/LotteryText.h"
#include "Controller/Lottery/ItemTest.h"

namespace meja {
namespace {

using lottery::TransNumber;

class ItemDetail : public ItemTest {
 protected:
  // Joins the three labels so that a test can compare the time left as one text, such as
  // "01:01:00".
  std::string Clock() {
    return Shown("CountTime/LbHour") + ":" + Shown("CountTime/LbMinute") + ":" +
           Shown("CountTime/LbSecond");
  }
};

TEST_F(ItemDetail, AnOpenSaleOffersItsCodesWithTheTimeLeft) {
  OpenItem(kFour, Item(kFour, State::Open, {{"end_secs", 3661.5}, {"buy_times", 37}}), 4);
  // The detail is asked for by three keys together, each derived from the slot: kFour ends in 4,
  // so its bid is 1234.
  EXPECT_EQ(server.LastParams(kDetail)["gid"].Int(), 500 + kFour);
  EXPECT_EQ(server.LastParams(kDetail)["bid"].Int(), 1230 + kFour % 100);
  EXPECT_EQ(server.LastParams(kDetail)["pos"].Int(), 9000 + kFour);
  EXPECT_EQ(Shown("LbName"), TitleOf(kFour));
  EXPECT_EQ(Shown("LbIssue"), Format(_txt("%s 期"), "1234"));
  EXPECT_EQ(Widget(At("Icon")).Sprite(), "gold_2");
  EXPECT_EQ(Shown("LbSold"), "37");
  EXPECT_EQ(Shown("LbTotal"), "200");
  EXPECT_EQ(Shown("HaveLabel"), Format(_txt("已有 %s 个"), "4"));
  EXPECT_EQ(Shown("CountTime/LbCaption"), _txt("剩余时长"));
  // 3661.5 seconds would read 01:01:01; the opening itself has used up enough time to bring the
  // clock down to 3660 and a fraction.
  EXPECT_EQ(Clock(), "01:01:00");
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(BuyLabel(), TransNumber(2'500));
  EXPECT_TRUE(IsBuyEnabled());
  EXPECT_EQ(Sprite("BtnMinus"), "sub_btn_gray");
  EXPECT_EQ(Sprite("BtnPlus"), "add_btn");
  Tap(At("BtnPlus"));
  Tap(At("BtnPlus"));
  EXPECT_EQ(Count(), "3");
  EXPECT_EQ(BuyLabel(), TransNumber(7'500));
  EXPECT_EQ(Sprite("BtnMinus"), "sub_btn");
  Shot("Lottery-item-open");

  // The countdown runs down to its end, and then hides; the sale stays as it was.
  Advance(60s);
  EXPECT_EQ(Clock(), "01:00:00");
  // The clock reads 3600 but may hide a fraction of a second, so one second more is needed to be
  // sure of passing the end.
  Advance(3601s);
  EXPECT_FALSE(IsShown(At("CountTime")));
  EXPECT_TRUE(IsBuyEnabled());
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemDetail, EachStateShowsItsOwnButtonAndTime) {
  struct Case {
    State state;
    Json extra;
    std::string caption;
    std::string button;
    std::string shot;
  };
  // Each state brings its time under a member of its own: open_reward_secs while waiting for the
  // draw, start_secs before the sale, and end_secs for the open sale tested above.
  const std::vector<Case> cases = {
      {State::Wait,
       {{"open_reward_secs", 600.0}},
       _txt("等待开奖"),
       Format(_txt("%s兑换"), TransNumber(2'500)),
       "Lottery-item-wait"},
      {State::Preheat,
       {{"start_secs", 3725.4}},
       _txt("距离开售"),
       _txt("即将开售"),
       "Lottery-item-preheat"},
  };
  for (const Case& c : cases) {
    OpenItem(kFour, Item(kFour, c.state, c.extra));
    EXPECT_TRUE(IsShown(At("CountTime")));
    EXPECT_EQ(Shown("CountTime/LbCaption"), c.caption);
    EXPECT_EQ(BuyLabel(), c.button);
    EXPECT_FALSE(IsBuyEnabled());
    // Plus and minus change the count and leave the button's own label.
    Tap(At("BtnPlus"));
    Submit(At("OprationInput"), "5");
    EXPECT_EQ(Count(), "5");
    // With a count of 5 an open sale would show the price of 12,500. Here the waiting item keeps
    // the price of one code, and the one not yet on sale keeps its notice.
    EXPECT_EQ(BuyLabel(), c.button);
    Shot(c.shot);
    ClosePage();
  }

  // A prize with a picture of its own, and then goods, which keep the icon as laid out.
  const std::string picture = "https://cdn.meja.test/prize/iphone.png";
  OpenItem(kShare, Item(kShare, State::Show, {{"reward_t", 7}, {"icon", picture}}));
  EXPECT_FALSE(IsShown(At("Icon")));
  EXPECT_TRUE(IsShown(At("Picture")));
  // This looks at the latest fetch, so the check has to come before anything else is opened that
  // could load a picture.
  EXPECT_EQ(server.fetchedUrls().back(), picture);
  ClosePage();
  OpenItem(kShare, Item(kShare, State::Show, {{"title", "iPhone 15 Pro"}, {"reward_t", 2}}));
  EXPECT_FALSE(IsShown(At("CountTime")));
  EXPECT_EQ(BuyLabel(), _txt("已开奖"));
  EXPECT_FALSE(IsBuyEnabled());
  EXPECT_EQ(Shown("LbWinningCode"), Format(_txt("中奖号码：%s"), "10002385"));
  EXPECT_EQ(Widget(At("Icon")).Sprite(), "goods");
  Submit(At("OprationInput"), "2");
  EXPECT_EQ(BuyLabel(), _txt("已开奖"));
  Shot("Lottery-item-drawn");
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemDetail, TheCountdownTakesOffTheTimeSpentAway) {
  OpenItem(kFour, Item(kFour, State::Open, {{"end_secs", 600.9}}));
  EXPECT_EQ(Clock(), "00:09:59");
  Bus().Publish(EventMessage::Game_Pause);
  // This moves the platform's clock without running any frames, so the countdown can learn of the
  // 120 seconds only through the pause and the resume around it. The clock goes from 599 and a
  // fraction to 479 and a fraction, which is 00:07:59.
  platform().clock.offsetSeconds += 120;
  Bus().Publish(EventMessage::Game_Resume);
  Advance(100ms);
  EXPECT_EQ(Clock(), "00:07:59");
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemDetail, TheSoldCountFollowsBroadcastsForThisIssueOnly) {
  OpenItem(kShare, Item(kShare, State::Open, {{"buy_times", 5}}));
  // Pushes a sold count for the given key and returns what the page shows afterwards, so each
  // check below also depends on the counts pushed before it.
  auto sold = [&](Json key, int count) {
    key.Set("num", count);
    PushLottery(3, key);
    return Shown("LbSold");
  };
  EXPECT_EQ(sold(KeyOf(kShare), 7), "7");
  // A lower count is an older one that arrives late: after 7, a 6 changes nothing and an 8 does.
  EXPECT_EQ(sold(KeyOf(kShare), 6), "7");
  EXPECT_EQ(sold(KeyOf(kShare), 8), "8");
  // One member is off by one each time and the other two match. The count stays at 8, so a
  // broadcast must agree in all three keys to be taken.
  for (const char* member : {"gid", "bid", "pos"}) {
    Json other = KeyOf(kShare);
    other.Set(member, other[member].Int() + 1);
    EXPECT_EQ(sold(other, 50), "8") << member;
  }
  // The new count is what the quantity rule counts from: 200 - 198 codes are left.
  sold(KeyOf(kShare), 198);
  Submit(At("OprationInput"), "9");
  EXPECT_EQ(Count(), "2");
  EXPECT_EQ(Sprite("BtnPlus"), "add_btn_gray");
  ClosePage();
  // A closed page hears nothing.
  PushLottery(3, KeyOf(kShare).Set("num", 199));
  ExpectNothingLeft();
}

TEST_F(ItemDetail, TheFirstTabReloadsAndAFailedDetailLeavesThePageAsBuilt) {
  OpenItem(kSingle, Item(kSingle, State::Open, {{"reward_t", 3}, {"reward_num", 5000}}));
  EXPECT_EQ(Widget(At("Icon")).Sprite(), "pulsa_5000");
  SelectTab(2);
  // The new answer is set while another tab is open, so the waiting state can appear only if the
  // first tab asks the server again. That makes two calls, one for the opening and one for the
  // return.
  ScriptDetail(Item(kSingle, State::Wait));
  SelectTab(1);
  EXPECT_EQ(server.Calls(kDetail), 2);
  EXPECT_EQ(Shown("CountTime/LbCaption"), _txt("等待开奖"));
  EXPECT_FALSE(IsBuyEnabled());
  ClosePage();

  server.Refuse(kDetail, 1, "Item not found.");
  // Opened without OpenItem, which is given an item to show; here the detail is refused, and the
  // name stays empty.
  Navigate().Open(ScreenOf(kSingle));
  Advance(1s);
  DismissAlert();
  EXPECT_FALSE(IsShown(At("CountTime")));
  EXPECT_EQ(Shown("LbName"), "");
  ClosePage();
  ExpectNothingLeft();
}

TEST_F(ItemDetail, ADetailForAnEarlierOpeningIsDropped) {
  // Both openings use the same slot, so the keys cannot tell the late answer from the right one. A
  // page that took it would show this title and the caption of an open sale.
  ScriptDetail(Item(kFour, State::Open, {{"title", "Old issue"}}));
  server.Delay(kDetail, 3s);
  Navigate().Open(ScreenOf(kFour));
  Advance(500ms);
  ClosePage();
  server.Restore(kDetail);
  OpenItem(kFour, Item(kFour, State::Wait));
  // The first answer was held for 3 seconds from before the close, so this wait surely reaches
  // past its arrival; checking earlier would prove nothing.
  Advance(3s);
  EXPECT_EQ(Shown("LbName"), TitleOf(kFour));
  EXPECT_EQ(Shown("CountTime/LbCaption"), _txt("等待开奖"));
  ClosePage();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
