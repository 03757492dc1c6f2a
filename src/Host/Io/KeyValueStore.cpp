/*
 * Holds the values in memory as one JSON object and rewrites the whole file on a change.
 */
#include "Host/Io/KeyValueStore.h"

#include "Host/Io/Files.h"
#include "Host/Runtime/Log.h"

namespace meja {

// `path_` must stay declared before `values_`, which is read from it.
KeyValueStore::KeyValueStore()
    : path_(DataPath() + "values.json"), values_(Json::Parse(LoadFile(path_).value_or(""))) {}

void KeyValueStore::Set(std::string_view key, std::string_view value) {
  // An unchanged value needs no write, unless the last save failed: then this call tries again.
  if (values_[key] == Json(value) && !unsaved_) return;
  values_.Set(key, value);
  Save();
}

void KeyValueStore::Erase(std::string_view key) {
  if (!values_.Has(key) && !unsaved_) return;
  values_.Erase(key);
  Save();
}

void KeyValueStore::Save() {
  unsaved_ = !SaveFile(path_, values_.Dump());
  if (unsaved_) LogError("cannot write " + path_);
}

}  // namespace meja
