/*
 * Turns a sprite's name into its list of layers. Find looks the name up in its atlas and then in
 * the common one, and follows entries that are themselves names. Lookup tries the plain key, then
 * matches each pattern, and Substitute writes what was captured into a copy of the entry. Atlases
 * are read on first use and kept, unless Define has set them before.
 */
#include "Host/Scene/Atlas.h"

#include <algorithm>
#include <charconv>

#include "Host/Runtime/Log.h"
#include "Host/Scene/Assets.h"

namespace meja {
namespace {

constexpr std::string_view kCommonAtlas = "common";
// Bounds the lookups, so names that point at each other end as absent instead of looping: at most
// three aliases may precede the layers.
constexpr int kMaxAliasDepth = 4;

struct Capture {
  std::string placeholder;  // With its braces.
  // A view into the name being matched, which must outlive the capture.
  std::string_view text;
  Json value;  // A number where digits were asked for.
};
using Captures = std::vector<Capture>;

// Absent unless the text is a number, in digits alone, that fits.
Json ReadDigits(std::string_view text) {
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // from_chars accepts a minus sign, hence the last test. Empty text has already failed by then,
  // so text[0] exists.
  return error == std::errc() && end == text.end() && text[0] != '-' ? Json(number) : Json();
}

// `kind` is what follows the colon of a placeholder. Absent when the text is not of that kind.
Json ReadCapture(std::string_view kind, std::string_view text) {
  if (kind == "text") return text;
  const Json number = ReadDigits(text);
  if (kind.empty()) return number;
  const std::size_t dash = kind.find('-');
  // "1-9" splits into 1 and 9. Without a dash, npos + 1 wraps to 0 and both ends read the whole
  // kind, so "5" admits just 5.
  const bool isInRange = number.Int64() >= ReadDigits(kind.substr(0, dash)).Int64() &&
                         number.Int64() <= ReadDigits(kind.substr(dash + 1)).Int64();
  return isInRange ? number : Json();
}

bool Match(std::string_view pattern, std::string_view name, Captures& captures) {
  const std::size_t open = pattern.find('{');
  const std::size_t close = pattern.find('}', open);
  if (close == pattern.npos) return pattern == name;
  if (!name.starts_with(pattern.substr(0, open))) return false;
  name.remove_prefix(open);

  const std::string_view field = pattern.substr(open + 1, close - open - 1);
  const std::string_view label = field.substr(0, field.find(':'));
  // Without a colon the label fills the field, and the minimum keeps substr within it, which gives
  // an empty kind.
  const std::string_view kind = field.substr(std::min(label.size() + 1, field.size()));
  // Takes the longest text first and shortens it until the rest matches too: "a_{x:text}_{y}" on
  // "a_b_2_3" gives x "b_2" and y 3. A capture is added only after the rest has matched, so failed
  // tries leave none behind.
  for (std::size_t length = name.size(); length > 0; --length) {
    const std::string_view text = name.substr(0, length);
    Json value = ReadCapture(kind, text);
    if (value.HasValue() && Match(pattern.substr(close + 1), name.substr(length), captures)) {
      captures.push_back({"{" + std::string(label) + "}", text, std::move(value)});
      return true;
    }
  }
  return false;
}

Json Substitute(const Json& entry, const Captures& captures) {
  // Items are pushed one by one, so a list must start empty; an object starts as a copy whose
  // members are then overwritten.
  Json result = entry.IsList() ? Json::List() : entry;
  for (const Json& item : entry.Items()) result.Push(Substitute(item, captures));
  for (const auto& [key, member] : entry.Members()) result.Set(key, Substitute(member, captures));
  if (!entry.IsText()) return result;

  std::string text = entry.Text();
  for (const Capture& capture : captures) {
    // A text that is nothing but the placeholder takes the typed value, so "07" becomes the number
    // 7; within a longer text the characters "07" are kept.
    if (entry.Text() == capture.placeholder) return capture.value;
    if (const std::size_t at = text.find(capture.placeholder); at != text.npos) {
      text.replace(at, capture.placeholder.size(), capture.text);
    }
  }
  return text;
}

Json Lookup(const Json& entries, std::string_view name) {
  if (name.find('{') == name.npos && entries.Has(name)) return entries[name];
  for (const auto& [pattern, entry] : entries.Members()) {
    if (Captures captures; Match(pattern, name, captures)) return Substitute(entry, captures);
  }
  return {};
}

}  // namespace

Json Atlases::Find(std::string_view atlas, std::string_view name) {
  // The name itself serves as the first alias, so the loop needs no special case.
  Json entry = name;
  for (int depth = 0; entry.IsText() && depth < kMaxAliasDepth; ++depth) {
    const std::string current = entry.Text();
    // Each step starts again in the sprite's own atlas, so an alias from the common one can lead
    // back to it.
    entry = Lookup(Entries(atlas), current);
    if (entry.IsAbsent()) entry = Lookup(Entries(kCommonAtlas), current);
  }
  if (entry.IsObject()) entry = Json::List().Push(entry);
  return entry.IsList() ? Json::Object().Set("layers", entry) : Json();
}

void Atlases::Define(std::string_view atlas, Json entries) {
  atlases_.insert_or_assign(std::string(atlas), std::move(entries));
}

const Json& Atlases::Entries(std::string_view atlas) {
  // The result is stored even when it is no object, so the file is not read again at the next
  // lookup.
  if (!atlases_.contains(atlas)) {
    const std::string path = "atlas/" + std::string(atlas) + ".json";
    Json entries = Json::Parse(ReadAsset(path));
    if (!entries.IsObject()) LogFault(path + " is missing or is not a JSON object");
    Define(atlas, std::move(entries));
  }
  return atlases_.find(atlas)->second;
}

}  // namespace meja
