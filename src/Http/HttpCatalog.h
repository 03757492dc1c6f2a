// What the client sends to each method of the HTTP API, what it reads of the answer, and what it
// does when the answer is a refusal. The test build holds every call and every read of an answer
// against it, so it stays true; the operator's reference is made from it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

// The fields of an answer or a broadcast that brings a reward: each total, with what was added
// beside it.
#define MEJA_REWARD_FIELDS                                                                   \
  "money:number money_add:number reward:number horn:number horn_add:number sortcard:number " \
  "sortcard_add:number remi_note:number remi_note_add:number gaple_note:number "             \
  "gaple_note_add:number gifts:list gifts[].gift_icon:text gifts[].gift_name:text "          \
  "gifts[].gift_id:number"

namespace meja::HttpCatalog {

// What the client does with a refusal: a code other than 0 and no message. (A message is shown,
// whatever the method.)
enum class Refusal {
  Quiet,   // It goes on as if nothing had been offered, and shows no box.
  Blocks,  // The login goes back to the choice of account.
  Stops,   // The start waits on a button that asks again.
};

struct Field {
  std::string_view name;  // "player.mid"; "list[]" is each element, "*" any key.
  std::string_view type;  // number, text, list, object, or any: as the server gave it.
};

struct Method {
  std::string_view name;
  // When the client calls it; empty where no screen calls it yet.
  std::string_view calledWhen;
  Refusal refusal = Refusal::Quiet;
  std::string_view onRefusal;  // What the player sees then, where it is more than nothing.
  // Space-separated fields, each "name:type".
  std::string_view params;
  std::string_view answer;
  // A start calls it, and a server that does not know it may answer with the refusal.
  bool isOptionalAtStart = false;
};

std::span<const Method> Methods();
const Method* Find(std::string_view method);
std::vector<Field> Fields(std::string_view list);

// Whether the client may send this parameter to the method.
bool Sends(const Method& method, std::string_view param);
// Whether the client reads the answer's member at this path, in the form of Json::Watch.
bool Reads(const Method& method, std::string_view path);
// Whether a list of fields in the form of Method::answer holds this path.
bool ListReads(std::string_view list, std::string_view path);
// The names of the types of Field.
bool IsType(std::string_view type);

}  // namespace meja::HttpCatalog
