/*
 * Keeps one instance per type in two structures: a map for lookup and a list that records the
 * order of registration. Get makes a module before it calls Add, so whatever the module's
 * constructor reaches is registered earlier and destroyed later.
 */
#include "Host/Runtime/Client.h"

#include <cstdio>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Host/Runtime/Log.h"
#include "Host/Runtime/Scheduler.h"

namespace meja {
namespace {

Client* current = nullptr;

[[noreturn]] void Abort(const char* what, const char* detail = "") {
  std::fprintf(stderr, "meja: %s%s\n", what, detail);
  std::abort();
}

}  // namespace

struct Client::Modules {
  std::unordered_map<std::type_index, void*> byType;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> inOrder;
};

Client::Client() : modules_(std::make_unique<Modules>()) {
  if (current) Abort("a second client was made");
  // Set before the first module is made, because a module's constructor may call Module(), which
  // aborts without a current client.
  current = this;
  // Made first, so that they go last.
  Get<Log>();
  Get<Scheduler>();
}

Client::~Client() {
  Get<Scheduler>().Shutdown();
  while (!modules_->inOrder.empty()) {
    auto [type, module] = std::move(modules_->inOrder.back());
    modules_->inOrder.pop_back();
    module.reset();
    modules_->byType.erase(type);
  }
  current = nullptr;
}

Client& Client::Current() {
  if (!current) Abort("no client is running");
  return *current;
}

bool Client::Exists() { return current != nullptr; }

void* Client::Find(const std::type_info& type) const {
  const auto found = modules_->byType.find(type);
  return found == modules_->byType.end() ? nullptr : found->second;
}

void* Client::Add(const std::type_info& type, std::shared_ptr<void> module) {
  // A type that is already registered aborts, so Provide must come before the first Get of that
  // service.
  if (!modules_->byType.emplace(type, module.get()).second) Abort("made twice: ", type.name());
  return modules_->inOrder.emplace_back(type, std::move(module)).second.get();
}

void Client::AbortUnprovided(const std::type_info& type) { Abort("not provided: ", type.name()); }

}  // namespace meja
