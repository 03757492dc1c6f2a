/*
 * Changes one spot of a message in place and returns a path to it with what was done, such as
 * ".3.money = -1". MutateFrame takes a body as JSON or as protobuf fields, and hands each chosen
 * length-delimited field back to itself; MutateJson descends through objects, lists and texts that
 * hold JSON themselves. The descent ends in an odd value, a drop, a repeat or an added field.
 * Every choice comes from the Dice, so the same seed and input give the same change.
 */
#include "Soak/Mutation.h"

#include <fmt/format.h>
#include <google/protobuf/unknown_field_set.h>

namespace meja::soak {
namespace {

using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

// Drawn anew at each level, so the 3% chance to replace the whole value adds up with depth: three
// levels are passed with a chance of about 0.91.
constexpr double kGoDeeper = 0.97;
constexpr double kDrop = 0.08;
constexpr double kRepeat = 0.06;
constexpr double kAddField = 0.06;
constexpr double kChangeKind = 0.3;
// These count the copies added to the original, so 12 leaves 13 in all.
constexpr int kRepeats[] = {1, 2, 12};
constexpr int kHighestAddedField = 12;

int64_t OddNumber(int64_t old, Dice& dice) {
  // The sum is taken unsigned because INT64_MAX + 2 would overflow as a signed number; here it
  // wraps. The offset may be 0, which leaves the number as it was.
  const int64_t near = static_cast<int64_t>(static_cast<uint64_t>(old) + dice.Int(-2, 2));
  const int64_t small = dice.Int(1, 12);
  // Entries listed twice are twice as likely: near, small and 0 each take 2 of the 15 places.
  const int64_t numbers[] = {near,      near,      small,     small,     0,
                             0,         -1,        -1'000,    255,       1'000'000,
                             INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN, int64_t{1} << 40};
  return dice.OneOf(numbers);
}

Json OddValue(const Json& old, Dice& dice) {
  // Null, booleans, lists and objects always draw from the mixed values. A number or a text does
  // so in 30% of cases and otherwise keeps its kind.
  if (dice.Chance(kChangeKind) || !(old.IsNumber() || old.IsText())) {
    const Json others[] = {nullptr, true, -0.5, 1e300, "text", 7, Json::List(), Json::Object()};
    return dice.OneOf(others);
  }
  if (old.IsNumber()) return OddNumber(old.Int64(), dice);
  return OddText(dice);
}

// The list must not be empty, since Below divides by its size.
std::string MutateList(Json& list, Dice& dice) {
  std::vector<Json> items = list.Items();
  const std::size_t index = dice.Below(items.size());
  std::string change = " repeated";
  if (dice.Chance(kRepeat)) {
    // The item is copied first, because insert must not be given a reference into the vector that
    // it is growing.
    items.insert(items.end(), dice.OneOf(kRepeats), Json(items[index]));
  } else if (dice.Chance(kDrop)) {
    items.erase(items.begin() + index);
    change = " dropped";
  } else {
    change = MutateJson(items[index], dice);
  }
  list = Json::List(std::move(items));
  return fmt::format("[{}]{}", index, change);
}

std::string MutateObject(Json& object, Dice& dice) {
  // The pair is copied out, so changing value leaves the object alone until Set stores it.
  auto [key, value] = dice.OneOf(object.Members());
  const bool drops = dice.Chance(kDrop);
  const std::string change = drops ? " dropped" : MutateJson(value, dice);
  object.Set(key, drops ? Json() : value);
  return "." + key + change;
}

// Empty when the text holds no JSON record.
std::string MutateJsonText(std::string& text, Dice& dice) {
  Json inner = Json::Parse(text);
  // A bare number such as "7" is valid JSON but counts as plain text here, and the text stays
  // untouched.
  if (!inner.IsObject() && !inner.IsList()) return {};
  const std::string change = MutateJson(inner, dice);
  text = inner.Dump();
  return change;
}

std::string MutateField(UnknownField& field, Dice& dice) {
  if (field.type() == UnknownField::TYPE_VARINT) {
    const int64_t number = OddNumber(static_cast<int64_t>(field.varint()), dice);
    field.set_varint(static_cast<uint64_t>(number));
    return fmt::format(" = {}", number);
  }
  // Fixed-width numbers and groups are left alone, so a mutation can end without any change.
  if (field.type() != UnknownField::TYPE_LENGTH_DELIMITED) return " kept";
  return MutateFrame(*field.mutable_length_delimited(), dice);
}

// Reflects on the fields as the wire numbers them, so a new message needs no entry in any table.
std::string MutateFields(UnknownFieldSet& fields, Dice& dice) {
  // An empty message has no field to pick, so it always gets one; this also keeps the range of the
  // index below valid.
  if (fields.empty() || dice.Chance(kAddField)) {
    const int number = dice.Int(1, kHighestAddedField);
    // The 0 is a placeholder that MutateField replaces at once. AddVarint appends, so the new
    // field is the last one.
    fields.AddVarint(number, 0);
    return fmt::format(".{} added{}", number,
                       MutateField(*fields.mutable_field(fields.field_count() - 1), dice));
  }
  const int index = dice.Int(0, fields.field_count() - 1);
  const std::string name = fmt::format(".{}", fields.field(index).number());
  if (dice.Chance(kDrop)) {
    // Removes this one occurrence; other fields with the same number stay.
    fields.DeleteSubrange(index, 1);
    return name + " dropped";
  }
  if (!dice.Chance(kRepeat)) return name + MutateField(*fields.mutable_field(index), dice);
  // A separate set holds just the chosen field, because merging appends everything in its source.
  UnknownFieldSet copy;
  copy.AddField(fields.field(index));
  for (int left = dice.OneOf(kRepeats); left > 0; --left) fields.MergeFrom(copy);
  return name + " repeated";
}

}  // namespace

std::string OddText(Dice& dice) {
  const std::string texts[] = {"",
                               " ",
                               "0",
                               "-1",
                               "0.5",
                               "123456",
                               "99999999999999999999999",
                               "%s%d%n%",
                               "{}{0}{",
                               "[FF0000][b][url=file:///etc/passwd]x[-][-][",
                               "<img src='http://x.test/a.png'><b>&amp;",
                               "../../secret",
                               "\"}],\\",
                               "two\nlines\t",
                               "สวัสดีครับ น้ำ",
                               "你好😀👨‍👩‍👧",
                               "مرحبا",
                               std::string(300, 'W')};
  // Returned by value, as the array ends with the call.
  return dice.OneOf(texts);
}

std::string MutateJson(Json& value, Dice& dice) {
  if (dice.Chance(kGoDeeper)) {
    // Empty objects, empty lists and plain texts find nothing to descend into and fall through to
    // OddValue.
    if (!value.Members().empty()) return MutateObject(value, dice);
    if (!value.Items().empty()) return MutateList(value, dice);
    std::string text = value.Text();
    if (const std::string change = MutateJsonText(text, dice); !change.empty()) {
      // Stored as a text again, so JSON within a string stays a string.
      value = text;
      return change;
    }
  }
  value = OddValue(value, dice);
  return " = " + value.Dump();
}

std::string MutateFrame(std::string& body, Dice& dice) {
  if (dice.Chance(kGoDeeper)) {
    if (std::string change = MutateJsonText(body, dice); !change.empty()) return change;
    // Success doesn't prove that the body was a message: the text "hi" parses as field 13 with the
    // number 105, as 0x68 is 13 * 8 and 0x69 is 105.
    if (UnknownFieldSet fields; fields.ParseFromString(body)) {
      const std::string change = MutateFields(fields, dice);
      fields.SerializeToString(&body);
      return change;
    }
  }
  body = OddText(dice);
  // Dumping as JSON escapes line breaks, which keeps the description on one line.
  return " = " + Json(body).Dump();
}

}  // namespace meja::soak
