// What nearly every module needs: `_txt`, logging, text templates, amounts and time formats.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Scene/ResourceManager.h"

namespace meja {

class Json;

// A text or a number, as the text that a template or a log line takes.
struct TextValue {
  TextValue(std::string value) : text(std::move(value)) {}
  TextValue(std::string_view value) : text(value) {}
  TextValue(const char* value) : text(value) {}
  template <std::integral Integer>
  TextValue(Integer value) : text(std::to_string(value)) {}
  TextValue(double value);  // 0.99, 5, 12.5

  std::string text;
};

// Fills "%s", "%d", "%02d" and "%%" in order. A value is never read as a template, a placeholder
// without a value shows nothing, spare values are ignored, and any other '%' is literal.
std::string FormatValues(std::string_view pattern, const std::vector<TextValue>& values);
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  return FormatValues(pattern, {TextValue(values)...});
}
// How many values the template takes.
int CountPlaceholders(std::string_view pattern);

bool IsDebugLogOn();
void LogValues(std::initializer_list<TextValue> values);
// One line of the values joined with ", ", only in debug mode. Never pass it a secret.
template <class... Values>
void log(const Values&... values) {
  if (IsDebugLogOn()) LogValues({TextValue(values)...});
}
void logError(std::string_view line);

// The pieces between the separators, without empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators);
// The whole text as a decimal integer, or nothing.
std::optional<int64_t> ToInteger(std::string_view text);
// Nothing when the value does not read as a number.
std::optional<int64_t> ReadInteger(const Json& value);
// "0xff"; zero is "0".
std::string toHex(int64_t value);
// The digit at a position counted from the right, from 1.
int GetBit(int64_t value, int position, int base = 10);

// These count and cut UTF-8 text, never inside a character.
int CharacterCount(std::string_view text);
std::string CutToCharacters(std::string_view text, int limit);
// Never parts a letter from its marks either, so that a cut name does not read as another.
std::string CutToBytes(std::string_view text, std::size_t limit);
// The text itself, or its first `limit` bytes and "...".
std::string Ellipsize(std::string_view text, std::size_t limit);

// The marks that amounts are written with in the language played: the digit groups' and the
// decimal point's. Indonesian writes "12.480.000" and "12,5K"; English and Thai "12,480,000" and
// "12.5K". Whatever writes an amount by hand takes them from here.
char DigitGroupMark();
char DecimalMark();
// An amount in full: "12,480,000", "0.99".
std::string numberFormat(const TextValue& amount);
// An amount in short, never rounded up: "950", "12.5K", "1.25M", "3B".
std::string numberString(const TextValue& amount);
// For a price or a typed amount: short where that loses nothing ("15K"), else in full ("15,999").
std::string numberExact(const TextValue& amount);

// "01Day 01:01:01", without the days when there are none; "0Day 00:00:00" once the time is up.
std::string getDHMSTime(double seconds);
// "https://host/task/task_win.png?v=2" names the sprite "task_win".
std::string UrlToName(std::string_view url);
// "100:00:00": the hours are not limited to a day.
std::string getHMSTime(double seconds);
std::string getHMTime(double seconds);
// Whole hours are dropped.
std::string getMSTime(double seconds);
// The local date as "2024-12-31", by which once-a-day things are remembered.
std::string Today();

}  // namespace meja
