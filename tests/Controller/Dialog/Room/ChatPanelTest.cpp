/*
 * Exercises the chat panel at a fake table: expressions, typed lines and ready sentences go out
 * through one sender, and received lines are kept as a record. The controller outlives the panel,
 * so a hidden panel keeps its typed line and its record, while closing the controller and making
 * it anew starts an empty visit.
 */
#include <algorithm>

#include "Controller/Dialog/Room/ChatCtrl.h"
#include "Controller/Dialog/Room/TableTalk.h"
#include "FakeTableTest.h"

namespace meja {
namespace {

class ChatPanel : public FakeTableTest {
 protected:
  void SetUp() override {
    FakeTableTest::SetUp();
    chat().New();
  }
  ChatCtrl& chat() { return Module<ChatCtrl>(); }
  void Open() {
    chat().Show();
    Settle();
  }
};

TEST_F(ChatPanel, SendsEachKindButOnlyOneInThreeSeconds) {
  Open();
  Shot("room-chat-expressions");
  Tap("Expression7");
  EXPECT_FALSE(IsShown("ChatPanel"));
  Open();
  Tap("BtnSend");
  EXPECT_TRUE(IsShown("ChatPanel")) << "an empty line does nothing";
  // This comes less than three seconds after the expression, so it is refused. The panel closes
  // anyway, and the line stays in the input for the next try.
  Type("ChatInput", "halo");
  Tap("BtnSend");
  EXPECT_FALSE(IsShown("ChatPanel"));
  Advance(3s);
  Open();
  Tap("BtnSend");  // The refused line was kept.
  Advance(3s);
  Open();
  EXPECT_EQ(Widget("ChatInput").Input(), "");
  Tap("ExpressionTab_2");
  Shot("room-chat-vip");
  Tap("Expression103");
  Advance(3s);
  Open();
  Tap("Tab_2");
  Shot("room-chat-sentences");
  Tap("Sentence_2");
  // The log shows the expression, the text and the sentence's number. An expression has no text, a
  // typed line has expression 0, and -1 stands where no ready sentence was chosen.
  EXPECT_EQ(table.sent, (Sent{"chat 7 '' -1", "chat 0 'halo' -1", "chat 103 '' -1",
                              "chat 0 '" + _txt("Good luck!") + "' 2"}));
}

TEST_F(ChatPanel, OffersVipInPlaceOfAVipExpression) {
  Player().vipLv = 0;
  // A highest level of 0 means the player has never been a VIP and is invited to become one; 2
  // means the level has lapsed and can be restored.
  for (const int highest : {0, 2}) {
    Player().vipMaxLv = highest;
    Open();
    Tap("ExpressionTab_2");
    Tap("Expression101");
    Settle();
    EXPECT_TRUE(Sees(_txt(highest == 0 ? "成为VIP>>" : "恢复VIP>>")));
    Shot(Format("room-chat-vip-offer-%d", highest));
    Tap("BtnSubmit");
    Settle();
  }
  EXPECT_EQ(cheapPays, Scenes(2, PaymentScene::Fastpay_VipExpression));
  // The VIP expression itself is not sent in either case.
  EXPECT_EQ(table.sent, Sent{});
}

TEST_F(ChatPanel, RecordsTheNewestHundredLinesOfThisVisitLiterally) {
  Open();
  Tap("Tab_3");
  Shot("room-chat-no-record");
  // Brackets, a percent sign and tags must come out as typed, neither read as markup nor as a
  // format.
  chat().AddRecord("[b]Budi", "100%s [ff0000]<b>");
  EXPECT_EQ(Label("LbRecord"), "\n[b]Budi: 100%s [ff0000]<b>");
  // Adds 99 lines to the first one, which makes exactly 100. Chai's line below is the 101st and
  // pushes out Budi's, the oldest.
  for (int i = 1; i < 100; ++i) {
    chat().AddRecord(i % 2 ? "Nok" : "Agus", _txt(kQuickSentences[i % std::size(kQuickSentences)]));
  }
  chat().AddRecord("Chai", _txt("Don't go, one more round!") + " " + _txt("This is my lucky day!"));
  Shot("room-chat-record");
  const std::string record = Label("LbRecord");
  EXPECT_TRUE(record.starts_with("\nChai:"));
  // Each line has one colon, after the name, so counting colons counts lines.
  EXPECT_EQ(std::ranges::count(record, ':'), 100);
  EXPECT_EQ(record.find("Budi"), record.npos);

  Back();
  Settle();
  EXPECT_FALSE(IsShown("ChatPanel"));
  // The back key merely hid the panel; this pair ends the visit, so the hundred old lines must be
  // gone.
  chat().Close();
  chat().New();
  chat().AddRecord("Sari", "hi");
  Open();
  Tap("Tab_3");
  EXPECT_EQ(Label("LbRecord"), "\nSari: hi");
}

}  // namespace
}  // namespace meja
