// Secrets in the system keychain, or in memory where there is none.
#pragma once

#include <memory>

#include "Host/Io/SecretStore.h"
#include "Host/Runtime/Scope.h"

namespace meja {

// All secrets share the one keychain entry of that name. No call waits for the keychain: `loaded`
// runs later, when what it holds can be read or it has turned out to be missing.
std::shared_ptr<SecretStore> MakeKeychainSecretStore(const std::string& entry, Callback<> loaded);

}  // namespace meja
