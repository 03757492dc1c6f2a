// The translated names of hold'em's hands and quick raises. A number that has none gives "".
#pragma once

#include <string>

namespace meja::poker {

// From 0, a high card, to 9, a royal flush.
std::string GetPokerTypeText(int pokerType);
// Of a BtnShowContent.
std::string QuickRaiseName(int content);

}  // namespace meja::poker
