// A JSON value that is safe to read whatever a server sent: nothing here throws, and a missing or
// mistyped member reads as the fallback. Keys keep their order, and null differs from absent.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace meja {

class Json {
 public:
  struct Member;

  Json();  // Absent.
  Json(std::nullptr_t);
  Json(bool value);
  Json(int64_t value);
  template <std::integral Integer>
  Json(Integer value) : Json(static_cast<int64_t>(value)) {}
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  // An object: `Json{{"page", 1}, {"name", name}}`. Absent members are left out.
  Json(std::initializer_list<Member> members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Object();
  static Json List(std::vector<Json> items = {});
  // Absent when the text is not JSON.
  static Json Parse(std::string_view text);
  // Compact text; empty for an absent value.
  std::string Dump() const;

  bool IsAbsent() const { return kind_ == Kind::Absent; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool HasValue() const { return !IsAbsent() && !IsNull(); }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsObject() const { return kind_ == Kind::Object; }

  // Numbers also read from numeric text. One that does not fit reads as the fallback.
  int Int(int fallback = 0) const;
  int64_t Int64(int64_t fallback = 0) const;
  double Number(double fallback = 0) const;
  bool Bool(bool fallback = false) const;
  // A number reads as its decimal text.
  std::string Text(std::string_view fallback = {}) const;

  // Absent when there is no such member or item.
  const Json& operator[](std::string_view key) const;
  const Json& At(std::size_t index) const;
  // Whether the member is there and not null.
  bool Has(std::string_view key) const { return (*this)[key].HasValue(); }
  // Empty for a value of another kind.
  const std::vector<Json>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }

  // These turn a value of another kind into an object or a list. Setting absent erases.
  Json& Set(std::string_view key, Json value);
  Json& Push(Json item);
  void Erase(std::string_view key);

  bool operator==(const Json& other) const;

  // Says whether an answer may be read at this path: "player.mid", "list[].id".
  using ReadCheck = bool (*)(std::string_view origin, std::string_view path);
  // In the test build, follows `root` from now on: every read of one of its members, in it or in
  // a copy, is put to `check`, and a read that it refuses is a fault. Elsewhere this does nothing.
  static void Watch(const Json& root, std::string_view origin, ReadCheck check);

 private:
  enum class Kind : uint8_t { Absent, Null, Bool, Integer, Real, Text, List, Object };
  friend struct JsonCodec;
  friend struct JsonWatch;

  const Json* Find(std::string_view key) const;

  Kind kind_ = Kind::Absent;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

struct Json::Member {
  std::string key;
  Json value;
};

}  // namespace meja
