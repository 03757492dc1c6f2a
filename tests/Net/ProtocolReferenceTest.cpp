// The command tables: what they find wrong with a use, and the parts of docs/protocol.md that are
// drawn from them and from the decoders of tiles and cards.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "Common/Functions.h"
#include "Controller/BroadcastCatalog.h"
#include "GameBase/DominoTile.h"
#include "GameBase/PlayingCard.h"
#include "GameSlotMachines/PayLines.h"
#include "Host/Runtime/Json.h"
#include "Host/Scene/ResourceManager.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Http/HttpCatalog.h"
#include "Net/CommandCatalog.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/Proto/RoomServer99.pb.h"
#include "Support/ClientTest.h"
#include "Support/GeneratedDoc.h"

namespace meja {
namespace {

using enum Direction;

TEST(CommandTables, NameWhatIsWrongWithAUse) {
  // A small table with one row each for a message, JSON and an unread body keeps the expected
  // texts apart from the real tables. It is static because the constexpr kTable refers to it and
  // needs an address fixed at compile time.
  static constexpr Command kCommands[] = {
      {MEJA_COMMAND(GameServerCmd::Login_Game_Req), .direction = Out,
       .body = kMessage<LoginLobbyReqMsg>},
      {MEJA_COMMAND(GameServerCmd::MsgSync_Push), .direction = In, .body = JsonBody("relay")},
      {MEJA_COMMAND(GameServerCmd::Heart_Beat_Res), .direction = In, .body = kUnread},
  };
  constexpr CommandTable kTable{.title = "Test", .commands = kCommands};
  const CommandTable* const tables[] = {&kTable};
  const auto& login = LoginLobbyReqMsg::default_instance();
  const auto& other = LoginRoomReqMsg::default_instance();
  // A use is looked up by id and direction together, so 4098 to the client is unknown although the
  // table has it the other way. Without a message the use counts as bytes, which is a misuse of
  // 4098 unless it is marked as relayed. An unread body passes with nothing said about it.
  const struct {
    CommandUse use;
    std::string_view misuse;  // Empty for none.
  } kCases[] = {
      {{Out, 4098, &login}, ""},
      {{Out, 4098, nullptr, /*relays=*/true}, ""},
      {{In, 296}, ""},
      {{In, 4097}, ""},
      {{Out, 4098, &other},
       "Command 4098 (GameServerCmd::Login_Game_Req) from the client carries "
       "meja.LoginLobbyReqMsg, not meja.LoginRoomReqMsg"},
      {{Out, 4098},
       "Command 4098 (GameServerCmd::Login_Game_Req) from the client carries "
       "meja.LoginLobbyReqMsg, not bytes"},
      {{In, 4098, &login}, "Command 4098 to the client is in no command table"},
      {{In, 296, &login},
       "Command 296 (GameServerCmd::MsgSync_Push) to the client carries JSON, not "
       "meja.LoginLobbyReqMsg"},
      {{Out, 9999}, "Command 9999 from the client is in no command table"},
  };
  for (const auto& [use, misuse] : kCases) {
    EXPECT_EQ(FindMisuse(tables, use).value_or(""), misuse) << use.id;
  }
}

// Returns a pointer into the tables themselves, which TableOf() relies on, or null for no match.
// Where several tables hold the id in that direction, the first one wins.
const Command* FindCommand(int id, Direction direction) {
  for (const CommandTable* table : CommandTables()) {
    for (const Command& command : table->commands) {
      if (command.id == id && command.direction == direction) return &command;
    }
  }
  return nullptr;
}

TEST(CommandTables, AnswerOnlyRequestsThatTheyList) {
  // A game may belong to one table at most, or the list of game ids below would keep just the last
  // of them. Rows are checked within a table, so two tables may use the same id.
  std::set<GameType> served;
  for (const CommandTable* table : CommandTables()) {
    for (const GameType game : table->games)
      EXPECT_TRUE(served.insert(game).second) << table->title;
    std::set<std::pair<int, Direction>> rows;
    for (const Command& command : table->commands) {
      SCOPED_TRACE(command.name);
      EXPECT_TRUE(rows.insert({command.id, command.direction}).second);
      // BodyText() calls message without a null check, so a body of that kind must have one.
      EXPECT_EQ(command.body.kind == BodyKind::Message, command.body.message != nullptr);
      for (const int asked : command.answers) {
        EXPECT_TRUE(asked == 0 || FindCommand(asked, Out)) << asked;
      }
      // The first place decides, so answers are filled from the front, and zero marks an unused
      // place. Requests answer nothing, and alsoPushed needs an answer beside it, as a command
      // without one is a push anyway.
      const bool answers = command.answers[0] != 0;
      EXPECT_FALSE(command.direction == Out && answers);
      EXPECT_FALSE(command.alsoPushed && !answers);
    }
  }
}

// The reference names a message by its file, since a server need not share its package.
std::string BodyText(const CommandBody& body) {
  switch (body.kind) {
    case BodyKind::Message: {
      // The cast is not checked at run time: GetDescriptor() needs a message with full reflection,
      // not a lite one. A path such as dir/ProxyServer.proto is cut to ProxyServer.
      const auto* type =
          static_cast<const google::protobuf::Message&>(body.message()).GetDescriptor();
      const std::string file = std::filesystem::path(type->file()->name()).stem();
      return Format("`%s` (%s)", type->name(), file);
    }
    case BodyKind::Json:
      return Format("JSON: %s", body.json);
    case BodyKind::Unread:
      return "any; not read";
    case BodyKind::None:
      break;
  }
  return "none";
}

std::string Join(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : std::string(between)) + part;
  return text;
}

// The table's title is added only when the command lies outside the table being drawn, where the
// id alone could mean another row.
std::string Named(const Command& command, const CommandTable& from, const CommandTable& in) {
  std::string text = Format("`%s` %s", command.name, command.id);
  return &from == &in ? text : Format("%s (%s)", text, from.title);
}

// Compares addresses, not ids, because an id can occur in several tables. The command must
// therefore be a row itself and not a copy; for a copy the first table is returned.
const CommandTable& TableOf(const Command& wanted) {
  for (const CommandTable* table : CommandTables()) {
    for (const Command& command : table->commands) {
      if (&command == &wanted) return *table;
    }
  }
  return *CommandTables().front();
}

// Only answers name their requests, so the two ways differ: a request is matched by searching the
// rows of all tables for its id, while an answer looks up the ids it holds. A command to the
// client that names none is a push.
std::string Exchange(const Command& command, const CommandTable& in) {
  std::vector<std::string> names;
  if (command.direction == Out) {
    for (const CommandTable* table : CommandTables()) {
      for (const Command& answer : table->commands) {
        if (std::ranges::count(answer.answers, command.id) > 0) {
          names.push_back(Named(answer, *table, in));
        }
      }
    }
    return names.empty() ? "not answered" : "answered by " + Join(names, ", ");
  }
  for (const int asked : command.answers) {
    if (const Command* request = asked != 0 ? FindCommand(asked, Out) : nullptr) {
      names.push_back(Named(*request, TableOf(*request), in));
    }
  }
  if (names.empty()) return "push";
  return "answers " + Join(names, ", ") + (command.alsoPushed ? "; also a push" : "");
}

std::string RenderCommands() {
  std::string text;
  for (const CommandTable* table : CommandTables()) {
    std::vector<std::string> games;
    for (const GameType game : table->games) games.push_back(std::to_string(GameId(game)));
    const std::string_view ids = games.size() == 1 ? "id" : "ids";
    text += Format("\n### %s%s\n\n", table->title,
                   games.empty() ? "" : Format(", game %s %s", ids, Join(games, " and ")));
    text += "| Id | Command | Way | Body | Exchange | Note |\n|---:|---|---|---|---|---|\n";
    // Sorts pointers, as the rows are constant. The stable sort keeps two rows with one id, one
    // for each direction, in table order.
    std::vector<const Command*> rows;
    for (const Command& command : table->commands) rows.push_back(&command);
    std::ranges::stable_sort(rows, {}, &Command::id);
    for (const Command* command : rows) {
      text += Format("| %s | `%s` | %s | %s | %s | %s |\n", command->id, command->name,
                     command->direction == Out ? "to server" : "to client", BodyText(command->body),
                     Exchange(*command, *table), command->note);
    }
  }
  // Drops the line break before the first heading. With no tables at all the text would be empty
  // and substr would throw.
  return text.substr(1);
}

class ProtocolReference : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    // Fixes the language, so that game names in the document do not depend on the setting in
    // force.
    resMgr().SetLanguage("en");
  }
};

