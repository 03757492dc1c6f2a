// The commands of the banker QiuQiu hall, and the shared id whose body is the hall's own.
#include "Game99H/Game99HCommands.h"

#include "GameBase/BankerHall/HallCommands.h"
#include "Net/Proto/RoomServer99H.pb.h"

namespace meja::game99h {
namespace {

constexpr GameType kHallTypes[] = {GameType::Game99H};

constexpr Command kCommands[] = {MEJA_HALL_COMMANDS(MSG99H)};

constexpr CommandTable kWire{
    .title = "Banker QiuQiu hall", .games = kHallTypes, .commands = kCommands};

}  // namespace

const CommandTable& WireCommands() { return kWire; }

}  // namespace meja::game99h
