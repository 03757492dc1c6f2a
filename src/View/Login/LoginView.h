// The widgets of the login screen.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Binds the login buttons, the name and version labels and the loading indicator to the screen's
// root.
struct LoginView {
  static constexpr auto kPrefab = "LoginView";
  Node root;
  Node lbName = root.Child("LbName");
  Node lbVersion = root.Child("LbVersion");
  Node btnFacebook = root.Child("BtnFacebook");
  Node btnGuest = root.Child("BtnGuest");
  Node btnFeedBack = root.Child("BtnFeedBack");
  Node loading = root.Child("Loading");
  // Searched from loading, which must therefore be declared first.
  Node lbText = loading.Child("lbText");
};

}  // namespace meja
