/*
 * Follows the server's managed status with a bar; a tap on cancel sends a request and leaves isOn_
 * alone.
 */
#include "GameBase/TurnTable/HostedPlay.h"

#include "GameBase/TableControl.h"
#include "Net/Network.h"

namespace meja {

HostedPlay::HostedPlay(TableControl& owner, Node panel, int cancel,
                       std::function<void()> hideActions)
    : panel_(panel), hideActions_(std::move(hideActions)) {
  owner.AddClick(panel_.Child("BtnHostingCancel"), [cancel] { Net().Send(cancel); });
  panel_.SetActive(false);
}

void HostedPlay::ManagedChange(int status) {
  // Status 0, say, matches neither branch, so isOn_ keeps its value.
  if (status == kManagedOn) {
    hideActions_();
    isOn_ = true;
  } else if (status == kManagedOff) {
    isOn_ = false;
  }
  panel_.SetActive(isOn_);
}

}  // namespace meja
