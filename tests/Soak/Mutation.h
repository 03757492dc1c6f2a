// Odd values, and messages with a field changed to such a value.
#pragma once

#include <string>

#include "Host/Runtime/Json.h"
#include "Soak/Dice.h"

namespace meja::soak {

// What no form expects: markup, format strings, paths, other scripts, huge numbers, nothing.
std::string OddText(Dice& dice);

// These change, drop or repeat one field at any depth, also inside a text that holds JSON, and
// describe the change.
std::string MutateJson(Json& value, Dice& dice);
// The body is a message of any type, or JSON text.
std::string MutateFrame(std::string& body, Dice& dice);

}  // namespace meja::soak
