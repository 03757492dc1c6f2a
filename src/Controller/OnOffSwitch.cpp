/*
 * Puts one on/off flag into both the switch's selected state and its coloured word.
 */
#include "Controller/OnOffSwitch.h"

namespace meja {

void ShowSwitch(Node toggle, bool isOn) {
  toggle.Set("selected", isOn);
  toggle.Child("Label").SetLabel(isOn ? "[a68f65]ON[-]" : "[a68f65]OFF[-]");
}

}  // namespace meja
