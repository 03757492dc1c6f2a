#include "Host/Scene/Internal/Bytecode.h"

#include <QtQml/qqmlprivate.h>

#include <QDir>
#include <QMutex>
#include <QResource>
#include <QUrl>
#include <map>

namespace meja {
namespace {

struct Unit {
  QByteArray bytes;
  QQmlPrivate::CachedQmlUnit cached;
};

// Qt's hook carries no context, is called from its loader's thread too, and holds on to what it is
// given beyond the life of an engine. So the unpacked units belong to the process.
const QQmlPrivate::CachedQmlUnit* FindUnit(const QUrl& url) {
  static QMutex mutex;
  static std::map<QString, Unit> units;
  if (url.scheme() != "qrc") return nullptr;
  const QResource resource(":/Bytecode" + QDir::cleanPath(url.path()) + 'c');
  if (!resource.isValid()) return nullptr;

  const QMutexLocker lock(&mutex);
  Unit& unit = units[resource.fileName()];
  if (unit.bytes.isEmpty()) {
    unit.bytes = resource.uncompressedData();
    // Asking for writable data copies what was not packed, and so aligns it.
    unit.cached.qmlData = reinterpret_cast<const QV4::CompiledData::Unit*>(unit.bytes.data());
  }
  return &unit.cached;
}

}  // namespace

void InstallBytecode() {
  QQmlPrivate::RegisterQmlUnitCacheHook hook{.structVersion = 0, .lookupCachedQmlUnit = FindUnit};
  QQmlPrivate::qmlunregister(QQmlPrivate::QmlUnitCacheHookRegistration, quintptr(FindUnit));
  QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &hook);
}

}  // namespace meja
