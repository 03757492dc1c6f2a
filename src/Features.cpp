#include "Features.h"

namespace meja {

void RegisterFeatures() {
  // One call a line.
}

}  // namespace meja
