// The system's share sheet. Provided by the shell or by a test.
#pragma once

#include <string>

namespace meja {

class Share {
 public:
  virtual ~Share() = default;
  virtual void OpenShareView(const std::string& title, const std::string& text) = 0;
};

}  // namespace meja
