// The turn-table kit's seats and room control on the domino table's layers, at a table that stands
// for one and is never entered, with the domino table's players. The test hands them the records
// that the table's handlers would.
#pragma once

#include "GameBase/TableCtrl.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameBase/TurnTable/TurnRoomControl.h"
#include "GameGaple/GaplePlayers.h"
#include "GameGaple/ScriptedGaple.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GamePlayer.h"
#include "Support/HeardSounds.h"
#include "Support/StandInTable.h"
#include "Support/TableSheet.h"

namespace meja {

class TurnTableFixture : public ScriptedGaple {
 protected:
  void SetUp() override {
    ScriptedGaple::SetUp();
    heard = HeardSounds::Listen();
    sheet = TableSheet();
    // As at the table, the room layer lies over the seats.
    seatLayer = viewMgr().CreatePrefab(SeatsLayerPrefab(), sheet);
    roomLayer = viewMgr().CreatePrefab("TurnRoomLayer", sheet);
    table = std::make_unique<StandInTable>();
    room = std::make_unique<TurnRoomControl>(*table, roomLayer, TurnRoomRules{},
                                             [this] { return seats.get(); });
    seats = std::make_unique<SeatControl>(*table, seatLayer, TurnSeatRules{});
    // The table sync names the room before anything shows; so that the board is not empty.
    room->SetRoomConfig(1001, 1'000);
  }

  // Another table's seats lie elsewhere on it.
  virtual const char* SeatsLayerPrefab() const { return "GapleSeatsLayer"; }

  void TearDown() override {
    room->Close();
    seats->Close();
    Frame();
    room.reset();
    seats.reset();
    table.reset();
    viewMgr().CloseView(sheet, true);
    ScriptedGaple::TearDown();
  }

  // A table's players as its reader makes them the kit's records.
  template <class PlayerInfo>
  static std::vector<SeatRecord> Records(const std::vector<PlayerInfo>& players,
                                         SeatRecord (*read)(const PlayerInfo&)) {
    std::vector<SeatRecord> records;
    for (const PlayerInfo& player : players) records.push_back(read(player));
    return records;
  }
  static std::vector<SeatRecord> Records(const std::vector<gaple::PlayerInfo>& players) {
    return Records(players, gaple::ReadPlayer);
  }

  // As the table sync does it.
  void Sync(std::span<const SeatRecord> records) {
    seats->ResetSeats();
    seats->Reset();
    seats->SyncSeatPlayers(records);
    Advance(0.5s);
  }
  void Sync(const std::vector<gaple::PlayerInfo>& players) { Sync(Records(players)); }

  // "PlayerSeat_0" is the player's own place.
  static std::string Place(int place, std::string_view part = {}) {
    std::string path = "PlayerSeat_" + std::to_string(place);
    return part.empty() ? path : path + "/" + std::string(part);
  }

  std::shared_ptr<HeardSounds> heard;
  std::unique_ptr<StandInTable> table;
  Node sheet;
  Node roomLayer;
  Node seatLayer;
  std::unique_ptr<TurnRoomControl> room;
  std::unique_ptr<SeatControl> seats;
};

}  // namespace meja
