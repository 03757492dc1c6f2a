#include "MonopolyTest.h"

namespace meja {
namespace {

class DiceBoard : public MonopolyTest {};

TEST_F(DiceBoard, AThrowFromTheLobbyMovesThePieceAndPaysItsCell) {
  StandOn(1, 1);
  OpenBoard();
  Shot("monopoly-board");
  EXPECT_EQ(PieceCell(), 1);
  EXPECT_EQ(Label("MonopolyView/CountWin"), StripMarkup(Format(_txt("剩余次数[67fd01]%s[-]次"), 3)));
  const int64_t before = server.gold();
  Throw(1);
  SeeReward();
  EXPECT_EQ(PieceCell(), 2);
  EXPECT_EQ(server.gold(), before + 20'000);
  ExpectGoldIsTheLedgers();
  Shot("monopoly-board-thrown");
  CloseBoard();
}

}  // namespace
}  // namespace meja
