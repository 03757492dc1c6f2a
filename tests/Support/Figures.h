// Amounts as the player reads them in the language of the run, for comparing shown texts.
#pragma once

#include <string>
#include <string_view>

namespace meja {

// An English text with its amounts written as this run's language writes them, as _txt gives a
// key's text: in Indonesian "+3,000" reads "+3.000", "12.5K" reads "12,5K" and "0.99" "0,99";
// English and Thai keep them. Only a mark between two digits is an amount's.
std::string Figures(std::string_view english);
// The mark between the digit groups of an amount in this run's language: ',' or '.'.
char GroupMark();

}  // namespace meja
