// The texts that the lottery's screens share: prices in short, countdowns, issue numbers, and the
// section that a hall slot belongs to.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace meja::lottery {

// A price in thousands, millions or billions: "0.50K", "1K", "1.23M", "2.50B". A quotient that is
// not whole keeps exactly two decimals, rounded as a fixed-point format rounds, so 999,999 reads
// "1000.00K". The point is the language's decimal mark.
std::string TransNumber(int64_t amount);

// "HH:MM:SS" of whole seconds; the hours are not limited to two digits ("100:00:00"). Nothing
// left reads "00:00:00".
std::string FormatCountdown(double seconds);
// The same three parts apart, for the hour, minute and second boxes.
std::array<std::string, 3> FormatCountdown2(double seconds);

// An issue number with at least four digits: "0042".
std::string DealWithNum(int64_t issue);

// The section of a hall slot: the first digit of its decimal text, 1 to 3; 0 for any other.
int GetTabType(int64_t slot);

}  // namespace meja::lottery
