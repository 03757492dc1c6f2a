// The commands of the banker Samgong hall, and the shared id whose body is the hall's own.
#include "GameSakongH/GameSakongHCommands.h"

#include "GameBase/BankerHall/HallCommands.h"
#include "Net/Proto/RoomServerSakongH.pb.h"

namespace meja::sakongh {
namespace {

constexpr GameType kHallTypes[] = {GameType::GameSakongH};

constexpr Command kCommands[] = {MEJA_HALL_COMMANDS(MSGSAKONGH)};

constexpr CommandTable kWire{
    .title = "Banker Samgong hall", .games = kHallTypes, .commands = kCommands};

}  // namespace

const CommandTable& WireCommands() { return kWire; }

}  // namespace meja::sakongh
