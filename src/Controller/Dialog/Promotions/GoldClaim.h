// The answer to a claim of gold, which must count however late it comes.
#pragma once

#include <functional>

#include "Host/Runtime/Json.h"
#include "Host/Runtime/Scope.h"

namespace meja {

// The handler to send a claim with, on a scope that outlives the dialog. A good answer sets the
// gold of the player who claimed; then `show` hears any answer, unless its dialog has closed.
std::function<void(const Json&)> CreditThen(Callback<const Json&> show);

}  // namespace meja
