/*
 * Holds any kind of JSON value in one class: kind_ says which field counts, and the others stay
 * zero or empty, which equality relies on. Reads turn a mismatch into the fallback or an absent
 * value, so a chain of [] needs no checks in between. Construction by copy or move, assignment and
 * destruction also report to JsonWatch, which in the test build maps a value's address to its
 * place in a watched tree and judges reads by that place.
 */
#include "Host/Runtime/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

#include "Host/Runtime/BuildChecks.h"
#include "Host/Runtime/Log.h"

namespace meja {
namespace {

const Json& Absent() {
  static const Json absent;
  return absent;
}

// Succeeds only when the number takes up the whole text: "12" reads, while "12px", " 12" and an
// empty text do not.
template <class Number>
bool ReadWhole(std::string_view text, Number& number) {
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  return error == std::errc() && end == last;
}

}  // namespace

// Which watched tree each value belongs to, and where in it. It is empty, and so costs a lookup of
// nothing, until something is watched, and only the test build watches.
struct JsonWatch {
  struct Tag {
    std::string origin;
    std::string path;
    Json::ReadCheck check;
  };

  // Keyed by address, so a destroyed value must leave the map, or the next value at that address
  // would inherit its place.
  std::unordered_map<const Json*, const Tag*> tags;
  std::map<std::pair<std::string, std::string>, std::unique_ptr<Tag>> pool;
  std::map<const Tag*, Json> absents;  // What a read of a missing member returns.
  std::set<std::pair<std::string, std::string>> refused;

  // Never destroyed: values that outlive it would look it up.
  static JsonWatch& Of() {
    // Each thread has its own watch, so a value marked on one thread is not followed on another.
    thread_local auto* watch = new JsonWatch;
    return *watch;
  }

  const Tag* TagOf(const Json* value) const {
    if (tags.empty()) return nullptr;
    const auto found = tags.find(value);
    return found == tags.end() ? nullptr : found->second;
  }

  // Gives the one tag for a place. Tags are never freed, so the raw pointers to them stay good.
  // The first check given for a place is kept.
  const Tag* Intern(const std::string& origin, std::string path, Json::ReadCheck check) {
    auto& tag = pool[{origin, path}];
    if (!tag) tag = std::make_unique<Tag>(Tag{origin, std::move(path), check});
    return tag.get();
  }

  // A key that holds a point or a bracket would pass for a deeper path or a list; it is escaped
  // so that it stays one key.
  static std::string PathKey(std::string_view key) {
    std::string escaped;
    for (const char c : key) {
      // The percent sign is escaped too, so that the key "a.b", which becomes "a%2Eb", differs
      // from a key that is literally "a%2Eb", which becomes "a%252Eb".
      if (c == '%')
        escaped += "%25";
      else if (c == '.')
        escaped += "%2E";
      else if (c == '[')
        escaped += "%5B";
      else
        escaped += c;
    }
    return escaped;
  }

  const Tag* Child(const Tag& parent, std::string_view key) {
    std::string path = parent.path.empty() ? PathKey(key) : parent.path + "." + PathKey(key);
    return Intern(parent.origin, std::move(path), parent.check);
  }

  // Tags a value and all below it. In {"list":[{"id":1}]} the paths are "", "list", "list[]" and
  // "list[].id"; all items of a list share one path.
  void Mark(const Json& value, const Tag* tag) {
    tags[&value] = tag;
    for (const Json& item : value.items_)
      Mark(item, Intern(tag->origin, tag->path + "[]", tag->check));
    for (const Json::Member& member : value.members_) Mark(member.value, Child(*tag, member.key));
  }

  // A copy or a move belongs where its source did.
  static void Follow(const Json* value, const Json* source) {
    if constexpr (!kIsCheckBuild) return;
    JsonWatch& watch = Of();
    if (const Tag* tag = watch.TagOf(source)) {
      watch.tags[value] = tag;
    } else if (!watch.tags.empty()) {
      // The target may have had a place of its own before the assignment, which its new content
      // does not belong to.
      watch.tags.erase(value);
    }
  }

  static void Forget(const Json* value) {
    if constexpr (!kIsCheckBuild) return;
    if (JsonWatch& watch = Of(); !watch.tags.empty()) watch.tags.erase(value);
  }

