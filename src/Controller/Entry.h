// Wires the buttons of the views that are no dialogs: the login screen and the lobby.
#pragma once

#include "Common/Navigator.h"
#include "Common/SoundName.h"
#include "Host/Scene/Node.h"
#include "Host/Scene/SoundManager.h"

namespace meja {

inline void AddAudibleClick(Scope& scope, Node button, std::function<void()> handler) {
  button.AddClick(scope, [handler = std::move(handler)] {
    soundMgr().PlayEffect(SoundName::Touch);
    handler();
  });
}

// A button that opens a destination, and is disabled when nobody serves that.
template <class Request>
void AddEntry(Scope& scope, Node button, Request request) {
  button.SetButton(Navigate().Has<Request>());
  AddAudibleClick(scope, button, [request] { Navigate().Open(request); });
}

}  // namespace meja
