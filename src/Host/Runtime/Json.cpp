#include "Host/Runtime/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace meja {
namespace {

const Json& Absent() {
  static const Json absent;
  return absent;
}

template <class Number>
bool ReadWhole(std::string_view text, Number& number) {
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  return error == std::errc() && end == last;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) : kind_(Kind::Null) {}
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int64_t value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
Json::Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::initializer_list<Member> members) : kind_(Kind::Object) {
  for (const Member& member : members) Set(member.key, member.value);
}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a value can be assigned one of its own members.
Json& Json::operator=(Json other) noexcept {
  kind_ = other.kind_;
  integer_ = other.integer_;
  real_ = other.real_;
  text_.swap(other.text_);
  items_.swap(other.items_);
  members_.swap(other.members_);
  return *this;
}

Json Json::Object() {
  Json object;
  object.kind_ = Kind::Object;
  return object;
}

Json Json::List(std::vector<Json> items) {
  Json list;
  list.kind_ = Kind::List;
  list.items_ = std::move(items);
  return list;
}

int Json::Int(int fallback) const {
  const int64_t wide = Int64(fallback);
  return std::in_range<int>(wide) ? static_cast<int>(wide) : fallback;
}

int64_t Json::Int64(int64_t fallback) const {
  if (kind_ == Kind::Integer) return integer_;
  if (int64_t whole = 0; IsText() && ReadWhole(text_, whole)) return whole;
  const double real = Number(NAN);
  return std::abs(real) < 0x1p63 ? static_cast<int64_t>(real) : fallback;
}

double Json::Number(double fallback) const {
  if (kind_ == Kind::Integer) return static_cast<double>(integer_);
  double real = real_;
  const bool isNumber = kind_ == Kind::Real || (IsText() && ReadWhole(text_, real));
  return isNumber && std::isfinite(real) ? real : fallback;
}

bool Json::Bool(bool fallback) const { return IsBool() ? integer_ != 0 : Number(fallback) != 0; }

std::string Json::Text(std::string_view fallback) const {
  if (IsText()) return text_;
  if (kind_ == Kind::Integer) return std::to_string(integer_);
  if (kind_ != Kind::Real) return std::string(fallback);
  char digits[400];
  return {digits, std::to_chars(digits, std::end(digits), real_, std::chars_format::fixed).ptr};
}

const Json& Json::operator[](std::string_view key) const {
  const auto found = std::ranges::find(members_, key, &Member::key);
  return found == members_.end() ? Absent() : found->value;
}

const Json& Json::At(std::size_t index) const {
  return index < items_.size() ? items_[index] : Absent();
}

Json& Json::Set(std::string_view key, Json value) {
  if (!IsObject()) *this = Object();
  const auto found = std::ranges::find(members_, key, &Member::key);
  if (value.IsAbsent()) {
    Erase(key);
  } else if (found != members_.end()) {
    found->value = std::move(value);
  } else {
    members_.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

Json& Json::Push(Json item) {
  if (!IsList()) *this = List();
  items_.push_back(std::move(item));
  return *this;
}

void Json::Erase(std::string_view key) {
  const auto found = std::ranges::find(members_, key, &Member::key);
  if (found != members_.end()) members_.erase(found);
}

bool Json::operator==(const Json& other) const {
  if (kind_ != other.kind_) return IsNumber() && other.IsNumber() && Number() == other.Number();
  const auto isShared = [&](const Member& member) { return other[member.key] == member.value; };
  return integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
         items_ == other.items_ && members_.size() == other.members_.size() &&
         std::ranges::all_of(members_, isShared);
}

}  // namespace meja
