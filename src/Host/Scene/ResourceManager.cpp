/*
 * Parses every text file once, at construction, and answers each lookup from memory in the
 * language set at that moment. GetText goes through the files in the order they were listed, and
 * resMgr and _txt are short ways to it.
 */
#include "Host/Scene/ResourceManager.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "Host/Runtime/Client.h"
#include "Host/Runtime/Log.h"
#include "Host/Scene/Assets.h"

namespace meja {

// Qt's parsed objects are sorted by key, so they are searched as they are, with no table to build.
struct ResourceManager::Texts {
  std::vector<QJsonObject> files;
};

ResourceManager::ResourceManager() : texts_(std::make_unique<Texts>()) {
  for (const std::string& path : ListAssets("text")) {
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(ReadAsset(path)));
    if (!document.isObject()) LogFault(path + " is not a JSON object");
    // A document that is not an object yields an empty one, which lookups simply pass over.
    texts_->files.push_back(document.object());
  }
}

// Defined here because unique_ptr needs the complete Texts to delete it.
ResourceManager::~ResourceManager() = default;

bool ResourceManager::SetLanguage(std::string_view language) {
  if (language != "en" && language != "id" && language != "th") return false;
  language_ = language;
  return true;
}

std::string ResourceManager::GetText(std::string_view key) const {
  const QString name = QString::fromUtf8(key.data(), key.size());
  for (const QJsonObject& file : texts_->files) {
    const QJsonValue entry = file.value(name);
    // The first entry found settles the search: if it lacks the language, the key is returned and
    // later files are not tried.
    if (entry.isObject())
      return entry[QLatin1String(language_.c_str())].toString(name).toStdString();
  }
  return std::string(key);
}

ResourceManager& resMgr() { return Module<ResourceManager>(); }

std::string _txt(std::string_view key) { return resMgr().GetText(key); }

}  // namespace meja
