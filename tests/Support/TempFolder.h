// A folder of a test's own, removed with all that is in it.
#pragma once

#include <string>

namespace meja {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Without a closing slash.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace meja
