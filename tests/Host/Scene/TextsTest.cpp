// Holds the text keys of the sources, prefabs and atlases against assets/text/.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "Host/Runtime/Client.h"
#include "Host/Runtime/Json.h"
#include "Host/Scene/Assets.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/ResourceManager.h"
#include "Support/Sources.h"

namespace meja {
namespace {

constexpr const char* kLanguages[] = {"en", "id", "th"};

// U+4000 to U+9FFF, by the first of their three bytes.
bool HasChinese(std::string_view text) {
  // A search by single bytes is enough, because in UTF-8 these values only ever begin a character;
  // the bytes that follow lie between 0x80 and 0xBF.
  return text.find_first_of("\xE4\xE5\xE6\xE7\xE8\xE9") != text.npos;
}

// The cast matters: std::isalnum is undefined for the negative values that bytes of UTF-8 text
// take where char is signed.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Finds the literals that are keys: the argument of _txt or TextKey (also either arm of a `?:`
// there), and whatever is written in Chinese.
class KeyScanner {
 public:
  // Keeps only a view, so the source must outlive the scan. The keys are copied out and do not
  // depend on it.
  explicit KeyScanner(std::string_view source) : rest_(source) {}

  std::set<std::string> Scan() {
    // Blanks go first, so that a source ending in a comment or a newline ends the loop instead of
    // reaching rest_[0] with nothing left.
    while (SkipBlanks(), !rest_.empty()) {
      if (rest_.starts_with("R\"(")) {
        SkipPast(")\"");
      } else if (rest_[0] == '"' || rest_[0] == '\'') {
        TakeLiterals();
      } else {
        TakeToken();
      }
    }
    return keys_;
  }

 private:
  void SkipPast(std::string_view end) {
    // Without the end mark, all that is left is dropped, so an unclosed comment still ends the
    // scan.
    const std::size_t at = rest_.find(end);
    rest_.remove_prefix(at == rest_.npos ? rest_.size() : at + end.size());
  }

  void SkipBlanks() {
    for (;;) {
      rest_.remove_prefix(std::min(rest_.find_first_not_of(" \n"), rest_.size()));
      if (!rest_.starts_with("//") && !rest_.starts_with("/*")) return;
      SkipPast(rest_[1] == '/' ? "\n" : "*/");
    }
  }

  char Take() {
    // The end of the source reads as a newline, which also ends the loop over a literal in
    // TakeLiterals.
    const char c = rest_.empty() ? '\n' : rest_[0];
    rest_.remove_prefix(rest_.empty() ? 0 : 1);
    return c;
  }

  // Takes a whole word or a single other character, and notes for each bracket it opens whether a
  // literal directly inside may be a key. The last two tokens decide that: "_txt(" and "TextKey("
  // qualify, and so does "TextKey kKey{", where TextKey stands one token further back.
  void TakeToken() {
    std::size_t length = 1;
    if (IsWordChar(rest_[0])) {
      // A quote inside a word separates digits.
      while (length < rest_.size() && (IsWordChar(rest_[length]) || rest_[length] == '\''))
        ++length;
    }
    const std::string_view token = rest_.substr(0, length);
    rest_.remove_prefix(length);
    if (token == "(" || token == "{" || token == "[") {
      const bool namesAKey = beforeLast_ == "TextKey" && IsWordChar(last_[0]);
      takesKey_.push_back(last_ == "_txt" || last_ == "TextKey" || namesAKey);
    } else if ((token == ")" || token == "}" || token == "]") && takesKey_.size() > 1) {
      takesKey_.pop_back();
    }
    beforeLast_ = std::exchange(last_, token);
  }

  // Joins neighbouring literals into one text, as the C++ compiler does, even with a comment
  // between them. Escapes are undone, so that the text can equal the key in the JSON files: \n and
  // \t become the characters they name, and any other escaped character stands for itself.
  void TakeLiterals() {
    std::string text;
    const char quote = rest_[0];
    while (rest_.starts_with(quote)) {
      Take();
      for (char c = Take(); c != quote && c != '\n'; c = Take()) {
        const char escaped = c == '\\' ? Take() : '\0';
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped ? escaped : c;
      }
      SkipBlanks();
    }
    // The literal must fill its place between the tokens around it. In _txt(x == "no" ? "yes" :
    // "else") the token before "no" is "=", so only the two arms count. In _txt("prefix" + n) a
    // "+" follows, so the text is no key.
    const bool isWholeArgument =
        last_.find_first_of("({?:") == 0 && rest_.find_first_of(")}:") == 0;
    if (HasChinese(text) || (takesKey_.back() && isWholeArgument && !text.empty()))
      keys_.insert(text);
    beforeLast_ = std::exchange(last_, "\"");
  }

