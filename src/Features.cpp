#include "Features.h"

#include "Controller/BoxDestinations.h"

namespace meja {

void RegisterFeatures() {
  // One call a line.
  RegisterBoxes();
}

}  // namespace meja
