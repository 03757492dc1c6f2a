#include "Controller/Dialog/Activity/MailText.h"
#include "MailTest.h"

namespace meja {
namespace {

TEST(NoticeMarkup, LinksTheSpansInBracesOrAddsTheAddressOnALineOfItsOwn) {
  const auto link = [](std::string_view url, std::string_view text) {
    return "[5C8CFF][url=" + std::string(url) + "][u]" + std::string(text) + "[/u][/url][-]";
  };
  const std::string url = "https://meja.test/top-up?bonus=20%25";
  struct Case {
    std::string content;
    std::string url;
    std::string markup;
  };
  const Case cases[] = {
      {"Top up {here} now", url, "Top up " + link(url, "here") + " now"},
      {"Top up now", url, "Top up now\n" + link(url, url)},
      {"Top up {here} now", "", "Top up {here} now"},
      {"First\\nSecond", "", "First\nSecond"},
      // Signs that a pattern or a format would read are plain text in a span and in an address.
      {"Take {50%-off.[x]} today", url, "Take " + link(url, "50%-off.[x]") + " today"},
      {"{a} and {b}, then {a}", url,
       link(url, "a") + " and " + link(url, "b") + ", then " + link(url, "a")},
      // Empty braces are no span, and a brace that is never closed stays.
      {"Look {} here {open", url, "Look {} here {open\n" + link(url, url)},
      // An address holding a span's text does not take a link itself.
      {"{b} and {c}", "https://x.test/{c}",
       link("https://x.test/{c}", "b") + " and " + link("https://x.test/{c}", "c")},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(NoticeMarkup(test.content, test.url), "[683212]" + test.markup + "[-]")
        << test.content;
  }
}

class Notices : public MailTest {};

TEST_F(Notices, StackByTheirTextAndTheirLinksOpenInTheBrowser) {
  OpenCentre();
  ASSERT_TRUE(IsShown(Notice(3)));
  EXPECT_EQ(Label(Notice(1) + "/Title"), Served("Maintenance tonight"));
  EXPECT_EQ(Label(Notice(2) + "/Title"), Served("VIP top-up bonus"));
  for (int row = 1; row <= 3; ++row) {
    const std::string at = Notice(row);
    SCOPED_TRACE(at);
    const Node content = Widget(at + "/Content");
    EXPECT_NEAR(Widget(at).Size().y, content.LabelSize().y + 110, 1);
    EXPECT_NEAR(Top(at + "/Time"), Bottom(at + "/Content") - 10, 1);
    if (row > 1) {
      EXPECT_NEAR(Top(at), Bottom(Notice(row - 1)) - 10, 1);
    }
  }
  const std::string rules = server.Url("/page/vip-bonus");
  EXPECT_NE(Widget(Notice(2) + "/Content").Label().find("[url=" + rules + "]"), std::string::npos);
  Shot("Activity-notices");

  // The last line of the third notice is its address, which a tap opens outside the game.
  const Node content = Widget(Notice(3) + "/Content");
  const Vec2 centre = content.Position();
  const Vec2 size = content.Size();
  std::vector<std::string>& opened = platform().app.openedUrls;
  for (double x = centre.x - size.x / 2 + 20; opened.empty() && x < centre.x; x += 20) {
    TapAt({x, centre.y - size.y / 2 + 14});
  }
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], server.Url("/page/safety"));
  EXPECT_TRUE(IsShown("ActivityView"));
  CloseCentre();
  ExpectNothingLeft();
}

TEST_F(Notices, AnEmptyListSaysSoWhenItsTipChoseTheTab) {
  server.Answer("Base.notice", {{"list", Json::List()}});
  OpenCentre();
  EXPECT_FALSE(IsShown(SystemKey(ActivityCtrl::Notice)));
  EXPECT_TRUE(IsShown("NoNotice"));
}

}  // namespace
}  // namespace meja
