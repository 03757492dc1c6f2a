// The social network's login, profile and posts. Provided by the shell or by a test.
#pragma once

#include <string>

#include "Host/Runtime/Json.h"
#include "Host/Runtime/Scope.h"

namespace meja {

struct SocialLogin {
  bool ok = false;  // False after a failure or a cancel.
  std::string userId;
  std::string accessToken;
};

// No answer comes before the call that asked for it has returned.
class Social {
 public:
  virtual ~Social() = default;

  virtual void LoginFacebook(Callback<const SocialLogin&> done) = 0;
  virtual void LogoutFacebook() = 0;
  // A graph query such as "/me?fields=id,name". The answer is absent when it fails.
  virtual void GetFBUserInfo(const std::string& query, Callback<const Json&> done) = 0;
  // Tells whether the link was posted.
  virtual void FBShare(const std::string& link, Callback<bool> done) = 0;
  virtual void OpenFacebook(const std::string& pageUrl) = 0;
};

}  // namespace meja
