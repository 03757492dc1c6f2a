// The system's clipboard. Provided by the shell or by a test.
#pragma once

#include <string>

namespace meja {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  // The text with the picture in a file. False, and nothing is copied, when the file holds no
  // picture.
  virtual bool SetTextAndPicture(const std::string& text, const std::string& picture) = 0;
};

}  // namespace meja
