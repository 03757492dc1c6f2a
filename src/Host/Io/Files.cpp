/*
 * Reads whole files through QFile and writes them through QSaveFile, which collects the bytes in a
 * temporary file and renames it over the target on commit.
 */
#include "Host/Io/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "Host/Io/AppConst.h"
#include "Host/Runtime/Client.h"

namespace meja {

std::optional<std::string> LoadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (path.empty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  // readAll has no failure result, so a read error shows only here. An empty file gives an empty
  // string, not nothing.
  if (file.error() != QFile::NoError) return std::nullopt;
  return bytes.toStdString();
}

bool SaveFile(const std::string& path, std::string_view bytes) {
  QSaveFile file(QString::fromStdString(path));
  if (!QDir().mkpath(QFileInfo(file.fileName()).absolutePath())) return false;
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  // A failed write is remembered: commit then returns false and leaves the target as it was.
  file.write(bytes.data(), bytes.size());
  return file.commit();
}

std::string DataPath() { return Module<AppConst>().dataFolder + "/"; }

}  // namespace meja
