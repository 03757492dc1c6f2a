// Web requests, provided by the shell or by a test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Host/Runtime/Scope.h"

namespace meja {

struct WebForm {
  struct Field {
    std::string name;
    std::string value;
  };
  struct File {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string bytes;
  };

  std::vector<Field> fields;
  std::optional<File> file;  // With a file the form goes out as multipart.
};

struct WebResponse {
  std::string error;  // Empty on success.
  std::string body;
};

// Each request ends exactly once, never before the call returns, and at the latest after the
// time-out. Only http(s) addresses are fetched.
class HttpTransport {
 public:
  static constexpr int kTimeoutSeconds = 30;
  using Done = Callback<const WebResponse&>;

  virtual ~HttpTransport() = default;
  virtual void Post(const std::string& url, const WebForm& form, Done done) = 0;
  virtual void Get(const std::string& url, Done done) = 0;
};

}  // namespace meja
