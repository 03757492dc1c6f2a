// The destinations of the activity centre: the menu's entry and the login chain's daily showing.
#pragma once

namespace meja {

void RegisterActivity();

}  // namespace meja
