// The game server's error push: shows the reason and runs what must follow from it.
#pragma once

#include <functional>
#include <string>

#include "Controller/ErrorCodes.h"
#include "Host/Runtime/Scope.h"

namespace meja {

class ErrorPushMsg;

class ErrorCtrl {
 public:
  // Listens for the rest of the run.
  void New();

 private:
  void OnError(const ErrorPushMsg& error);
  void Tell(const ErrorPushMsg& error, const std::string& text, FollowUp followUp);
  void ShowAndFollow(const std::function<void()>& show, FollowUp followUp);
  void AlertOfLogout(const std::string& text);

  Scope life_;
  Scope timedReason_;
  Scope dueLogout_;
};

}  // namespace meja
