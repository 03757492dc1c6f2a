#include "Features.h"

#include "Controller/BoxDestinations.h"
#include "Controller/Dialog/Store/StoreFeature.h"
#include "Controller/LoginCtrl.h"

namespace meja {

void RegisterFeatures() {
  // One call a line.
  RegisterBoxes();
  RegisterLogin();
  RegisterStore();
}

}  // namespace meja
