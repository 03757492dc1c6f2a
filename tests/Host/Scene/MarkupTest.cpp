/*
 * Checks that markup is stripped to plain text, turned into styled text, or escaped to show
 * literally.
 */
#include "Host/Scene/Markup.h"

#include <gtest/gtest.h>

namespace meja {
namespace {

TEST(Markup, StylesKnownTagsAndShowsTheRestLiterally) {
  // Alpha comes last in the markup but first in the styled colour: 00FF0080 becomes #8000FF00.
  // "[-]" returns to the colour before, and tags that cross are closed and reopened to nest
  // properly.
  constexpr struct {
    const char *markup, *plain, *styled;
  } kCases[] = {
      {"[ff0000]a[00FF0080]b[-]c[-]d", "abcd",
       R"(<font color="#ff0000">a</font><font color="#8000FF00">b</font>)"
       R"(<font color="#ff0000">c</font>d)"},
      {"[b]a[u]b[/b]c[/u]", "abc", "<b>a</b><u><b>b</b></u><u>c</u>"},
      {R"([url=x"y]a[/url]b)", "ab", R"(<a href="x&quot;y">a</a>b)"},
      {"[-][/b]a[b]b", "ab", "a<b>b</b>"},
      {"[VIP] [12345] [gggggg] [] [", "[VIP] [12345] [gggggg] [] [", "[VIP] [12345] [gggggg] [] ["},
      {"[[b]a]", "[a]", "[<b>a]</b>"},
      {"<img>&\n  ", "<img>&\n  ", "&lt;img&gt;&amp;<br> &nbsp;"},
  };
  for (const auto& [markup, plain, styled] : kCases) {
    EXPECT_EQ(StripMarkup(markup), plain);
    EXPECT_EQ(MarkupToStyledText(markup), styled);
  }
}

TEST(Markup, AnEscapedNameCannotRestyleItsTemplate) {
  EXPECT_EQ(MarkupToStyledText("[b]" + EscapeMarkup("[/b][ff0000]Sari[") + "-][/b]"),
            "<b>[/b][ff0000]Sari[-]</b>");
}

}  // namespace
}  // namespace meja
