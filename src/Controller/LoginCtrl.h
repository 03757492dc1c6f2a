// The login road: from the login screen over the HTTP login, the goods list and the socket to the
// lobby, and back at a logout. It also logs in to the lobby again after every reconnection.
#pragma once

#include <cstdint>
#include <vector>

#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Scope.h"
#include "View/Login/LoginView.h"

namespace meja {

inline constexpr Event<> kLoginSent{"LoginSent"};

class LoginCtrl {
 public:
  LoginCtrl();

  // Opens the login screen, which replays the last kind of login or lets the player choose.
  void New();
  // Publishes Logout_Lobby, on which the lobby hides, and brings the login screen back. With
  // `relogin` it signs the player in again by itself.
  void Logout(bool relogin = false);

 private:
  enum class Stage { HttpSent, HttpAnswered, GoodsLoaded, LobbyLoginSent, LobbyAnswered };

  void ShowChoice(bool isChoosing) const;
  void LoginGuest();
  void LoginFacebook();
  void AskSocialLogin();
  void AskSocialProfile();
  void SendSocialLogin();
  void OnSocialFailure() const;
  void OnHttpAnswer(const Json& answer);
  void GiveUp();

  void LoginLobby();
  void OnLobbyAnswer(int roomId);
  void OnResume();
  void Close();

  void Reach(Stage stage);
  void LogDurations() const;

  LoginView view_{};
  // When each stage so far was reached, in milliseconds; empty while no login is being timed.
  std::vector<int64_t> stageTimes_;
  Scope screen_;
  Scope repeat_;  // Of a lobby login that has no answer yet.
  Scope logout_;
  Scope life_;
};

void RegisterLogin();

}  // namespace meja
