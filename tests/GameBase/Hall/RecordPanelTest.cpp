// The history panel of a hall: its rows, and how it opens and closes.
#include "AreaKitTable.h"

namespace meja {
namespace {

using RecordPanel = AreaKitTable;

std::vector<WinningAreas> Games(int count) {
  std::vector<WinningAreas> games;
  for (int id = 1; id <= count; ++id) games.push_back({{id % 2, 1, 0, 2}, Format("g%d", id)});
  return games;
}

TEST_F(RecordPanel, ShowsTheNewestGameOnTopWithAMarkForEachArea) {
  Build();
  record->UpdateHistroyRecord({{1, 1, 1, 1}, "early"});
  record->SetHistory(Games(45), {});
  record->OnBtnRecordClick();
  Advance(500ms);
  EXPECT_TRUE(record->IsOpen());
  const Node top = Widget("Records").Child("Record1");
  const std::pair<const char*, const char*> marks[] = {{"Record_1", "record_win"},
                                                       {"Record_2", "record_win"},
                                                       {"Record_3", "record_lose"},
                                                       {"Record_4", "record_lose"}};
  for (const auto& [mark, sprite] : marks) EXPECT_EQ(top.Child(mark).Sprite(), sprite) << mark;
  EXPECT_TRUE(top.Child("IconNew").IsShown());
  EXPECT_FALSE(top.Child("IconDot").IsShown());
  EXPECT_TRUE(Widget("Records").Child("Record2/IconDot").IsShown());
  Shot("hall-history");

  record->UpdateHistroyRecord({{0, 0, 0, 1}, "g46"});
  record->UpdateHistroyRecord({{0, 0, 0, 1}, "g46"});
  EXPECT_EQ(record->history().rows().size(), 30);
  EXPECT_EQ(record->history().rows().front().gamblingId, "g46");
  Advance(100ms);
  EXPECT_EQ(Widget("Records").Child("Record1/Record_4").Sprite(), "record_win");

  // The back key closes the panel first, and then passes on.
  EXPECT_TRUE(record->CloseWhatIsOpen());
  EXPECT_FALSE(record->CloseWhatIsOpen());
  record->OnBtnRecordClick();
  Advance(500ms);
  Tap(Widget("CloseRecordBtn"));
  Advance(500ms);
  EXPECT_FALSE(record->IsOpen());
  EXPECT_FALSE(TryTap(Widget("CloseRecordBtn")));

  // A game listed with fewer areas than the row shows keeps no mark of the game drawn there before.
  record->SetHistory({{{1}, "short"}}, {});
  Advance(100ms);
  EXPECT_EQ(Widget("Records").Child("Record1/Record_1").Sprite(), "record_win");
  for (const char* mark : {"Record_2", "Record_3", "Record_4"}) {
    EXPECT_EQ(Widget("Records").Child("Record1").Child(mark).Sprite(), "record_lose") << mark;
  }
}

}  // namespace
}  // namespace meja
