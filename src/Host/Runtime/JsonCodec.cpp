// Json to and from text. The only file that includes nlohmann, which is slow to compile.
#include <nlohmann/json.hpp>
#include <utility>

#include "Host/Runtime/Json.h"

namespace meja {

using Document = nlohmann::ordered_json;

// Converts between Json and the library's document, one node at a time and recursively. Parse
// limits the depth before Read runs, and Dump sends its value through Write. The order of the
// tests matters: an unsigned number above the int64 range becomes a double before the integer
// test, which would accept it too, and Write takes integers before other numbers, so
// 9007199254740993 keeps its last digit. An absent item in a list is written as null.
struct JsonCodec {
  static Json Read(const Document& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) {
      return value.get<double>();
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return nullptr;
    Json json = value.is_array() ? Json::List() : Json::Object();
    for (auto child = value.begin(); child != value.end(); ++child) {
      if (value.is_array()) {
        json.items_.push_back(Read(*child));
      } else {
        json.members_.push_back({child.key(), Read(*child)});
      }
    }
    return json;
  }

  static Document Write(const Json& json) {
    if (json.IsBool()) return json.Bool();
    if (json.kind_ == Json::Kind::Integer) return json.integer_;
    if (json.IsNumber()) return json.real_;
    if (json.IsText()) return json.text_;
    if (!json.HasValue()) return nullptr;
    Document value = json.IsList() ? Document::array() : Document::object();
    for (const Json& item : json.items_) value.push_back(Write(item));
    for (const auto& [key, member] : json.members_) value[key] = Write(member);
    return value;
  }
};

Json Json::Parse(std::string_view text) {
  // Values are copied and freed recursively, so a hostile depth would overflow the stack.
  constexpr int kMaxDepth = 64;
  bool isTooDeep = false;
  const auto limitDepth = [&](int depth, Document::parse_event_t, Document&) {
    // The flag is needed because a refused inner value is merely dropped, and the rest would still
    // parse.
    isTooDeep = isTooDeep || depth > kMaxDepth;
    return !isTooDeep;
  };
  const Document value = Document::parse(text, limitDepth, /*allow_exceptions=*/false);
  // Bad text gives absent, while the text "null" gives a null value.
  return value.is_discarded() || isTooDeep ? Json() : JsonCodec::Read(value);
}

std::string Json::Dump() const {
  if (IsAbsent()) return {};
  // Invalid UTF-8 is replaced, where the default handler would throw.
  return JsonCodec::Write(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace meja
