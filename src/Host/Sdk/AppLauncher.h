// Opens another app of the device by its identifier, as a partner campaign asks. Provided by the
// shell or by a test.
#pragma once

#include <functional>
#include <string>

namespace meja {

class AppLauncher {
 public:
  virtual ~AppLauncher() = default;

  // Leaving for the other app pauses the game, and coming back resumes it, as the platform's own
  // switch between apps does.
  virtual void OpenApplication(const std::string& appId) = 0;

  // How the game is told that the player left for the other app and came back.
  void SetVisitHooks(std::function<void()> leave, std::function<void()> back) {
    leave_ = std::move(leave);
    back_ = std::move(back);
  }

 protected:
  void Leave() const {
    if (leave_) leave_();
  }
  void Back() const {
    if (back_) back_();
  }

 private:
  std::function<void()> leave_;
  std::function<void()> back_;
};

}  // namespace meja