  // The value that a read returns: the member (an item, for an empty key), or an absent value
  // that is watched in its place.
  static const Json* Read(const Json* value, std::string_view key, const Json* found) {
    if constexpr (!kIsCheckBuild) return found;
    JsonWatch& watch = Of();
    const Tag* parent = watch.TagOf(value);
    if (!parent) return found;
    const Tag* tag = key.empty() ? watch.Intern(parent->origin, parent->path + "[]", parent->check)
                                 : watch.Child(*parent, key);
    // The check runs on each read of a member, but a refused place is logged once per thread.
    if (!key.empty() && !tag->check(tag->origin, tag->path) &&
        watch.refused.emplace(tag->origin, tag->path).second) {
      LogFault(tag->origin + " has no member \"" + tag->path +
               "\" in its catalog, yet it was read");
    }
    if (found) return found;
    // One absent value per place carries that place's tag, so in json["a"]["b"] the second read is
    // still checked as "a.b" when "a" is missing. A std::map never moves its entries, which both
    // the tag's address and the returned reference depend on.
    auto [absent, isNew] = watch.absents.try_emplace(tag);
    if (isNew) watch.tags[&absent->second] = tag;
    return &absent->second;
  }
};

void Json::Watch(const Json& root, std::string_view origin, ReadCheck check) {
  if constexpr (!kIsCheckBuild) return;
  JsonWatch& watch = JsonWatch::Of();
  watch.Mark(root, watch.Intern(std::string(origin), "", check));
}

Json::Json() = default;
Json::Json(std::nullptr_t) : kind_(Kind::Null) {}
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int64_t value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
Json::Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
// Goes through Set, so a repeated key keeps its first position and takes the last value.
Json::Json(std::initializer_list<Member> members) : kind_(Kind::Object) {
  for (const Member& member : members) Set(member.key, member.value);
}
Json::Json(const Json& other)
    : kind_(other.kind_),
      integer_(other.integer_),
      real_(other.real_),
      text_(other.text_),
      items_(other.items_),
      members_(other.members_) {
  JsonWatch::Follow(this, &other);
}

// The moved vectors hand over their storage, so the children keep their addresses and tags, and
// only this value has to follow. The source keeps its kind but loses its content; assign to it
// before reading it again.
Json::Json(Json&& other) noexcept
    : kind_(other.kind_),
      integer_(other.integer_),
      real_(other.real_),
      text_(std::move(other.text_)),
      items_(std::move(other.items_)),
      members_(std::move(other.members_)) {
  JsonWatch::Follow(this, &other);
}

Json::~Json() { JsonWatch::Forget(this); }

// By value, so that a value can be assigned one of its own members.
Json& Json::operator=(Json other) noexcept {
  kind_ = other.kind_;
  integer_ = other.integer_;
  real_ = other.real_;
  text_.swap(other.text_);
  items_.swap(other.items_);
  members_.swap(other.members_);
  JsonWatch::Follow(this, &other);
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

// A number outside int gives the fallback and is not cut down: 3000000000 reads as the fallback.
int Json::Int(int fallback) const {
  const int64_t wide = Int64(fallback);
  return std::in_range<int>(wide) ? static_cast<int>(wide) : fallback;
}

// Text is tried as an integer first, to keep all its digits; then "2.9" goes through Number and is
// truncated to 2.
int64_t Json::Int64(int64_t fallback) const {
  if (kind_ == Kind::Integer) return integer_;
  if (int64_t whole = 0; IsText() && ReadWhole(text_, whole)) return whole;
  const double real = Number(NAN);
  // NAN fails the comparison, so a value that is no number ends at the fallback. The limit also
  // keeps the cast defined, since 2^63 itself does not fit.
  return std::abs(real) < 0x1p63 ? static_cast<int64_t>(real) : fallback;
}

double Json::Number(double fallback) const {
  if (kind_ == Kind::Integer) return static_cast<double>(integer_);
  double real = real_;
  const bool isNumber = kind_ == Kind::Real || (IsText() && ReadWhole(text_, real));
  // The texts "inf" and "nan" do parse as doubles, but read as the fallback.
  return isNumber && std::isfinite(real) ? real : fallback;
}

// Text counts by its number: "0" is false and "1" is true, but "true" gives the fallback.
bool Json::Bool(bool fallback) const { return IsBool() ? integer_ != 0 : Number(fallback) != 0; }

std::string Json::Text(std::string_view fallback) const {
  if (IsText()) return text_;
  if (kind_ == Kind::Integer) return std::to_string(integer_);
  if (kind_ != Kind::Real) return std::string(fallback);
  // Enough for any finite double in fixed form: 1e308 has 309 digits, and 5e-324 takes 326
  // characters.
  char digits[400];
  return {digits, std::to_chars(digits, std::end(digits), real_, std::chars_format::fixed).ptr};
}

const Json* Json::Find(std::string_view key) const {
  const auto found = std::ranges::find(members_, key, &Member::key);
  return found == members_.end() ? nullptr : &found->value;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* found = JsonWatch::Read(this, key, Find(key));
  return found ? *found : Absent();
}

const Json& Json::At(std::size_t index) const {
  const Json* found = JsonWatch::Read(this, {}, index < items_.size() ? &items_[index] : nullptr);
  return found ? *found : Absent();
}

// A replaced member keeps its position. A new one may reallocate the members, so references taken
// from earlier reads must not be used afterwards. Setting an absent value on a text still leaves
// an empty object.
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
  // Only an integer and a real may match across kinds, so 1 equals 1.0.
  if (kind_ != other.kind_) return IsNumber() && other.IsNumber() && Number() == other.Number();
  const auto isShared = [&](const Member& member) {
    // Looks up with Find and not [], so that a comparison does not count as a read. Keys are
    // unique, so with equal sizes one direction is enough, and the order of members does not
    // matter.
    const Json* found = other.Find(member.key);
    return found && *found == member.value;
  };
  return integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
         items_ == other.items_ && members_.size() == other.members_.size() &&
         std::ranges::all_of(members_, isShared);
}

}  // namespace meja
