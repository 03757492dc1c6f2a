// The system's share sheet. Provided by the shell or by a test.
#pragma once

#include <string>

namespace meja {

class Share {
 public:
  virtual ~Share() = default;

  // A picture of the screen as it is drawn now, in a file that the share sheet can take: its
  // path, or empty when none could be made.
  virtual std::string CaptureScreenshot() = 0;
  // `picture` is a path from CaptureScreenshot, or empty for text alone.
  virtual void OpenShareView(const std::string& title, const std::string& text,
                             const std::string& picture) = 0;
  void OpenShareView(const std::string& title, const std::string& text) {
    OpenShareView(title, text, {});
  }
};

}  // namespace meja
