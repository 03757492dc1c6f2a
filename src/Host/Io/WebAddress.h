// The test that an address from outside must pass before it is opened or fetched.
#pragma once

#include <string_view>

namespace meja {

// Whether this is a well-formed http or https address with a host.
bool IsWebAddress(std::string_view url);

}  // namespace meja
