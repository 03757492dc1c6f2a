// What the stand-in's HTTP methods and plain pages take and give.
#pragma once

#include <optional>
#include <string>

#include "Host/Io/HttpTransport.h"
#include "Host/Runtime/Json.h"

namespace meja::standin {

struct Account;

struct Request {
  std::string method;
  Json params;
  std::optional<WebForm::File> file;
  Account* player = nullptr;  // None without a valid token.
};

// A method returns its `data` as Json, or `Reply::Error(...)`.
struct Reply {
  Reply(Json answer = Json::Object()) : data(std::move(answer)) {}
  // The client shows the message, if there is one, in an alert.
  static Reply Error(int code, std::string message = {}, Json data = Json::Object());

  int code = 0;
  std::string message;
  Json data;
};

struct PageRequest {
  std::string path;  // What follows the prefix under which the page is served.
  Json query;        // An object of texts.
};

struct Page {
  std::string body;
  std::string contentType = "text/html; charset=utf-8";
};

// Copies the members of `extra` into `target`, descending into objects that both have.
void Merge(Json& target, const Json& extra);

}  // namespace meja::standin
