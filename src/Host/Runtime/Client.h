// The one owner of every host service and game module.
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace meja {

class Client {
 public:
  // Becomes the current client. Only one exists at a time.
  Client();
  // Cancels every task, then destroys the modules, the newest first.
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  static Client& Current();
  static bool Exists();

  // Installs the implementation of a service, before its first use.
  template <class Service, class Implementation>
  Implementation& Provide(std::shared_ptr<Implementation> implementation) {
    Add(typeid(Service), std::shared_ptr<Service>(implementation));
    return *implementation;
  }

  // The single instance of T: the one provided, or one made on first use.
  template <class T>
  T& Get() {
    if (void* found = Find(typeid(T))) return *static_cast<T*>(found);
    if constexpr (std::is_default_constructible_v<T>) {
      return *static_cast<T*>(Add(typeid(T), std::shared_ptr<T>(new T)));
    } else {
      AbortUnprovided(typeid(T));
    }
  }

 private:
  void* Find(const std::type_info& type) const;
  void* Add(const std::type_info& type, std::shared_ptr<void> module);
  [[noreturn]] static void AbortUnprovided(const std::type_info& type);

  struct Modules;
  std::unique_ptr<Modules> modules_;
};

// A module's constructor may reach other modules, but not in a circle; its destructor reaches none.
template <class T>
T& Module() {
  return Client::Current().Get<T>();
}

}  // namespace meja
