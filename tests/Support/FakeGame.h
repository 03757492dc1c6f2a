// A game without a table, for tests of the lobby's side of the current-game contract.
#pragma once

#include "Controller/GameCtrl.h"

namespace meja {

struct FakeGame : CurrentGame {
  static constexpr int kRoom = 77;
  static constexpr int kLevel = 3;

  // As a game's login success does.
  void Enter(GameType type) {
    Games().Register(type, *this);
    Games().SetType(type);
  }

  void Close() override { closedAs.push_back(Games().Type()); }
  bool IsReady() const override { return isReady; }
  int RoomId() const override { return kRoom; }
  int RoomLv() const override { return kLevel; }
  void OnLeaveClick() override { ++leaves; }
  void AskBeforeQuitting(Callback<> leaving) override { leaving(); }
  TableSeat* GetSelfSeat() override { return nullptr; }
  TableSeat* GetPlayerSeat(int) override { return nullptr; }
  std::vector<TableSeat*> GetAllNoNilSeat() override { return {}; }
  void SendInformation(int, const std::string&, std::optional<int>) override {}
  void SendToPlayer(int, int, int, int) override {}
  void SendToDealer(int, int, int) override {}

  bool isReady = true;
  int leaves = 0;
  std::vector<GameType> closedAs;  // The current type at each close.
};

}  // namespace meja
