// Short texts that last across runs, in one file in the data folder.
#pragma once

#include <string>
#include <string_view>

#include "Host/Runtime/Json.h"

namespace meja {

class KeyValueStore {
 public:
  // A missing or corrupt file reads as empty.
  KeyValueStore();

  // Empty when nothing is stored under the key.
  std::string Get(std::string_view key) const { return values_[key].Text(); }
  // A change is on the disk when these return.
  void Set(std::string_view key, std::string_view value);
  void Erase(std::string_view key);

 private:
  void Save();

  std::string path_;
  Json values_;
  bool unsaved_ = false;
};

}  // namespace meja
