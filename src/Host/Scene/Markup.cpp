#include "Host/Scene/Markup.h"

#include <algorithm>
#include <vector>

namespace meja {
namespace {

// U+FDD0, which Unicode keeps for a program's own use, stands for a '[' that opens no tag.
constexpr std::string_view kLiteralBracket = "\xEF\xB7\x90";

struct Style {
  std::vector<std::string> colors;  // In Qt's order: RRGGBB or AARRGGBB.
  int bold = 0;
  int underline = 0;
  std::string url;

  // False when the text between the brackets is no tag.
  bool Apply(std::string_view tag) {
    const bool isColor = (tag.size() == 6 || tag.size() == 8) &&
                         tag.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
    if (isColor) {
      // The alpha pair moves to the front: FF000080 becomes 80FF0000. With six digits substr(6) is
      // empty, so nothing precedes the colour.
      colors.push_back(std::string(tag.substr(6)).append(tag.substr(0, 6)));
    } else if (tag == "-") {
      if (!colors.empty()) colors.pop_back();
    } else if (tag == "b" || tag == "/b") {
      // Stopping at 0 keeps a stray closing tag from cancelling the next opening one.
      bold = std::max(0, bold + (tag == "b" ? 1 : -1));
    } else if (tag == "u" || tag == "/u") {
      underline = std::max(0, underline + (tag == "u" ? 1 : -1));
    } else if (tag.starts_with("url=") || tag == "/url") {
      // "/url" is four characters long, so this leaves `url` empty and ends the link.
      url = tag.substr(4);
    } else {
      return false;
    }
    return true;
  }
};

// Calls `visit(text, style)` for each run of text between tags.
template <class Visit>
void ForEachRun(std::string_view markup, Visit visit) {
  Style style;
  std::string run;
  while (!markup.empty()) {
    if (markup.starts_with(kLiteralBracket)) {
      run += '[';
      markup.remove_prefix(kLiteralBracket.size());
      continue;
    }
    // The search also stops at '[', so an unclosed bracket stays literal: in "[a[b]x" the text
    // "[a" is kept and [b] still works.
    const std::size_t close = markup[0] == '[' ? markup.find_first_of("[]", 1) : markup.npos;
    if (close != markup.npos && markup[close] == ']') {
      // The tag changes a copy, because the run before it must still be visited in the old style.
      if (Style next = style; next.Apply(markup.substr(1, close - 1))) {
        if (!run.empty()) visit(run, style);
        run.clear();
        style = std::move(next);
        markup.remove_prefix(close + 1);
        continue;
      }
    }
    run += markup[0];
    markup.remove_prefix(1);
  }
  if (!run.empty()) visit(run, style);
}

std::string EscapeHtml(std::string_view text) {
  std::string html;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '&':
        html += "&amp;";
        break;
      case '"':
        html += "&quot;";
        break;
      case '\n':
        html += "<br>";
        break;
      // Styled text folds a row of spaces into one.
      case ' ':
        html += i > 0 && text[i - 1] == ' ' ? "&nbsp;" : " ";
        break;
      default:
        html += text[i];
    }
  }
  return html;
}

}  // namespace

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  // A ']' that closes no tag is literal already, so only '[' needs replacing.
  for (const char& c : text) escaped += c == '[' ? kLiteralBracket : std::string_view(&c, 1);
  return escaped;
}

std::string StripMarkup(std::string_view markup) {
  std::string plain;
  ForEachRun(markup, [&](const std::string& run, const Style&) { plain += run; });
  return plain;
}

std::string MarkupToStyledText(std::string_view markup) {
  std::string styled;
  ForEachRun(markup, [&](const std::string& run, const Style& style) {
    // Each run closes all its own tags, so [b] and [u] that overlap in the markup still come out
    // properly nested.
    std::string html = EscapeHtml(run);
    if (style.bold > 0) html = "<b>" + html + "</b>";
    if (style.underline > 0) html = "<u>" + html + "</u>";
    if (!style.colors.empty()) {
      html = "<font color=\"#" + style.colors.back() + "\">" + html + "</font>";
    }
    if (!style.url.empty()) html = "<a href=\"" + EscapeHtml(style.url) + "\">" + html + "</a>";
    styled += html;
  });
  return styled;
}

}  // namespace meja
