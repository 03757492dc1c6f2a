#include "Controller/Dialog/Activity/MailText.h"

#include <set>

namespace meja {
namespace {

constexpr std::string_view kLinkColour = "[5C8CFF]";

std::string Link(std::string_view url, std::string_view text) {
  return std::string(kLinkColour) + "[url=" + std::string(url) + "][u]" + std::string(text) +
         "[/u][/url][-]";
}

// Each "{...}" with at least one character other than "}" between the braces, as a left-to-right
// search finds them.
std::set<std::string, std::less<>> LinkSpans(std::string_view text) {
  std::set<std::string, std::less<>> spans;
  for (std::size_t open = text.find('{'); open != text.npos;) {
    const std::size_t close = text.find('}', open + 1);
    if (close == text.npos) break;
    if (close == open + 1) {
      open = text.find('{', open + 1);
      continue;
    }
    spans.emplace(text.substr(open, close - open + 1));
    open = text.find('{', close + 1);
  }
  return spans;
}

// Puts the link in place of every occurrence of a span, in one pass over the text, so that no
// address or text that it inserts is taken for a span.
std::string LinkSpansOf(std::string_view text, std::string_view url) {
  const std::set<std::string, std::less<>> spans = LinkSpans(text);
  if (spans.empty()) return std::string(text) + "\n" + Link(url, url);
  std::string linked;
  while (!text.empty()) {
    const std::string* found = nullptr;
    for (const std::string& span : spans) {
      if (text.starts_with(span) && (!found || span.size() > found->size())) found = &span;
    }
    if (!found) {
      linked += text[0];
      text.remove_prefix(1);
      continue;
    }
    linked += Link(url, std::string_view(*found).substr(1, found->size() - 2));
    text.remove_prefix(found->size());
  }
  return linked;
}

}  // namespace

std::string WithLineBreaks(std::string_view text) {
  std::string broken;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool isBreak = text.substr(at).starts_with("\\n");
    broken += isBreak ? '\n' : text[at];
    at += isBreak ? 1 : 0;
  }
  return broken;
}

std::string NoticeMarkup(std::string_view content, std::string_view url) {
  std::string text = WithLineBreaks(content);
  if (!url.empty()) text = LinkSpansOf(text, url);
  return "[683212]" + text + "[-]";
}

}  // namespace meja
