// The actions that the activity centre's entries and the in-app web pages may run: nothing else
// that they name is run. Each opens its screen through Navigator, so that the centre includes none
// of what it opens.
#pragma once

#include <string_view>

#include "Host/Runtime/Json.h"

namespace meja {

struct ActivityAction {
  enum class Close {
    Stays,   // The centre stays open.
    After,   // The target opens first, then the centre closes.
    Before,  // The centre closes, then the target opens.
  };

  std::string_view name;
  Close close;
  // Whether this client has the screen; an entry whose action lacks it is drawn disabled.
  bool (*isServed)();
  // Runs the action with a web page's record, or an absent one. False when it did nothing: its
  // screen is not served or the record lacks what it needs. The centre then stays open.
  bool (*run)(const Json& args);
};

// The partner-app panel, shown inside the centre, is the centre's own business.
inline constexpr std::string_view kOpenMutualApp = "OpenMutualApp";
inline constexpr std::string_view kCloseMutualApp = "CloseMutualApp";

// Null for a name outside the table, the partner-app panel's two included.
const ActivityAction* FindActivityAction(std::string_view name);
// Whether a name belongs to the action table, the partner-app panel's two included.
bool IsActivityAction(std::string_view name);
// False only for an action of the table whose screen this client lacks: what would run it is
// drawn disabled.
bool IsActionServed(std::string_view name);

}  // namespace meja
