// The partner's events. Only a partner build passes them on.
#pragma once

#include <string_view>

#include "Common/BranchConfig.h"
#include "Common/LogEvent.h"
#include "Host/Runtime/Client.h"
#include "Host/Sdk/Analytics.h"

namespace meja {

inline void LogLumioEvent(std::string_view name, std::string_view value = {}) {
  if (BranchConfig::IsLumio()) Module<Analytics>().LogLumioEvent(name, value);
}

}  // namespace meja