  std::string_view rest_;
  std::string_view last_ = ";";
  std::string_view beforeLast_;
  std::vector<bool> takesKey_{false};  // For each open bracket.
  std::set<std::string> keys_;
};

// The captions of an atlas that hold a word; "x2" and "VIP{n}" read the same in every language.
void CollectCaptions(const Json& entry, std::set<std::string>& keys) {
  const std::string text = entry["text"].Text();
  // Both letters lie in a to z when the smaller is at least 'a' and the larger at most 'z'. "Play"
  // has such a pair; "VIP" has none.
  const auto areSmallLetters = [](char a, char b) {
    return std::min(a, b) >= 'a' && std::max(a, b) <= 'z';
  };
  const bool hasWord =
      HasChinese(text) || std::ranges::adjacent_find(text, areSmallLetters) != text.end();
  if (hasWord && text.find('{') == text.npos) keys.insert(text);
  // Captions may sit at any depth, so both the items of arrays and the members of objects are
  // searched.
  for (const Json& item : entry.Items()) CollectCaptions(item, keys);
  for (const auto& member : entry.Members()) CollectCaptions(member.value, keys);
}

// "%s", "%d" and "%02d", which are filled in order.
std::vector<std::string> Placeholders(std::string_view text) {
  std::vector<std::string> placeholders;
  for (std::size_t at = 0; (at = text.find('%', at)) != text.npos; ++at) {
    const std::size_t end = text.find_first_not_of("0123456789", at + 1);
    // Nothing but digits follows the percent sign up to the end, as in "100%", so no placeholder
    // can come after it.
    if (end == text.npos) break;
    const std::string_view placeholder = text.substr(at, end - at + 1);
    if (text[end] == 's' || text[end] == 'd') placeholders.emplace_back(placeholder);
    // Steps over the second sign of an escaped percent. "%%d %02d" thus gives only "%02d";
    // otherwise the second sign would pair with the d.
    if (placeholder == "%%") ++at;
  }
  return placeholders;
}

// The added "$" stays last only if no tag is open; otherwise the closing of the tag comes after it
// in the styled text.
bool LeavesATagOpen(const std::string& markup) {
  return !MarkupToStyledText(markup + "$").ends_with('$');
}

TEST(Texts, TheScannerFindsKeysAndNothingElse) {
  // Next to the keys stand near misses: a key in a comment, a plain argument, a quote as a
  // character, a digit separator, an index inside _txt and a joined prefix.
  const char* source = R"source(
    // _txt("comment") 注释
    f(_txt("one \"a\"\n" /* */ "two"), "sprite", '"', 1'000, _txt(x == "no" ? "yes" : "else"));
    constexpr TextKey kKey{"named"}; g(TextKey("call"), _txt(row["member"]), _txt("prefix" + n));
    h("金币"); text: _txt('single')
  )source";
  const std::set<std::string> keys{"one \"a\"\ntwo", "yes",  "else",  "named",
                                   "call",           "金币", "single"};
  EXPECT_EQ(KeyScanner(source).Scan(), keys);
}

TEST(Texts, EveryKeyInUseIsTranslated) {
  std::set<std::string> translated;
  for (const std::string& path : ListAssets("text")) {
    const Json file = Json::Parse(ReadAsset(path));
    for (const auto& member : file.Members()) {
      // The set spans all the text files, so a key that two files define is found as well.
      EXPECT_TRUE(translated.insert(member.key).second) << "defined twice: " << member.key;
    }
  }
  std::map<std::string, std::set<std::string>> keysByFile;
  for (const char* ending : {".cpp", ".h", ".qml"}) {
    for (const std::string& path : SourceFiles("", ending)) {
      keysByFile[path] = KeyScanner(ReadSource(path)).Scan();
    }
  }
  for (const std::string& path : ListAssets("atlas")) {
    CollectCaptions(Json::Parse(ReadAsset(path)), keysByFile[path]);
  }
  // Gathers every missing key before failing, so that one run names them all.
  std::string missing;
  for (const auto& [path, keys] : keysByFile) {
    for (const std::string& key : keys) {
      if (!translated.contains(key)) missing += path + ": " + Json(key).Dump() + "\n";
    }
  }
  EXPECT_TRUE(missing.empty()) << "not in assets/text/:\n" << missing;
}

TEST(Texts, EveryTranslationKeepsItsPlaceholdersClosesItsTagsAndNeedsNoJoin) {
  for (const std::string& path : ListAssets("text")) {
    const Json file = Json::Parse(ReadAsset(path));
    EXPECT_TRUE(file.IsObject()) << path;
    for (const auto& [key, entry] : file.Members()) {
      // Where there is no English entry, the key itself is the English text.
      const std::string english = entry["en"].Text(key);
      // A key such as "ErrorCode_3" only names its text.
      const auto placeholders = Placeholders(Placeholders(key).empty() ? english : key);
      for (const std::string language : kLanguages) {
        // Only English may fall back to the key. In the other languages a missing entry gives an
        // empty text and fails below.
        const std::string text = language == "en" ? english : entry[language].Text();
        const std::string where = path + ", " + language + ": " + key;
        EXPECT_FALSE(text.empty() || HasChinese(text)) << "untranslated in " << where;
        // The order counts too, since the values are filled in one after the other.
        EXPECT_EQ(Placeholders(text), placeholders) << where;
        // A key that itself leaves a tag open allows its translations to do the same.
        EXPECT_TRUE(!LeavesATagOpen(text) || LeavesATagOpen(key)) << "open tag in " << where;
        // Padding is for a value that the code joins on, where the language has no say in the
        // join. One template of the key lets each language choose its own.
        EXPECT_FALSE(text.starts_with(' ') || text.ends_with(' ')) << "padded in " << where;
      }
    }
  }
}

TEST(Texts, AreReadInTheChosenLanguageOrShowAsTheirKey) {
  Client client;
  const Json file = Json::Parse(ReadAsset(ListAssets("text").at(0)));
  for (const char* language : kLanguages) {
    ASSERT_TRUE(resMgr().SetLanguage(language));
    // A refused language leaves the chosen one in place, which the lookups below depend on.
    EXPECT_FALSE(resMgr().SetLanguage("fr"));
    for (const auto& [key, entry] : file.Members()) EXPECT_EQ(_txt(key), entry[language].Text(key));
    EXPECT_EQ(_txt("no such key"), "no such key");
  }
}

}  // namespace
}  // namespace meja
