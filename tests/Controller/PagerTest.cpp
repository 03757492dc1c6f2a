/*
 * Tests Pager with a small list, spinner and end prompt, and with requests that the test answers
 * by hand. Start resets the pager and shows it; every request is kept in asked, and every accepted
 * page number in pages. A test then calls a stored done with a reply from Page and checks whether
 * the next drag asks again.
 */
#include "Controller/Pager.h"

#include "Support/ClientTest.h"
#include "Support/Inline.h"

namespace meja {
namespace {

class PagerTest : public ClientTest {
 protected:
  struct Asked {
    int page;
    int requestNumber;
    Callback<const Json&> done;
  };

  void SetUp() override {
    ClientTest::SetUp();
    const Node root = ShowInline(R"(
      RecycledList { objectName: "List"; anchors.fill: parent; row: Panel { height: 100 } }
      Spinner { objectName: "Loading" }
      ListEndPrompt { objectName: "Prompt" })");
    // The order follows the fields of PagerWidgets.
    widgets = {root.Child("List"), root.Child("Loading"), root.Child("Prompt")};
  }

  void Start(std::optional<int> requestNumber) {
    pager.Reset({.requestNumber = requestNumber,
                 .ask =
                     [this](const PageAsk& ask) {
                       asked.push_back({ask.page, ask.requestNumber, {ask.scope, ask.done}});
                     },
                 .onPage =
                     [this](const Json&, int page) {
                       pages.push_back(page);
                       // Rows grow by 8 a page at a height of 100: page 1 makes 800 and page 2
                       // makes 1600, so reaching the end takes real dragging.
                       widgets.list.SetRows(scope, 8 * page, {});
                     }});
    pager.Show(widgets);
  }

  static Json Page(int has, Json attach = {}) {
    return {{"code", 0}, {"has", has}, {"attach", attach}};
  }
  void DragUp(double distance = 340) { Drag("List", {0, distance}); }

  Scope scope;
  // Initialised from scope, which therefore has to be declared before it.
  Pager pager{scope};
  PagerWidgets widgets;
  std::vector<Asked> asked;
  std::vector<int> pages;
};

TEST_F(PagerTest, AsksOnePageAtATimeAtTheEndAndSaysWhenNoneIsLeft) {
  Start(7);
  EXPECT_TRUE(IsShown("Loading"));
  // The number comes back as the text "7" and must still match 7.
  asked.at(0).done(Page(1, "7"));
  EXPECT_FALSE(IsShown("Loading"));
  DragUp(60);
  EXPECT_EQ(asked.size(), 1u);

  DragUp();
  // The second drag falls while page 2 is still out and must not ask twice.
  DragUp();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].page, 2);
  EXPECT_EQ(asked[1].requestNumber, 7);
  asked[1].done(Page(0, 7));
  EXPECT_EQ(pages, (std::vector{1, 2}));

  for (int drags = 0; drags < 5 && !IsShown("Prompt"); ++drags) DragUp();
  EXPECT_TRUE(IsShown("Prompt"));
  Advance(2s);
  EXPECT_FALSE(IsShown("Prompt"));
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(PagerTest, AFailureOrAForeignAnswerTakesTheHintDownAndTheNextDragAsksAgain) {
  Start(7);
  // An error code, another filling's number and no number at all are each rejected, so the retry
  // asks for page 1 again.
  for (const Json& bad : {Json{{"code", 404}}, Page(0, 6), Page(0)}) {
    asked.back().done(bad);
    EXPECT_FALSE(IsShown("Loading"));
    DragUp();
    EXPECT_TRUE(IsShown("Loading"));
    EXPECT_EQ(asked.back().page, 1);
  }
  EXPECT_TRUE(pages.empty());
}

TEST_F(PagerTest, WithoutARequestNumberOnlyTheLatestFillingIsHeardEvenWhileHidden) {
  Start({});
  Start({});
  asked.at(0).done(Page(0));
  EXPECT_TRUE(pages.empty());
  EXPECT_TRUE(IsShown("Loading"));

  pager.Hide();
  EXPECT_FALSE(pager.IsShown() || IsShown("Loading"));
  // The reply says more pages follow, so only being hidden keeps the next drag from asking for
  // page 2.
  asked.at(1).done(Page(1));
  DragUp();
  pager.Show(widgets);
  EXPECT_TRUE(pager.IsShown());
  EXPECT_EQ(pages, std::vector{1});
  EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
}  // namespace meja
