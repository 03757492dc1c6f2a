// The system's clipboard. Provided by the shell or by a test.
#pragma once

#include <string>

namespace meja {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace meja
