/*
 * Loads and saves the settings file, with one table of text settings driving both ways. Loading
 * starts from the defaults in `AppConst`, refuses names it doesn't know, then overwrites and
 * checks each setting in table order, and stops at the first error. `platform` and `isDebug`
 * aren't texts, so they are handled by hand beside the table, in `ToJson` and in `Read`.
 */
#include "Host/Io/AppConst.h"

#include <fmt/format.h>

#include <bitset>

#include "Host/Io/Encoding.h"
#include "Host/Io/Files.h"
#include "Host/Io/WebAddress.h"
#include "Host/Runtime/Json.h"

namespace meja {
namespace {

constexpr std::size_t kByteMapSize = 256;
constexpr std::size_t kIvLength = 16;

bool IsFilled(std::string_view text) { return !text.empty(); }

// The key stays in base64 in the settings; decoding here is only a test.
bool IsBase64(std::string_view text) { return !text.empty() && FromBase64(text); }

// The sixteen characters are kept as text and are not decoded to eight bytes.
bool IsIv(std::string_view text) {
  return text.size() == kIvLength && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

// With 256 bytes and all 256 values seen, no value can occur twice, so the map is one to one and
// can be reversed. One repeated byte leaves another unseen and fails.
bool IsByteMap(std::string_view bytes) {
  std::bitset<kByteMapSize> seen;
  // Must be unsigned: a negative `char` would become an index far outside the bitset, and `set`
  // would throw.
  for (const unsigned char byte : bytes) seen.set(byte);
  return bytes.size() == kByteMapSize && seen.all();
}

// A setting whose default is not valid is thereby required.
struct TextSetting {
  std::string_view name;
  std::string AppConst::*member;
  // Null accepts any text, the empty one included.
  bool (*isValid)(std::string_view) = nullptr;
  std::string_view expected = "a text";
  // The file holds base64 while the member holds the decoded bytes; `ToJson` and `ReadText`
  // convert between them.
  bool base64 = false;
};

constexpr std::string_view kByteMapForm = "base64 of 256 different bytes";
// A new text setting needs a row here, or `Read` refuses its name and `SaveSettings` leaves it
// out.
constexpr TextSetting kTextSettings[] = {
    {"httpUrl", &AppConst::httpUrl, IsWebAddress, "an http or https address"},
    {"packageId", &AppConst::packageId, IsFilled, "a text that is not empty"},
    {"publicKey", &AppConst::publicKey, IsBase64, "base64 of an RSA public key"},
    {"envelopeIv", &AppConst::envelopeIv, IsIv, "16 hexadecimal characters"},
    {"sendByteMap", &AppConst::sendByteMap, IsByteMap, kByteMapForm, true},
    {"recvByteMap", &AppConst::recvByteMap, IsByteMap, kByteMapForm, true},
    {"productId", &AppConst::productId},
    {"productName", &AppConst::productName},
    {"versionName", &AppConst::versionName},
    {"language", &AppConst::language, IsLanguage, "en, id or th"},
    {"dataFolder", &AppConst::dataFolder},
    {"reportKey", &AppConst::reportKey},
    {"reportErrorKey", &AppConst::reportErrorKey},
    {"customerServicePhone", &AppConst::customerServicePhone},
    {"customerServiceLineId", &AppConst::customerServiceLineId},
    {"pushId", &AppConst::pushId},
    {"appsFlyerId", &AppConst::appsFlyerId},
    {"socialGraphUrl", &AppConst::socialGraphUrl},
};

// Also gives `Read` its list of known names, so a setting that is missing here can't be loaded.
Json ToJson(const AppConst& settings) {
  Json file;
  for (const TextSetting& setting : kTextSettings) {
    const std::string& value = settings.*setting.member;
    file.Set(setting.name, setting.base64 ? ToBase64(value) : value);
  }
  return file.Set("platform", settings.platform).Set("isDebug", settings.isDebug);
}

std::string MustBe(std::string_view name, std::string_view expected) {
  return fmt::format("\"{}\" must be {}", name, expected);
}

// Gives what is wrong, or an empty text.
std::string ReadText(const Json& given, const TextSetting& setting, AppConst& settings) {
  std::string& value = settings.*setting.member;
  if (!given.IsAbsent()) {
    if (!given.IsText() && !given.IsNumber()) return MustBe(setting.name, setting.expected);
    // Broken base64 becomes an empty text, which `IsByteMap` then refuses by its length. The value
    // is stored before it is checked.
    value = setting.base64 ? FromBase64(given.Text()).value_or("") : given.Text();
  }
  // Runs on a default too. An absent `language` passes if its default is one of the three names;
  // an absent setting with an invalid default is reported as missing.
  if (!setting.isValid || setting.isValid(value)) return {};
  return given.IsAbsent() ? fmt::format("\"{}\" is missing", setting.name)
                          : MustBe(setting.name, setting.expected);
}

std::string Read(const Json& file, AppConst& settings) {
  if (!file.IsObject()) return "it is not a JSON object";
  const Json known = ToJson(settings);
  for (const Json::Member& member : file.Members()) {
    // Comes before any value is read, so a misspelt name gives an error instead of quietly leaving
    // the default in force. `Dump` puts the name in quotes.
    if (!known.Has(member.key)) return fmt::format("{} is not a setting", Json(member.key).Dump());
  }
  for (const TextSetting& setting : kTextSettings) {
    if (auto error = ReadText(file[setting.name], setting, settings); !error.empty()) return error;
  }
  // Wrong types are refused first, so the fallbacks below stand for absent settings only.
  if (file.Has("platform") && !file["platform"].IsNumber()) return MustBe("platform", "a number");
  if (file.Has("isDebug") && !file["isDebug"].IsBool()) return MustBe("isDebug", "true or false");
  settings.platform = file["platform"].Int(settings.platform);
  settings.isDebug = file["isDebug"].Bool(settings.isDebug);
  return {};
}

}  // namespace

bool IsLanguage(std::string_view name) { return name == "en" || name == "id" || name == "th"; }

LoadedSettings LoadSettings(const std::string& path) {
  LoadedSettings loaded;
  const auto text = LoadFile(path);
  const std::string error = text ? Read(Json::Parse(*text), loaded.settings) : "it cannot be read";
  // After an error `settings` may be partly filled, so callers must look at `error` before they
  // use them.
  if (!error.empty()) loaded.error = fmt::format("settings file {}: {}", path, error);
  return loaded;
}

bool SaveSettings(const std::string& path, const AppConst& settings) {
  // One setting a line, since people edit this file.
  const Json file = ToJson(settings);
  std::vector<std::string> lines;
  for (const Json::Member& member : file.Members()) {
    lines.push_back(fmt::format("  \"{}\": {}", member.key, member.value.Dump()));
  }
  // Doubled braces print as single ones. The comma is a separator, so none follows the last
  // setting, which JSON wouldn't allow.
  return SaveFile(path, fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")));
}

}  // namespace meja
