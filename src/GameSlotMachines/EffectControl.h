// The slot room's large effects: the big-win show with its counting amount, five of a kind, the
// entry into free spins, and the effects at another player's seat when that player wins a
// jackpot. The big-win show waits inside the room's result task, so the room goes on after it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "GameBase/TableControl.h"
#include "Host/Runtime/Task.h"

namespace meja::slot {

class EffectControl : public TableControl {
 public:
  // The big-win show, step by step.
  static constexpr double kFirstCountSeconds = 1;
  static constexpr double kSecondCountSeconds = 3.5;
  static constexpr double kMonsterCountSeconds = 1.7;
  static constexpr double kLastCountSeconds = 3.5;
  static constexpr double kStandSeconds = 2;
  static constexpr double kCloseSeconds = 0.6;
  static constexpr double kFirstScale = 0.5;
  static constexpr double kFirstCountScale = 0.6;
  static constexpr double kSecondCountScale = 0.8;
  static constexpr double kMonsterCountScale = 0.9;
  static constexpr double kLastCountScale = 1.1;
  // A seat's effect goes back to its pool after this.
  static constexpr double kSeatEffectSeconds = 4;

  // The layer holds "EffFiveOfAKind", "EffFreeSpin", and "EffectWinHuge" with "EffectMain" and
  // its "LbWin". The seat effects are copies of the prefabs "EffParticleMini" (with "EffectMini")
  // and "EffOtherMonster" (with "EffMonster_3"), made on the layer. `shake` shakes the whole room.
  EffectControl(TableCtrl& table, Node layer, std::function<void()> shake);

  // The room waits 3 s after it.
  void PlayFiveHitAnim();
  // The room waits 1.2 s after it.
  void PlayIntoFreeSpinAnim();
  // Plays only for a big win, and returns when the show is over.
  Task PlayBigWinAnim(int64_t bet, int64_t totalWin, std::optional<int64_t> monsterWin);
  // Another player's jackpot wins, at the world position of the winner's seat.
  void PlayOthersMonsterPotAnim(Vec2 seat, int64_t amount);
  void PlayOthersGoldPotAnim(Vec2 seat);

  // How many copies of the seat effects there are, spare or playing.
  std::size_t GoldCopies() const { return gold_.made; }
  std::size_t MonsterCopies() const { return monster_.made; }

 private:
  // Copies of a prefab, each returned 4 s after its play.
  struct Pool {
    const char* prefab;
    std::vector<Node> spare;
    std::size_t made = 0;
  };

  Node Take(Pool& pool);
  void ReturnLater(Pool& pool, Node copy);
  // Counts the win to the amount while it grows to the scale.
  void CountWin(int64_t to, double seconds, double scale);
  void HideBigWin();
  void OnClose() override;

  void Shake() const;

  std::function<void()> shake_;
  Node layer_;
  Node fiveOfAKind_;
  Node freeSpin_;
  Node winHuge_;
  Node winMain_;
  Node winLabel_;
  Pool gold_;
  Pool monster_;
  Scope counting_{scope()};
};

}  // namespace meja::slot
