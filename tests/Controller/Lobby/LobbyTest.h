// The lobby of a client in which every game can be entered, though no table ever opens.
#pragma once

#include "Common/Destinations/Lobby.h"
#include "Common/EventMessage.h"
#include "Controller/GameCtrl.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/FakeGame.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"

namespace meja {

class LobbyTest : public OnlineTest {
 protected:
  // A player of some standing: every game is open to him and offers its room list.
  LobbyTest() { server.account().exp = 8'600; }

  void EnterProduct(const std::string& product = "13") {
    platform().settings.productId = product;
    for (int id = 1; id <= GameId(GameType::GameSlotMachines); ++id) {
      Games().Register(ToGameType(id), game_);
    }
    Navigate().Register<TournamentScreen>([this](const auto&) { ++tournaments; });
    server.Silence(GameServerCmd::Login_Room_Req);
    EnterLobby();
  }

  // Comes back from a table of this game.
  void Play(GameType game) {
    Games().SetType(game);
    Games().Close();
    Advance(1s);
  }

  void SetSwitches(const Json& switches) {
    server.Extend("User.login", Json{{"switch", switches}});
  }
  int RoomLogins() { return server.Count(GameServerCmd::Login_Room_Req); }

  // Keeps the requests that a destination gets, in place of opening it.
  template <class Request>
  void Record(std::vector<Request>& requests) {
    Navigate().Register<Request>([&requests](const Request& asked) { requests.push_back(asked); });
  }

  int tournaments = 0;

 private:
  FakeGame game_;
};

}  // namespace meja
