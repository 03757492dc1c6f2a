/*
 * Turns amounts, countdowns, issue numbers and slot numbers into short display texts, with no
 * state kept between calls. FormatCountdown joins the parts that FormatCountdown2 cuts.
 */
#include "Controller/Dialog/Lottery/LotteryText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Common/Functions.h"

namespace meja::lottery {
namespace {

constexpr int64_t kThousand = 1'000;
constexpr int64_t kMillion = 1'000'000;
constexpr int64_t kBillion = 1'000'000'000;
// About three million years: enough for any countdown, and far from overflowing a whole second.
constexpr double kLongestCountdown = 1e14;

// The negated test sends NaN to 0 along with zero and negatives; the cap keeps the cast within
// int64_t.
int64_t WholeSeconds(double seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int64_t>(std::floor(std::min(seconds, kLongestCountdown)));
}

std::string TwoDigits(int64_t part) { return fmt::format("{:02d}", part); }

}  // namespace

std::string TransNumber(int64_t amount) {
  const auto [unit, letter] = amount >= kBillion   ? std::pair{kBillion, 'B'}
                              : amount >= kMillion ? std::pair{kMillion, 'M'}
                                                   : std::pair{kThousand, 'K'};
  // Whole multiples show no decimals, so 2,000 gives "2K"; 1,234 goes on to "1.23K", and 0 gives
  // "0K".
  if (amount % unit == 0) return fmt::format("{}{}", amount / unit, letter);
  std::string price =
      fmt::format("{:.2f}{}", static_cast<double>(amount) / static_cast<double>(unit), letter);
  std::ranges::replace(price, '.', DecimalMark());
  return price;
}

std::array<std::string, 3> FormatCountdown2(double seconds) {
  const int64_t whole = WholeSeconds(seconds);
  return {TwoDigits(whole / 3600), TwoDigits(whole % 3600 / 60), TwoDigits(whole % 60)};
}

std::string FormatCountdown(double seconds) {
  const auto [hours, minutes, rest] = FormatCountdown2(seconds);
  return hours + ":" + minutes + ":" + rest;
}

std::string DealWithNum(int64_t issue) { return fmt::format("{:04d}", issue); }

int GetTabType(int64_t slot) {
  // For 27 the digit is '2', so the section is 2; a negative slot starts with '-' and gives 0.
  const char first = std::to_string(slot).front();
  return first >= '1' && first <= '3' ? first - '0' : 0;
}

}  // namespace meja::lottery
