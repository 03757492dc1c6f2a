// The application as the system around it sees it. Provided by the shell or by a test.
#pragma once

#include <cstdint>
#include <string>

namespace meja {

class App {
 public:
  virtual ~App() = default;

  // Ends the application as closing its window does, after the caller has returned.
  virtual void Quit() = 0;
  // Opens a page in the browser. Anything but an http(s) address is refused. False when the page
  // could not be handed to a browser.
  virtual bool OpenURL(const std::string& url) = 0;
  // Whether the platform took the update over. A desktop has nothing that it could install.
  [[nodiscard]] virtual bool DownloadResource(const std::string& url, int64_t size) = 0;

  // The update check is over. Only from now on does the game hear of pause, resume, keys and the
  // end.
  void OnGameInited() { gameInited_ = true; }
  bool IsGameInited() const { return gameInited_; }

 private:
  bool gameInited_ = false;
};

}  // namespace meja
