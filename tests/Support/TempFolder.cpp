/*
 * Makes a folder that lives as long as its object.
 */
#include "Support/TempFolder.h"

#include <QDir>
#include <QTemporaryDir>

namespace meja {

TempFolder::TempFolder() {
  QTemporaryDir folder;
  if (!folder.isValid()) qFatal("cannot make a temporary folder");
  // Otherwise the local object would delete the folder when the constructor returns.
  folder.setAutoRemove(false);
  path_ = folder.path().toStdString();
}

TempFolder::~TempFolder() { QDir(QString::fromStdString(path_)).removeRecursively(); }

}  // namespace meja
