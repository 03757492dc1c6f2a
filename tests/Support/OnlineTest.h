// A ClientTest whose client talks to the stand-in, `server`, which outlasts RestartClient.
#pragma once

#include "Support/ClientTest.h"
#include "Support/TestServer.h"

namespace meja {

class OnlineTest : public ClientTest {
 protected:
  void ProvideTransports(Client& client) override { server.Attach(client); }

  // Starts the application as main() does, and waits until the update check has let it go on.
  void Launch();
  // Starts the application and plays on to the lobby as a guest. The pop-ups that would greet the
  // player are skipped, whichever there are, so the lobby is at rest and takes taps.
  void EnterLobby();
  // After Launch, for a test of those pop-ups: taps the guest button, unless a remembered login is
  // under way, and returns once the start data has come.
  void LogInAsGuest();

  // Takes a guest through the HTTP login, the lobby login and the start data, with no screen and
  // no pop-up. It loads no goods list, and does not log in again after a reconnection.
  void SignIn();

  // The player's gold is what the stand-in's ledger holds.
  void ExpectGoldIsTheLedgers();
  // The red-dot tips of the server's start data as it would send them now, untouched by the
  // client's records.
  Json ServerTips();

  TestServer server;
};

}  // namespace meja
