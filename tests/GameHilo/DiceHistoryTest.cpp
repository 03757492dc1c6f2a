// Both dice games' history: the server's list at the sync, each new roll once the cup has shown it,
// the panel and the back key; at the table the sums with big or small and the triple mark, and the
// record button with the latest roll.
#include "GameHilo/DiceHistoryControl.h"
#include "GameHilo/ScriptedDice.h"

namespace meja {
namespace {

template <class Game>
class DiceHistory : public ScriptedDice<Game> {
 protected:
  static constexpr bool kAtTable = Game::kGame == GameType::BigSmall;

  void Lists(const std::vector<std::array<int, 3>>& oldestFirst, std::optional<int> most = {}) {
    LotteryHistroyPushMsg push;
    int id = 0;
    for (const auto& dice : oldestFirst) {
      DiceInfo& row = *push.add_dice_info();
      row.set_dice_pt1(dice[0]);
      row.set_dice_pt2(dice[1]);
      row.set_dice_pt3(dice[2]);
      row.set_point_sum(static_cast<int32_t>(int64_t{dice[0]} + dice[1] + dice[2]));
      row.set_gambling_id(Format("H-%d", ++id));
    }
    if (most) push.set_max_len(*most);
    this->Hear(GameServerCmd::Lottery_Histroy_Push, push);
  }

  void OpenPanel() {
    if (kAtTable) {
      this->Tap("RecordListBtn");
    } else {
      this->Tap("BtnRecord");
    }
    this->Advance(500ms);
  }

  Node Row(int index) { return this->Widget("Records").Child(Format("Record%d", index + 1)); }
  dice::DiceHistoryControl& history() { return this->game().history(); }
};

TYPED_TEST_SUITE(DiceHistory, DiceGames);

TYPED_TEST(DiceHistory, ListsTheNewestRollsFirstWithTheirSumsAtTheTable) {
  this->Join(this->UsualRoom());
  EXPECT_EQ(this->server.Count(GameServerCmd::Lottery_Histroy_Req), 1);
  std::vector<std::array<int, 3>> rolls(37, {1, 2, 3});
  rolls.push_back({4, 3, 3});
  rolls.push_back({5, 5, 1});
  rolls.push_back({6, 6, 6});
  this->Lists(rolls);
  EXPECT_EQ(this->history().history().rows().size(), 30u) << "30 without a limit of the server's";
  if (TestFixture::kAtTable) {
    EXPECT_EQ(this->Widget("RecordListBtn/Dice_3").Sprite(), "dot_6");
  }
  this->OpenPanel();
  EXPECT_TRUE(this->history().IsOpen());
  EXPECT_TRUE(this->Row(0).Child("IconNew").IsShown());
  EXPECT_TRUE(this->Row(1).Child("IconDot").IsShown());
  EXPECT_EQ(this->Row(0).Child("Dice_1").Sprite(), "dot_6");
  EXPECT_EQ(this->Row(2).Child("Dice_2").Sprite(), "dot_3");
  if (TestFixture::kAtTable) {
    EXPECT_FALSE(this->IsShown("RecordListBtn"));
    EXPECT_TRUE(this->Row(0).Child("LbSpecial").IsShown());
    EXPECT_FALSE(this->Row(0).Child("LbNumber").IsShown());
    const std::tuple<int, const char*, const char*> sums[] = {{1, "11", "大"}, {2, "10", "小"}};
    for (const auto& [index, sum, label] : sums) {
      EXPECT_FALSE(this->Row(index).Child("LbSpecial").IsShown()) << index;
      EXPECT_EQ(this->Label(Format("Records/Record%d/LbNumber", index + 1)), sum);
      EXPECT_EQ(this->Label(Format("Records/Record%d/LbNumber/LbBigSmall", index + 1)),
                _txt(label));
    }
  } else {
    EXPECT_FALSE(this->Row(0).Child("LbNumber").IsShown());
    EXPECT_FALSE(this->Row(0).Child("LbSpecial").IsShown());
  }
  this->Shot(Format("dice-%s-history", GameCode(TypeParam::kGame)));

  // A face that no die has is left out, not drawn from a missing picture.
  this->Lists({{2, 3, 4}, {0, 3, 2147483647}});
  this->Advance(500ms);
  EXPECT_FALSE(this->Row(0).Child("Dice_1").IsShown());
  EXPECT_TRUE(this->Row(0).Child("Dice_2").IsShown());
  EXPECT_EQ(this->Row(0).Child("Dice_2").Sprite(), "dot_3");
  EXPECT_FALSE(this->Row(0).Child("Dice_3").IsShown());
  this->Lists({{1, 1, 2}});
  this->Advance(500ms);
  EXPECT_TRUE(this->Row(0).Child("Dice_1").IsShown()) << "a row that is drawn again shows its die";

  // The back key closes the panel and goes no further; then it passes on.
  EXPECT_TRUE(this->history().CloseWhatIsOpen());
  this->Advance(500ms);
  EXPECT_FALSE(this->history().IsOpen());
  if (TestFixture::kAtTable) {
    EXPECT_TRUE(this->IsShown("RecordListBtn"));
  }
  EXPECT_FALSE(this->history().CloseWhatIsOpen());
  this->Leave();
  this->ExpectNothingLeft();
}

// A roll joins the list once the cup shows it, once for its id, dropping the oldest at the limit;
// before the server's list no roll is kept.
TYPED_TEST(DiceHistory, ARollJoinsOnceTheCupShowsIt) {
  this->Join(this->UsualRoom());
  this->EndsRound(this->Result("early"));
  this->Advance(5s);
  EXPECT_FALSE(this->history().history().IsKnown());
  if (TestFixture::kAtTable) {
    EXPECT_EQ(this->Widget("RecordListBtn/Dice_3").Sprite(), "dot_5");
  }
  this->Lists({{1, 1, 2}, {2, 2, 3}, {3, 3, 4}}, 3);
  this->StartsGame();
  this->EndsRound(this->Result("D-9"));
  this->Advance(2s);
  EXPECT_EQ(this->history().history().rows().front().gamblingId, "H-3");
  this->Advance(3s);
  const auto& rows = this->history().history().rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows.front().gamblingId, "D-9");
  EXPECT_EQ(rows.front().pointSum, 10);
  EXPECT_EQ(rows.back().gamblingId, "H-2");
  // A start while the cup opens still adds the roll; the same id again adds nothing.
  this->StartsGame();
  this->EndsRound(this->Result("D-10"));
  this->Advance(1s);
  this->StartsGame();
  EXPECT_EQ(this->history().history().rows().front().gamblingId, "D-10");
  this->Advance(6s);
  EXPECT_EQ(this->history().history().rows().size(), 3u);
  this->Leave();
  this->ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
