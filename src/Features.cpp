#include "Features.h"

#include "Controller/BoxDestinations.h"
#include "Controller/Dialog/Store/StoreFeature.h"

namespace meja {

void RegisterFeatures() {
  // One call a line.
  RegisterBoxes();
  RegisterStore();
}

}  // namespace meja