TEST_F(ProtocolReference, ListsEveryCommandOfTheTables) {
  ExpectGeneratedPart("protocol.md", "commands", RenderCommands());
}

TEST_F(ProtocolReference, ListsTheGameIdsAndTheTablesThatServeThem) {
  std::map<GameType, std::string_view> tables;
  for (const CommandTable* table : CommandTables()) {
    for (const GameType game : table->games) tables[game] = table->title;
  }
  std::string text = "| `game_id` | `GameType` | Game | Commands |\n|---:|---|---|---|\n";
  for (const GameType game : KnownGames()) {
    // The rows come from KnownGames(), so a game without a table still gets a row and is marked as
    // not played.
    const auto served = tables.find(game);
    text += Format("| %s | `%s` | %s | %s |\n", GameId(game), GameCode(game), GameName(game),
                   served == tables.end() ? "not played by this client" : served->second);
  }
  ExpectGeneratedPart("protocol.md", "game ids", text);
}

TEST(ProtocolBodies, ListEveryKindOfBroadcastWithWhatIsRead) {
  std::string text = "| `msg_type` | Kind | What the client does | Reads |\n|---:|---|---|---|\n";
  for (const BroadcastCatalog::Kind& kind : BroadcastCatalog::Kinds()) {
    std::string reads;
    for (const HttpCatalog::Field& field : HttpCatalog::Fields(kind.reads)) {
      reads += Format("%s`%s` %s", reads.empty() ? "" : ", ", field.name, field.type);
    }
    text += Format("| %s | `%s` | %s | %s |\n", kind.type, kind.name,
                   kind.does.empty() ? "ignored" : kind.does, reads.empty() ? "nothing" : reads);
  }
  ExpectGeneratedPart("protocol.md", "broadcasts", text);
}

