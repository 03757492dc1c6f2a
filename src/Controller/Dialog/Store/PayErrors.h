// What the player is told when a payment fails.
#pragma once

#include <string>

namespace meja {

// Our own failure codes, beside those of the billing.
namespace CustomErrorCode {

inline constexpr int TimeOut = 702;
inline constexpr int Fail = 703;

}  // namespace CustomErrorCode

// A code without a text of its own reads as a plain failure.
std::string PayErrorText(int code);

}  // namespace meja
