/*
 * Answers questions about the device from three modules: the lasting ids from KeyValueStore,
 * platform and language from AppConst, the rest from DeviceFacts.
 */
#include "Host/Io/DeviceUtil.h"

#include <QUuid>

#include "Host/Io/AppConst.h"
#include "Host/Io/KeyValueStore.h"
#include "Host/Runtime/Client.h"

namespace meja {
namespace {

// An empty stored value counts as missing and is replaced by a new random id. Renaming a key would
// therefore give an existing installation a new id.
std::string LastingId(std::string_view key, QUuid::StringFormat format) {
  auto& store = Module<KeyValueStore>();
  if (store.Get(key).empty()) store.Set(key, QUuid::createUuid().toString(format).toStdString());
  return store.Get(key);
}

}  // namespace

std::string DeviceUtil::GetUUID() const { return LastingId("device_uuid", QUuid::WithoutBraces); }

std::string DeviceUtil::GetDeviceID() const { return LastingId("device_id", QUuid::Id128); }

int DeviceUtil::GetPlatform() const { return Module<AppConst>().platform; }

std::string DeviceUtil::GetLanguageName() const { return Module<AppConst>().language; }

const DeviceFacts& DeviceUtil::facts() { return Module<DeviceFacts>(); }

}  // namespace meja
