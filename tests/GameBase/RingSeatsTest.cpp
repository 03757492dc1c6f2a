#include "Game99/ScriptedTable.h"

namespace meja::game99 {
namespace {

using Ring = ScriptedTable;

TEST_F(Ring, Draws) {
  UserInfo caller = Other(3, USER_STATE_CALL);
  caller.set_bet_money(10'000);
  Join(Room({Other(0), Other(2, USER_STATE_GIVEUP), caller, Other(4, USER_STATE_CHECKING, 4)}));
  Shot("table-watching");
  SitsDown(Me(5));
  Advance(1.5s);
  Shot("table-seated");
  Tap("BtnMenu");
  Advance(1s);
  Shot("table-menu");
  Tap("BtnPokers");
  Advance(1s);
  Shot("table-rules");
  Games().Close();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja::game99
