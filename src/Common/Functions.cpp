/*
 * Turns values into the text that the game shows, and cuts or reads text. Templates run through
 * Expand both when they are filled and when their placeholders are counted, so the two agree on
 * what a placeholder is. Amounts stay text throughout: ReadDecimal splits the digits, ScaleDown
 * may move the point, and Show adds the marks. Times are first cut to whole seconds and then
 * split.
 */
#include "Common/Functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "Host/Io/AppConst.h"
#include "Host/Io/Encoding.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Clock.h"
#include "Host/Runtime/Json.h"
#include "Host/Runtime/Log.h"

namespace meja {
namespace {

constexpr std::string_view kDigits = "0123456789";

// The length covers the whole placeholder from its percent sign, so Expand knows how much to skip;
// `whole` marks a %d.
struct Placeholder {
  std::size_t length;
  std::size_t width;
  char fill;
  bool whole;
};

// Reads the placeholder with which the text begins, if it does.
std::optional<Placeholder> ReadPlaceholder(std::string_view text) {
  constexpr std::size_t kLongest = 4;  // "%02d"
  if (!text.starts_with('%')) return std::nullopt;
  const std::size_t kind = text.find_first_not_of(kDigits, 1);
  // When only digits follow, find_first_not_of gives npos, which the first test catches before
  // text[kind] is read. A longer form such as "%100d" is refused too and stays in the text as it
  // is.
  if (kind >= kLongest || (text[kind] != 's' && text[kind] != 'd')) return std::nullopt;
  // "%02d" gives width 2 and fill '0'. In "%d" the width text is empty, which ToInteger refuses,
  // so the width is 0.
  const auto width = static_cast<std::size_t>(ToInteger(text.substr(1, kind - 1)).value_or(0));
  return Placeholder{kind + 1, width, text[1] == '0' ? '0' : ' ', text[kind] == 'd'};
}

std::string Fill(const Placeholder& placeholder, std::string value) {
  const std::size_t point = value.find('.');
  // Under %d "12.7" becomes "12", but text whose part before the point is no integer is left
  // whole.
  if (placeholder.whole && point != value.npos && ToInteger(value.substr(0, point))) {
    value.resize(point);
  }
  if (value.size() < placeholder.width) {
    // Zeros go between the sign and the digits: -5 under "%03d" gives "-05".
    const bool afterSign = placeholder.fill == '0' && value.starts_with('-');
    value.insert(afterSign ? 1 : 0, placeholder.width - value.size(), placeholder.fill);
  }
  return value;
}

// Copies the template, asking `fill` for the text of each placeholder.
template <class Filler>
std::string Expand(std::string_view pattern, Filler fill) {
  std::string text;
  while (!pattern.empty()) {
    if (const auto placeholder = ReadPlaceholder(pattern)) {
      text += fill(*placeholder);
      pattern.remove_prefix(placeholder->length);
    } else {
      text += pattern.front();
      // "%%" leaves a single percent sign; any other character that starts no placeholder is
      // copied.
      pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
    }
  }
  return text;
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

// An amount as digits, so that no size of it loses precision.
struct Decimal {
  std::string sign;
  std::string whole;
  std::string fraction;
};

std::optional<Decimal> ReadDecimal(std::string_view text) {
  Decimal decimal;
  if (text.starts_with('-')) {
    decimal.sign = "-";
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  decimal.whole = text.substr(0, point);
  if (point != text.npos) decimal.fraction = text.substr(point + 1);
  const std::string digits = decimal.whole + decimal.fraction;
  // Text such as ".5" or "1e+20" is refused, and the number functions then return it unchanged.
  if (decimal.whole.empty() || digits.find_first_not_of(kDigits) != digits.npos) return {};
  // Leading zeros go, but the last digit stays, so "007" becomes "7" and "000" becomes "0".
  // ScaleDown relies on the whole part never being empty.
  decimal.whole.erase(0, std::min(decimal.whole.find_first_not_of('0'), decimal.whole.size() - 1));
  return decimal;
}

constexpr std::size_t kGroupDigits = 3;
constexpr std::size_t kShownDecimals = 2;

std::string Show(Decimal decimal) {
  // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567 and
  // then 1,234,567.
  for (std::size_t end = decimal.whole.size(); end > kGroupDigits; end -= kGroupDigits) {
    decimal.whole.insert(end - kGroupDigits, 1, DigitGroupMark());
  }
  // Further decimals are cut, not rounded, so 1.999 shows as 1.99. Trailing zeros go next, and
  // with them the mark when nothing is left.
  std::string fraction = decimal.fraction.substr(0, kShownDecimals);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (fraction.empty()) return decimal.sign + decimal.whole;
  return decimal.sign + decimal.whole + DecimalMark() + fraction;
}

// A reader in Indonesia takes "500,000" for five hundred with decimals.
bool GroupsWithDots() { return Client::Exists() && resMgr().language() == "id"; }

// Moves the point to the largest unit that the amount reaches, and gives that unit.
const char* ScaleDown(Decimal& decimal) {
  constexpr const char* kUnits[] = {"", "K", "M", "B"};
  // 1234567 has seven digits, so unit 2 gives "M" and the point moves behind the 1, which Show
  // prints as 1.23. The cap keeps larger amounts in billions, as in 1,234.56B.
  const std::size_t unit =
      std::min((decimal.whole.size() - 1) / kGroupDigits, std::size(kUnits) - 1);
  const std::size_t point = decimal.whole.size() - unit * kGroupDigits;
  // The digits behind the new point must be copied before the next line cuts them off.
  decimal.fraction.insert(0, decimal.whole, point);
  decimal.whole.resize(point);
  return kUnits[unit];
}

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

int64_t WholeSeconds(double seconds) {
  constexpr double kLongest = 1e15;
  // NaN fails the comparison and gives 0. The cap comes before the cast, which is undefined for a
  // double beyond int64_t.
  return seconds > 0 ? static_cast<int64_t>(std::min(seconds, kLongest)) : 0;
}

}  // namespace

// Fifteen significant digits hide binary rounding, so 0.1 + 0.2 gives "0.3".
TextValue::TextValue(double value) : text(fmt::format("{:.15g}", value)) {}

std::string FormatValues(std::string_view pattern, const std::vector<TextValue>& values) {
  auto next = values.begin();
  return Expand(pattern, [&](const Placeholder& placeholder) {
    // Placeholders beyond the last value become empty, and surplus values are ignored.
    return next == values.end() ? std::string() : Fill(placeholder, (next++)->text);
  });
}

int CountPlaceholders(std::string_view pattern) {
  int count = 0;
  Expand(pattern, [&](const Placeholder&) {
    ++count;
    return "";
  });
  return count;
}

bool IsDebugLogOn() { return Module<AppConst>().isDebug; }

void LogValues(std::initializer_list<TextValue> values) {
  std::string line;
  for (const TextValue& value : values) {
    if (&value != values.begin()) line += ", ";
    line += value.text;
  }
  LogDebug(line);
}

void logError(std::string_view line) { LogError(line); }

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  // Runs of separators yield no empty pieces: "a,,b" split at commas gives "a" and "b".
  for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const std::size_t end = text.find_first_of(separators, start);
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::optional<int64_t> ToInteger(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The number must fill the whole text and fit, so "12a", " 12", "+12" and the empty text give
  // nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<int64_t> ReadInteger(const Json& value) {
  const int64_t number = value.Int64(0);
  if (number != value.Int64(1)) return std::nullopt;  // Both were the fallback.
  return number;
}

std::string toHex(int64_t value) { return value == 0 ? "0" : fmt::format("{:#x}", value); }

// Positions count from 1 at the lowest digit: GetBit(472, 2, 10) divides once and gives 7.
// Positions beyond the number give 0.
int GetBit(int64_t value, int position, int base) {
  while (--position > 0 && value != 0) value /= base;
  return static_cast<int>(value % base);
}

int CharacterCount(std::string_view text) {
  return static_cast<int>(text.size() - std::ranges::count_if(text, ContinuesCharacter));
}

// Only a character's first byte uses up the limit, so the last character allowed keeps all its
// bytes.
std::string CutToCharacters(std::string_view text, int limit) {
  std::size_t end = 0;
  while (end < text.size() && (ContinuesCharacter(text[end]) || limit-- > 0)) ++end;
  return std::string(text.substr(0, end));
}

std::string CutToBytes(std::string_view text, std::size_t limit) {
  limit = LetterBoundaryBefore(text, limit);
  while (limit > 0 && limit < text.size() && ContinuesCharacter(text[limit])) --limit;
  return std::string(text.substr(0, limit));
}

std::string Ellipsize(std::string_view text, std::size_t limit) {
  // The dots come on top of the limit.
  return CutToBytes(text, limit) + (text.size() > limit ? "..." : "");
}

// This mark and DecimalMark swap together: 1234.5 shows as "1.234,5" in Indonesian and as
// "1,234.5" otherwise.
char DigitGroupMark() { return GroupsWithDots() ? '.' : ','; }

char DecimalMark() { return GroupsWithDots() ? ',' : '.'; }

std::string numberFormat(const TextValue& amount) {
  const auto decimal = ReadDecimal(amount.text);
  return decimal ? Show(*decimal) : amount.text;
}

std::string numberString(const TextValue& amount) {
  auto decimal = ReadDecimal(amount.text);
  if (!decimal) return amount.text;
  const char* unit = ScaleDown(*decimal);
  return Show(*decimal) + unit;
}

std::string numberExact(const TextValue& amount) {
  auto decimal = ReadDecimal(amount.text);
  if (!decimal) return amount.text;
  ScaleDown(*decimal);
  // The short form is used only if its two decimals lose nothing: 1500000 gives "1.5M", but
  // 1234567 is written out as "1,234,567".
  const bool cut = decimal->fraction.find_first_not_of('0', kShownDecimals) != std::string::npos;
  return cut ? numberFormat(amount) : numberString(amount);
}

std::string getDHMSTime(double seconds) {
  if (!(seconds > 0)) return "0Day 00:00:00";
  const int64_t whole = WholeSeconds(seconds);
  const std::string time = getHMSTime(static_cast<double>(whole % kDay));
  // 90061 seconds give "01Day 01:01:01"; below one day the day part is left out.
  return whole < kDay ? time : Format("%02dDay %s", whole / kDay, time);
}

std::string UrlToName(std::string_view url) {
  // The query goes first, since it may hold slashes or dots of its own. "a/pic.png?x=1/2" gives
  // "pic"; without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text is kept.
  url = url.substr(0, url.find('?'));
  url = url.substr(url.rfind('/') + 1);
  return std::string(url.substr(0, url.find('.')));
}

std::string getHMSTime(double seconds) {
  // Hours do not wrap at a day: 90000 seconds give "25:00:00".
  return Format("%02d:%s", WholeSeconds(seconds) / kHour, getMSTime(seconds));
}

std::string getHMTime(double seconds) {
  const int64_t whole = WholeSeconds(seconds);
  return Format("%02d:%02d", whole / kHour, whole % kHour / kMinute);
}

std::string getMSTime(double seconds) {
  const int64_t whole = WholeSeconds(seconds);
  // Full hours are dropped, so 3725 seconds give "02:05"; getHMSTime puts them in front.
  return Format("%02d:%02d", whole % kHour / kMinute, whole % kMinute);
}

std::string Today() { return Module<Clock>().Format("%Y-%m-%d"); }

}  // namespace meja
