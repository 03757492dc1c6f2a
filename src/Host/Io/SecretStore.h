// Where tokens are kept: never in a file of ours. Provided by the shell or by a test.
#pragma once

#include <string>
#include <string_view>

#include "Host/Runtime/Json.h"

namespace meja {

class SecretStore {
 public:
  virtual ~SecretStore() = default;

  // Empty when nothing is stored under the key.
  virtual std::string Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, std::string_view secret) = 0;
  virtual void Erase(std::string_view key) = 0;
};

// Secrets that last as long as the run.
class MemorySecretStore final : public SecretStore {
 public:
  std::string Get(std::string_view key) const override { return secrets_[key].Text(); }
  void Set(std::string_view key, std::string_view secret) override { secrets_.Set(key, secret); }
  void Erase(std::string_view key) override { secrets_.Erase(key); }

 private:
  Json secrets_;
};

}  // namespace meja
