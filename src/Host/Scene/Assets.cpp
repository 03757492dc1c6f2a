/*
 * Reads the files compiled in under `:/assets/` through Qt and returns standard strings, with
 * paths relative to that root.
 */
#include "Host/Scene/Assets.h"

#include <QDir>
#include <QFile>

namespace meja {
namespace {

QString ResourcePath(std::string_view path) {
  return ":/assets/" + QString::fromUtf8(path.data(), path.size());
}

}  // namespace

std::string ReadAsset(std::string_view path) {
  QFile file(ResourcePath(path));
  // A missing file and an empty one look the same to the caller.
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The folder stays in front of each name, so a path can go straight to ReadAsset.
std::vector<std::string> ListAssets(std::string_view folder) {
  std::vector<std::string> paths;
  for (const QString& name : QDir(ResourcePath(folder)).entryList(QDir::Files, QDir::Name)) {
    paths.push_back(std::string(folder) + "/" + name.toStdString());
  }
  return paths;
}

}  // namespace meja