TEST(ProtocolBodies, ShowThePublicPlayerInfoAsItTravels) {
  const PlayerPublicInfo info{.name = "Ayu",
                              .sex = kMale,
                              .avatar = "https://pictures.example/1001_0.jpg-small",
                              .gameInfo = {{GameType::Game99, 12, 9}},
                              .vipLv = 2,
                              .giftIcon = "gift_rose",
                              .giftId = 101,
                              .matchRank = "3"};
  // The round trip comes first, so the example printed is one that the client reads back in full.
  ASSERT_EQ(PlayerPublicInfo::Parse(info.ToString()), info);
  ExpectGeneratedPart("protocol.md", "public info", "```json\n" + info.ToString() + "\n```\n");
}

TEST(ProtocolCodes, ListEveryTileThatTheDecoderKnows) {
  std::map<int, std::vector<std::string>> byLow;
  int count = 0;
  // Seven times 256 codes cover the high bytes 0 to 6, up to 1791, and -1 tries a negative one. A
  // double-six set has 7 + 6 + 5 + 4 + 3 + 2 + 1 = 28 tiles, so a code too many or too few shows
  // in the count.
  for (int code = -1; code < 7 * 256; ++code) {
    if (const auto pips = DecodeTile(code)) {
      byLow[pips->low].push_back(Format("%s (%s-%s)", code, pips->low, pips->high));
      ++count;
    }
  }
  EXPECT_EQ(count, 28);
  std::string text = "| Low pip | Codes (low-high) |\n|---:|---|\n";
  for (const auto& [low, codes] : byLow) text += Format("| %s | %s |\n", low, Join(codes, ", "));
  ExpectGeneratedPart("protocol.md", "tile codes", text);
}

TEST(ProtocolCodes, ListEveryCardThatTheDecoderKnows) {
  constexpr std::string_view kSuits[] = {"", "hearts", "spades", "clubs", "diamonds"};
  constexpr std::string_view kRanks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                         "9", "10", "J", "Q", "K", "A"};
  std::string text = "| Suit |";
  for (const std::string_view rank : kRanks) text += Format(" %s |", rank);
  text += "\n|---|";
  for (std::size_t i = 0; i < std::size(kRanks); ++i) text += "---:|";
  text += "\n";
  int count = 0;
  // Goes through all 65536 pairs of bytes, so that a code accepted beyond the deck shows in the
  // count of 52. The high byte is the suit and the low one the rank: 270 is 1 * 256 + 14. Cells
  // are added in rising rank, which has to match the order of kRanks, and a gap would shift the
  // rest of the row to the left.
  for (int suit = 0; suit < 256; ++suit) {
    std::string row;
    std::string_view name;
    for (int rank = 0; rank < 256; ++rank) {
      const int code = suit * 256 + rank;
      const auto face = DecodeCard(code);
      if (!face) continue;
      EXPECT_EQ(face->rank, rank);
      name = kSuits[static_cast<int>(face->suit)];
      row += Format(" %s |", code);
      ++count;
    }
    if (!row.empty()) text += Format("| %s %s |%s\n", suit, name, row);
  }
  EXPECT_EQ(count, 52);
  ExpectGeneratedPart("protocol.md", "card codes", text);
}

TEST(WireReference, DrawsTheSlotRoomsPayLinesAsTheClientDoes) {
  std::string lines = "| Line | Rows in columns 1 to 5 |\n|---:|---|\n";
  // Lines count from 1 up to and including kLines. The cells are taken in the order that
  // LineCells() gives, which the heading reads as columns 1 to 5.
  for (int line = 1; line <= slot::kLines; ++line) {
    std::string rows;
    for (const int cell : slot::LineCells(line))
      rows += (rows.empty() ? "" : " ") + std::to_string(slot::RowOf(cell));
    lines += Format("| %s | %s |\n", line, rows);
  }
  ExpectGeneratedPart("wire.md", "pay lines", lines);
}

}  // namespace
}  // namespace meja
