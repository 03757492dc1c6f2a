// The texts that a player reads. Each file of assets/text/ holds one key a line:
//   "key": {"en": "...", "id": "...", "th": "..."}
// "en" is left out where the key is itself English. Of two files with one key, the first by name
// wins.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace meja {

class ResourceManager {
 public:
  ResourceManager();
  ~ResourceManager();

  // "en" (the default), "id" or "th"; false for any other. Texts already shown stay as they are.
  bool SetLanguage(std::string_view language);
  const std::string& language() const { return language_; }

  // A key without a translation reads as itself.
  std::string GetText(std::string_view key) const;

 private:
  struct Texts;
  std::unique_ptr<Texts> texts_;
  std::string language_ = "en";
};

ResourceManager& resMgr();

// A key that is kept in a table and translated later. Written `TextKey{"Store"}`, so that the test
// of the translations finds it.
struct TextKey {
  constexpr TextKey() = default;
  constexpr explicit TextKey(std::string_view key) : key(key) {}
  constexpr bool operator==(const TextKey&) const = default;

  std::string_view key;
};

std::string _txt(std::string_view key);
inline std::string _txt(TextKey text) { return _txt(text.key); }

}  // namespace meja
